/*
 * Fills the game-over screen and handles its buttons. Show opens the dialog, resets its flags and
 * reads the score, best score and earned coins from their managers. Replay works in two steps, a
 * flag set on the click and the restart once the dialog has closed, while Home changes the game
 * state straight away. Doubling the coins waits for the reward callback of an ad.
 */
#include "games/blockpuzzle/menu_game_over.h"

#include "ads/ad_manager.h"
#include "core/views/star_effect.h"
#include "economy/money_format.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/count_caller.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/menu_shop.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/player_pref_manager.h"
#include "games/blockpuzzle/score_controller.h"
#include "games/blockpuzzle/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

namespace {
int EarnedCoins() {
  BlockPuzzle_MoneyManager* money = BlockPuzzle_MoneyManager::Instance();
  return money ? money->TotalCoinEarnedByDestroyBlock : 0;
}
}  // namespace

void MenuGameOver::Show() {
  Open();
  MenuGameOver* menu = Instance();
  if (!menu) return;
  // Cleared on each show, so a dialog instance that is shown again does not carry over the
  // previous game's restart or claim.
  menu->IsRestart = false;
  menu->doubleCoinClaimed_ = false;
  if (StarEffect* stars = menu->starEffect.get()) stars->ShowStars(3);
  ScoreController* score = ScoreController::Instance();
  const int total = score ? score->TotalScore() : 0;
  if (Label* text = menu->textScore.get()) {
    text->SetText("Score: " + ScoreController::GetScoreText(total));
  }
  if (Label* text = menu->textBestScore.get()) {
    text->SetText("Best: " + ScoreController::GetScoreText(PlayerPrefManager::GetBestScore()));
  }
  const int earned = EarnedCoins();
  if (Label* text = menu->textCoinClaimed.get()) text->SetText("+" + MoneyFormat::N0(earned));
  // Nothing earned, nothing to double.
  if (Button* doubleCoin = menu->buttonDoubleCoin.get()) {
    doubleCoin->gameObject()->SetActive(earned > 0);
  }
  BlockPuzzle_SoundManager::Play(&BlockPuzzle_SoundManager::PlaySoundVictory);
  EventManager::Instance()->TriggerEvent(OnMenuGameOverShow{});
  if (AdManager* ads = AdManager::Instance()) ads->ShowNative(0.5f, 0.98f, 1, "default");
  if (BlockPuzzle_CountCaller* counter = BlockPuzzle_CountCaller::Instance()) {
    counter->ShowPopupFreeGift();
  }
}

void MenuGameOver::OnClickReplay() {
  // Set before Close, because OnCompleteClose reads it to tell a replay from other ways of
  // closing.
  IsRestart = true;
  Close();
}

void MenuGameOver::OnCompleteClose() {
  if (!IsRestart) return;
  // The pre-game popup waits until this dialog has finished closing. After Home the flag is
  // normally false and nothing further happens.
  if (GameController* controller = GameController::Instance()) controller->ShowPopupGameReady();
  IsRestart = false;
}

void MenuGameOver::OnClickHome() {
  if (GameController* controller = GameController::Instance()) controller->GoToHome();
  Close();
}

void MenuGameOver::OnClickShop() {
  MenuShop::Show();
}

void MenuGameOver::OnClickDoubleCoin() {
  if (doubleCoinClaimed_) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  // The reward may arrive after the menu has been destroyed, so the callback holds a handle and
  // gives up if it is empty.
  Handle<MenuGameOver> self(this);
  ads->ShowRewardAd([self] {
    MenuGameOver* menu = self.get();
    // Tested again inside the callback, as a second click can request another ad before the first
    // one has paid. The flag is set before the money is added, so only one of them pays.
    if (!menu || menu->doubleCoinClaimed_) return;
    menu->doubleCoinClaimed_ = true;
    const int earned = EarnedCoins();
    BlockPuzzle_MoneyManager::AddMoney(earned);
    PopupReward::Show(nullptr, "+" + std::to_string(earned), true, nullptr);
    // The label shows the new total while the payment is just the second half: with 40 earned, 40
    // more are paid and "+40" becomes "80".
    if (Label* text = menu->textCoinClaimed.get()) text->SetText(MoneyFormat::N0(earned * 2));
    if (Button* button = menu->buttonDoubleCoin.get()) button->gameObject()->SetActive(false);
  });
}

}  // namespace SGameBlockPuzzle
