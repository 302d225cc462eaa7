/*
 * Runs the in-game screen: the running score, a coin reward for each score goal reached, and the
 * rescue panel shown when no move is left. Score changes and used destroy items arrive through the
 * event bus, which the menu joins in Awake and leaves in OnDestroy. The rescue panel keeps two
 * callbacks from its caller and ends in one of them, on cancel or when a destroy item makes room
 * on the board.
 */
#include "games/blockpuzzle/menu_game_play.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/board_manager.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/settings.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/engine/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

void MenuGamePlay::Show() {
  Open();
  if (MenuGamePlay* menu = Instance()) menu->Refesh();
}

void MenuGamePlay::Awake() {
  Dialog<MenuGamePlay>::Awake();
  // The menu outlives a close, and its listeners stay registered until OnDestroy.
  DestroyWhenClosed = false;
  EventManager* bus = EventManager::Instance();
  bus->AddListener<OnScoreChange>(this, &MenuGamePlay::OnScoreChangeEvent);
  bus->AddListener<OnActiveDestroyItem>(this, &MenuGamePlay::OnActiveDestroyItemEvent);
  bus->AddListener<OnBoardRefresh>(this, &MenuGamePlay::OnBoardRefreshEvent);
}

void MenuGamePlay::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  // Each listener added in Awake is removed here, or the bus would go on calling a destroyed menu.
  bus->RemoveListener<OnScoreChange>(this, &MenuGamePlay::OnScoreChangeEvent);
  bus->RemoveListener<OnActiveDestroyItem>(this, &MenuGamePlay::OnActiveDestroyItemEvent);
  bus->RemoveListener<OnBoardRefresh>(this, &MenuGamePlay::OnBoardRefreshEvent);
  if (AdManager* ads = AdManager::Instance()) ads->HideAllBanerAds();
  Dialog<MenuGamePlay>::OnDestroy();
}

void MenuGamePlay::Refesh() {
  if (Label* score = textScore.get()) score->SetText("0");
  // Progress towards the reward goal starts again with the score and is not carried into the next
  // game.
  scoreRewardCheckValue = 0;
  if (Label* best = textHighScore.get()) {
    best->SetText(ScoreController::GetScoreText(PlayerPrefManager::GetBestScore()));
  }
}

void MenuGamePlay::OnScoreChangeEvent(const OnScoreChange& e) {
  if (Label* score = textScore.get()) score->SetText(ScoreController::GetScoreText(e.totalScore));
  scoreRewardCheckValue += e.amount;
  if (scoreRewardCheckValue >= Settings().score_goal_require) {
    // Points beyond the goal are dropped. With a goal of 1000, going from 950 by 80 to 1030 pays
    // one reward and restarts the count at 0, not 30.
    scoreRewardCheckValue = 0;
    PlayHighScoreEffect();
  }
}

void MenuGamePlay::PlayHighScoreEffect() {
  if (Animator* animator = highScoreEffect.get()) animator->Play("Show");
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundBonusScore);
  StartSequence(GiveScoreReward());
}

Sequence MenuGamePlay::GiveScoreReward() {
  // Counts real time, so a changed or stopped game clock does not delay the reward.
  co_await WaitForSecondsRealtime(kRewardDelaySeconds);
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd(true);
  const int coins = Settings().numbers_coin_high_score;
  BlockPuzzle_MoneyManager::AddMoney(coins);
  PopupReward::Show(nullptr, "+" + std::to_string(coins), true, nullptr);
}

void MenuGamePlay::ShowPanelRescue(std::function<void()> onCancel,
                                   std::function<void()> onSuccess) {
  OnCancelResue = std::move(onCancel);
  OnRescueSuccess = std::move(onSuccess);
  if (CanvasGroup* panel = panelRescue.get()) {
    panel->gameObject()->SetActive(true);
    panel->blocksRaycasts = true;
    panel->interactable = true;
    // Stops a fade still running from an earlier call, so that two tweens do not drive the same
    // alpha.
    Tweens::Kill(panel->gameObject());
    // Counts as shown from now on, while it fades in.
    panel->alpha = std::max(panel->alpha, 0.01f);
    // The tween holds a handle because the panel can be destroyed before the fade ends.
    Handle<CanvasGroup> group(panel);
    Tweens::Value(panel, panel->alpha, 1.0f, kRescueFadeSeconds, [group](float a) {
      if (CanvasGroup* g = group.get()) g->alpha = a;
    }).SetRealTime();
  }
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundRescue);
}

void MenuGamePlay::HidePanelRescue() {
  if (CanvasGroup* panel = panelRescue.get()) {
    // The fade has to stop first, or its next step would raise the alpha again after it is set to
    // 0.
    Tweens::Kill(panel->gameObject());
    panel->alpha = 0;
    panel->blocksRaycasts = false;
    panel->interactable = false;
    panel->gameObject()->SetActive(false);
  }
}

// Needs an alpha above 0 as well as an active object. ShowPanelRescue therefore starts at 0.01 or
// more, and an item used at the very start of the fade is still recognised as a rescue.
bool MenuGamePlay::IsPanelRescueActive() const {
  const CanvasGroup* panel = panelRescue.get();
  return panel && panel->gameObject()->activeSelf() && panel->alpha > 0;
}

void MenuGamePlay::OnClickButtonRestart() {
  if (GameController* controller = GameController::Instance()) controller->Restart();
}

void MenuGamePlay::OnClickButtonCancelRescue() {
  HidePanelRescue();
  // Runs a copy, since the callback may lead to ShowPanelRescue, which would replace the stored
  // function while it is executing. Hiding comes first so that a panel shown again by the callback
  // stays visible.
  if (auto action = OnCancelResue) action();
}

void MenuGamePlay::OnActiveDestroyItemEvent(const OnActiveDestroyItem&) {
  if (!IsPanelRescueActive()) return;
  BoardManager* board = BoardManager::Instance();
  // Destroying cells is not a rescue in itself: if the waiting pieces still do not fit, the panel
  // stays up and the player can use another item or cancel.
  if (board && !board->IsGameOver()) {
    HidePanelRescue();
    if (auto action = OnRescueSuccess) action();
  }
}

}  // namespace SGameBlockPuzzle
