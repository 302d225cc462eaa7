/*
 * Picks a gift, keeps it in giftType with coinValue or itemKey, and paints it in the panel;
 * ClaimGift later hands out whatever those fields hold. A Create call therefore comes before the
 * claim, and a second one replaces the gift still waiting. Coin gifts and the gift box share one
 * payment path.
 */
#include "economy/gift_defination_brain_physics.h"

#include <exception>

#include "config/remote_settings_manager.h"
#include "economy/money_format.h"
#include "games/physics/ball_manager.h"
#include "games/physics/money_manager.h"
#include "games/physics/popup_reward.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace GameBrainPhysics;

namespace {

int RandomBonusCoin() {
  RemoteSettingsManager* remote = RemoteSettingsManager::Instance();
  return remote ? remote->GetRandomBonusCoin() : 1000;
}

// Without the manager the value comes from a freshly built GameSettings, so the fallback follows
// the default declared there.
int FreeCoinGiftBox() {
  RemoteSettingsManager* remote = RemoteSettingsManager::Instance();
  return remote ? remote->GameSettings.FreeCoinGiftBox : GameSettings{}.FreeCoinGiftBox;
}

// Hiding comes before showing because both pointers may be the same image, as when
// GiftGeneratorManager passes one image for both roles; the reverse order would leave it inactive.
void ShowIcons(Image* shown, Image* hidden) {
  if (hidden) hidden->gameObject()->SetActive(false);
  if (shown) shown->gameObject()->SetActive(true);
}

// The balance is raised before the popup opens, so the coins do not wait for the player to close
// it.
void PayCoins(int amount, std::function<void()> onHide = nullptr) {
  BrainPhysics_MoneyManager::Instance()->AddMoney(amount);
  BrainPhysics_PopupReward::Show(nullptr, "+" + MoneyFormat::N0(amount), true, std::move(onHide));
}

}  // namespace

void GiftDefination_BrainPhysics::CreateRandomGift() {
  if (Random::Range(0, 2) == 0) {
    ForceFreeCoin();
  } else {
    CreateGiftBall();
  }
}

void GiftDefination_BrainPhysics::ForceFreeCoin() {
  CreateGiftCoin(RandomBonusCoin());
}

void GiftDefination_BrainPhysics::ShowCoin() {
  ShowIcons(iconCoin.get(), iconItem.get());
  if (labelInfor) labelInfor->SetText("+" + std::to_string(coinValue));
}

void GiftDefination_BrainPhysics::CreateGiftCoin(int value) {
  giftType = BrainPhysics_GiftType::Coin;
  coinValue = value;
  ShowCoin();
}

void GiftDefination_BrainPhysics::CreateGiftBall() {
  auto* balls = BrainPhysics_BallManager::Instance();
  std::optional<std::string> key = balls ? balls->GetRandomBallkey() : std::nullopt;
  // With no ball manager or no key to offer, the gift turns into coins; giftType then becomes
  // Coin, so ClaimGift ignores any itemKey left from an earlier gift.
  if (!key) {
    ForceFreeCoin();
    return;
  }
  giftType = BrainPhysics_GiftType::ItemDecorate;
  itemKey = *key;
  ShowIcons(iconItem.get(), iconCoin.get());
  if (iconItem) {
    if (const BallSprite* ball = balls->GetBallSprite(itemKey)) iconItem->sprite = ball->sprite;
  }
  if (labelInfor) labelInfor->SetText("Free Ball!!!");
}

// Standard exceptions end here as a log line, so a normal return does not tell the caller that the
// gift was granted.
void GiftDefination_BrainPhysics::ClaimGift() {
  try {
    if (giftType == BrainPhysics_GiftType::Coin) {
      PayCoins(coinValue);
      return;
    }
    auto* balls = BrainPhysics_BallManager::Instance();
    if (!balls) throw std::runtime_error("no ball manager for the ball " + itemKey);
    balls->BuyBall(itemKey, true);
  } catch (const std::exception& e) {
    Log::Error(std::string("Claim gift failed: ") + e.what());
  }
}

void GiftDefination_BrainPhysics::GiveFreeCoin(std::function<void()> onDone) {
  PayCoins(FreeCoinGiftBox(), std::move(onDone));
}
