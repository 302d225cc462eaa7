/*
 * Runs the wheel dialog: a click leads to an ad or a coin payment, whose callback calls SpinWheel,
 * and the wheel's finish event brings the slot index back so the prize can be granted. IsRotating
 * covers the whole turn and blocks both new spins and Hide. rotateTime counts started spins, free
 * or paid, and decides which spin button shows.
 */
#include "economy/menu_lucky_wheel.h"

#include "analytics/custom_event_tracker.h"
#include "economy/economy_settings.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "economy/reward_ads.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

void MenuLuckyWheel::Show() {
  Open();
  MenuLuckyWheel* menu = Instance();
  if (!menu) return;
  if (menu->luckyWheel) menu->luckyWheel->SetActive(true);
  menu->CheckButtonSpin();
  for (Handle<LuckyWheelItem>& item : menu->luckyWheelItems) {
    if (item) item->InitItem();
  }
}

void MenuLuckyWheel::Hide() {
  MenuLuckyWheel* menu = Instance();
  if (menu && menu->IsRotating) return;
  Close();
}

void MenuLuckyWheel::Start() {
  Handle<MenuLuckyWheel> self = this;
  if (buttonBack) buttonBack->AddOnClick([] { Hide(); });
  if (buttonFreeSpin)
    buttonFreeSpin->AddOnClick([self] {
      if (self) self->OnClickFreeSpin();
    });
  if (buttonCoinSpin)
    buttonCoinSpin->AddOnClick([self] {
      if (self) self->OnClickCoinSpin();
    });
  if (textCost) textCost->SetText(MoneyFormat::N0(EconomySettings::Game().CostLuckySpin));
  if (luckyWheel) {
    // The draw range follows the slot list, so a randomly drawn index has an entry in
    // luckyWheelItems.
    luckyWheel->maxItems = static_cast<int>(luckyWheelItems.size());
    luckyWheel->EventWheelRotateFinish_Post.push_back([self](int index) {
      if (self) self->OnWheelRotateComplete(index);
    });
  }
}

// Fills in the same views as Show but works on this object instead of the open instance, and
// leaves out prizes drawn at random.
void MenuLuckyWheel::ReadyAside() {
  if (textCost) textCost->SetText(MoneyFormat::N0(EconomySettings::Game().CostLuckySpin));
  CheckButtonSpin();
  for (Handle<LuckyWheelItem>& item : luckyWheelItems) {
    if (item) item->InitItemAside(defaultIconCoin);
  }
}

void MenuLuckyWheel::CheckButtonSpin() {
  // With a maximum of 3, the spins made at rotateTime 0, 1 and 2 are free, and from 3 on the coin
  // button takes over.
  bool free = rotateTime < EconomySettings::Game().LuckySpinFreeMax;
  if (buttonFreeSpin) buttonFreeSpin->gameObject()->SetActive(free);
  if (buttonCoinSpin) buttonCoinSpin->gameObject()->SetActive(!free);
}

void MenuLuckyWheel::OnClickFreeSpin() {
  // Checked here so that no ad is shown during a turn; SpinWheel checks again because the reward
  // arrives later.
  if (IsRotating) return;
  Handle<MenuLuckyWheel> self = this;
  RewardAds::ShowRewardAd([self] {
    if (self) self->SpinWheel();
  });
}

void MenuLuckyWheel::OnClickCoinSpin() {
  if (IsRotating) return;
  Handle<MenuLuckyWheel> self = this;
  MoneyManager::Instance()->UseMoneyToBuy(EconomySettings::Game().CostLuckySpin, [self](bool paid) {
    if (!paid) {
      PopupNotEnoughMoney::Show();
      return;
    }
    if (self) self->SpinWheel();
  });
}

void MenuLuckyWheel::SpinWheel() {
  if (!luckyWheel) return;
  // a reward that arrives while the wheel still turns must not start a second turn
  if (IsRotating || !luckyWheel->IsActive) return;
  // marked before the turn starts: a turn of no length ends inside DoRandomRotate
  IsRotating = true;
  rotateTime += 1;
  luckyWheel->DoRandomRotate();
  // This has to follow DoRandomRotate, which refuses an inactive wheel. If the turn has already
  // ended, IsRotating is false again, and switching the wheel off now would leave it locked with
  // no finish event to come.
  if (IsRotating) luckyWheel->SetActive(false);
  CheckButtonSpin();
}

// The wheel is unlocked before the index is checked, so a bad index costs the prize but the player
// can still spin again or close the dialog.
void MenuLuckyWheel::OnWheelRotateComplete(int index) {
  if (luckyWheel) luckyWheel->SetActive(true);
  IsRotating = false;
  if (index < 0 || index >= static_cast<int>(luckyWheelItems.size()) ||
      !luckyWheelItems[static_cast<size_t>(index)]) {
    Log::Error("Lucky wheel has no slot " + std::to_string(index));
    return;
  }
  luckyWheelItems[static_cast<size_t>(index)]->ReceiveReward();
  CustomEventTracker::Instance()->TriggerEvent("claim_lucky_wheel_item");
}
