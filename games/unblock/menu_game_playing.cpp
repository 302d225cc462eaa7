/*
 * Ties the play screen's buttons to the game and hint managers and keeps its labels in step with
 * events from the bus. OnLevelInited writes the whole display for a new level, and OnMoveBlock
 * then updates only the move count. IsUnlockHint is the state the parts share: EnableHint sets it,
 * OnEnable and OnGameEnding clear it, and it decides both whether a hint needs a video and whether
 * auto-play is open. Nothing polls that flag, so whoever writes it must call RefreshAutoPlay
 * afterwards.
 */
#include "games/unblock/menu_game_playing.h"

#include <string>

#include "ads/ad_manager.h"
#include "analytics/custom_event_tracker.h"
#include "economy/reward_ads.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_home.h"
#include "games/unblock/popup_replay_hint.h"
#include "games/unblock/stars_group.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Game_UnblockSlide {

void UnBlock_MenuGamePlaying::Awake() {
  Dialog<UnBlock_MenuGamePlaying>::Awake();
  // The views are optional: an empty handle leaves that button without an action and the rest of
  // the screen still works.
  if (Button* back = buttonBack.get()) back->AddOnClick([this] { BackToHome(); });
  if (Button* hint = buttonHint.get()) hint->AddOnClick([this] { OnHintPressed(); });
  if (Button* restart = buttonRestart.get()) {
    restart->AddOnClick([] {
      if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->Restart();
    });
  }
  // The popup halts the replay, and its outcome decides the buttons: its Stop brings the in-game
  // group back, while its Replay leaves the stop-hint button showing.
  if (Button* stop = buttonStopHint.get())
    stop->AddOnClick([] { UnBlock_PopupReplayHint::Show(); });
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnBlock_MenuGamePlaying::OnMoveBlock);
  bus->AddListener(this, &UnBlock_MenuGamePlaying::OnGameEnding);
  // From creation: the level being opened is built right after this screen opens.
  IsInited = true;
  bus->AddListener(this, &UnBlock_MenuGamePlaying::OnLevelInited);
  ShowHintButtons(false);
  RefreshAutoPlay();
}

// Takes back the three subscriptions of Awake, so that the bus does not call into a destroyed
// screen. A listener added there needs its counterpart here.
void UnBlock_MenuGamePlaying::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener(this, &UnBlock_MenuGamePlaying::OnMoveBlock);
  bus->RemoveListener(this, &UnBlock_MenuGamePlaying::OnGameEnding);
  bus->RemoveListener(this, &UnBlock_MenuGamePlaying::OnLevelInited);
  Dialog<UnBlock_MenuGamePlaying>::OnDestroy();
}

void UnBlock_MenuGamePlaying::OnEnable() {
  // The screen object is kept when closed, so the flag would otherwise carry a paid hint over into
  // the next visit.
  IsUnlockHint = false;
  RefreshAutoPlay();
}

void UnBlock_MenuGamePlaying::Show() {
  Open();
  if (AdManager* ads = AdManager::Instance()) ads->ShowBannerBottom();
}

void UnBlock_MenuGamePlaying::Hide() {
  // The buttons are put back before closing because the same object is opened again: leaving in
  // the middle of a replay would otherwise reopen the screen with only the stop-hint button.
  if (UnBlock_MenuGamePlaying* play = Instance()) play->ShowHintButtons(false);
  RewardAds::HideAllBanerAds();
  Close();
}

void UnBlock_MenuGamePlaying::BackToHome() {
  // The replay is stopped first, while the level it plays on is still there, and only then is the
  // board cleared.
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->StopHint();
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->ClearGame();
  UnBlock_MenuHome::Show();
  Hide();
}

void UnBlock_MenuGamePlaying::OnHintPressed() {
  if (IsUnlockHint) {
    EnableHint();
    return;
  }
  // The reward callback can run after this screen was destroyed, so it holds a handle and tests it
  // instead of capturing the raw pointer.
  Handle<UnBlock_MenuGamePlaying> self = this;
  RewardAds::ShowRewardAd([self] {
    if (!self) return;
    self->EnableHint();
    // Tracked only on the video path: repeated hints on a paid level return earlier and send no
    // event.
    if (CustomEventTracker* tracker = CustomEventTracker::Instance()) {
      tracker->TriggerEvent("claim_hint");
    }
  });
}

void UnBlock_MenuGamePlaying::EnableHint() {
  // Set before RefreshAutoPlay, which reads it to enable the button and hide the note.
  IsUnlockHint = true;
  RefreshAutoPlay();
  if (UnBlock_HintManager* hints = UnBlock_HintManager::Instance()) hints->ShowHint();
  ShowHintButtons(true);
}

void UnBlock_MenuGamePlaying::ShowHintButtons(bool replaying) {
  if (GameObject* group = buttonsIngame.get()) group->SetActive(!replaying);
  if (Button* stop = buttonStopHint.get()) stop->gameObject()->SetActive(replaying);
}

void UnBlock_MenuGamePlaying::OnLevelInited(const Game_UnblockSlide::OnLevelInited& e) {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  // Without a level data manager a default record is used, so the labels and stars are still
  // rewritten and do not keep the previous level's values.
  const LevelData data = progress ? progress->GetLevelData(e.currentLevelNumber) : LevelData{};
  if (Label* moves = textMoveCount.get()) moves->SetText("0");
  if (Label* level = textLevel.get()) {
    // The level number counts from zero: 0 is shown as "Level 1".
    level->SetText("Level " + std::to_string(e.currentLevelNumber + 1));
  }
  if (Label* best = textBestMove.get()) {
    // A record of 12 moves with a hint of 9 steps reads "Best: 12/9", and with no record yet
    // "Best: -/9". The second number falls back to 0 without a game manager.
    const std::string record =
        data.recordMove == LevelData::kNoRecord ? "-" : std::to_string(data.recordMove);
    best->SetText("Best: " + record + "/" + std::to_string(manager ? manager->HintCount() : 0));
  }
  if (UnBlock_StarsGroup* group = starGroup.get()) group->EnableStars(data.totalStars);
  RefreshAutoPlay();
}

void UnBlock_MenuGamePlaying::OnMoveBlock(const Game_UnblockSlide::OnMoveBlock&) {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  if (Label* moves = textMoveCount.get(); moves && manager) {
    // Takes the manager's total instead of counting events, so the label cannot drift from the
    // game's own count.
    moves->SetText(std::to_string(manager->MoveCount()));
  }
}

void UnBlock_MenuGamePlaying::OnGameEnding(const Game_UnblockSlide::OnGameEnding&) {
  // The payment covers one level: once it ends, the next hint asks for a video again.
  IsUnlockHint = false;
  RefreshAutoPlay();
}

void UnBlock_MenuGamePlaying::RefreshAutoPlay() {
  if (Button* autoPlay = buttonAutoPlay.get()) autoPlay->interactable = IsAutoPlayUnlocked();
  if (Label* note = textAutoPlayLocked.get()) note->gameObject()->SetActive(!IsAutoPlayUnlocked());
}

}  // namespace Game_UnblockSlide
