/*
 * Presents the result of a completed level, pays its coin bonus and leads on to another screen.
 * Fill takes stars and best from the stored record, so the result must be saved before Show is
 * called. The three exits share acted_: Fill clears it, and the first exit that goes through sets
 * it, which makes later taps do nothing.
 */
#include "games/unblock/menu_end_game.h"

#include <string>

#include "core/sound_manager.h"
#include "core/views/star_effect.h"
#include "economy/money_manager.h"
#include "economy/reward_ads.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/menu_home.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Game_UnblockSlide {

void UnBlock_MenuEndGame::Show(int currentLevelIndex, int moveCount) {
  Open();
  if (UnBlock_MenuEndGame* screen = Instance()) screen->Fill(currentLevelIndex, moveCount);
}

void UnBlock_MenuEndGame::Fill(int currentLevelIndex, int moveCount) {
  endedLevel_ = currentLevelIndex;
  acted_ = false;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Complete);
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  const LevelData r = progress ? progress->GetLevelData(currentLevelIndex) : LevelData{};
  if (Label* best = labelBest.get()) best->SetText("Best: " + std::to_string(r.recordMove));
  if (Label* moves = labelMoveCount.get()) moves->SetText("Move: " + std::to_string(moveCount));
  if (StarEffect* stars = starEffect.get()) stars->ShowStars(r.totalStars);
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  const int bonus = manager ? manager->GetCoinBonus(r.totalStars) : 0;
  // The payment is part of Fill, so running Fill again just to refresh the labels would pay the
  // bonus twice.
  if (MoneyManager* wallet = MoneyManager::Instance()) wallet->AddMoney(bonus);
  if (Label* coins = labelCoinBonus.get()) coins->SetText("+" + std::to_string(bonus));
  if (Button* next = buttonNextLevel.get()) {
    // Indices start at 0: with 10 levels, ending level 9 gives 10 < 10 and the button is off. Only
    // the count is tested here; NextLevel tests the lock.
    next->interactable = manager && currentLevelIndex + 1 < manager->GetTotalLevels();
  }
  RewardAds::HideAllBanerAds();
}

void UnBlock_MenuEndGame::Start() {
  // Connected here and not in Fill, which runs at each Show and would add one more callback every
  // time.
  if (Button* restart = buttonRestart.get()) restart->AddOnClick([this] { RestartLevel(); });
  if (Button* next = buttonNextLevel.get()) next->AddOnClick([this] { NextLevel(); });
  if (Button* back = buttonBack.get()) back->AddOnClick([this] { BackToHome(); });
}

void UnBlock_MenuEndGame::RestartLevel() {
  if (acted_) return;
  acted_ = true;
  // Without a manager the screen still closes, whereas NextLevel stays open in that case.
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->Restart();
  Close();
}

void UnBlock_MenuEndGame::NextLevel() {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  if (!manager || acted_) return;
  // the level after the one this screen ended, not after whatever runs now
  const int following = endedLevel_ + 1;
  if (following >= manager->GetTotalLevels()) return;
  // a locked level opens only through its unlock
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (progress && !progress->IsLevelUnlocked(following)) return;
  // Set only after all the refusals above. Set any earlier, a tap that is refused for a locked
  // level would leave the restart and back buttons dead.
  acted_ = true;
  manager->StartGame(following);
  Close();
}

void UnBlock_MenuEndGame::BackToHome() {
  if (acted_) return;
  acted_ = true;
  // The running game is cleared before the home screen is shown and the playing screen hidden.
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->ClearGame();
  UnBlock_MenuHome::Show();
  UnBlock_MenuGamePlaying::Hide();
  Close();
}

}  // namespace Game_UnblockSlide
