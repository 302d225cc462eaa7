/*
 * Works out what a shop entry shows from the ball manager's catalogue, owned list and selection,
 * and passes button presses on to it. It holds no state of its own, so each call looks the manager
 * up again.
 */
#include "games/physics/ball_shop.h"

#include "games/physics/ad_manager.h"
#include "games/physics/ball_manager.h"
#include "games/physics/custom_event_tracker.h"
#include "games/physics/money_manager.h"
#include "games/physics/popup_bonus_money.h"

namespace GameBrainPhysics {

BallEntryState BrainPhysics_BallShop::StateOf(const std::string& key) {
  auto* balls = BrainPhysics_BallManager::Instance();
  const BallSprite* ball = balls ? balls->GetBallSprite(key) : nullptr;
  if (!ball) return BallEntryState::LockOnly;
  if (balls->IsBallBought(key)) {
    return balls->IsBallChoosed(key) ? BallEntryState::CheckMark : BallEntryState::Choose;
  }
  // Only a skin that is not owned gets here. One without a way to obtain it leaves the switch and
  // shows a plain lock.
  switch (ball->buyType) {
    case BuyType::LuckySpin:
      return BallEntryState::LockWheel;
    case BuyType::RewardAds:
      return BallEntryState::LockVideo;
    case BuyType::Money:
      return BallEntryState::LockBuy;
    case BuyType::None:
      break;
  }
  return BallEntryState::LockOnly;
}

void BrainPhysics_BallShop::Choose(const std::string& key) {
  if (auto* balls = BrainPhysics_BallManager::Instance()) balls->SelectCurrentBall(key);
}

void BrainPhysics_BallShop::Buy(const std::string& key) {
  auto* balls = BrainPhysics_BallManager::Instance();
  const BallSprite* ball = balls ? balls->GetBallSprite(key) : nullptr;
  if (!ball) return;
  BrainPhysics_MoneyManager* money = BrainPhysics_MoneyManager::Instance();
  if (!money->IsEnoughMoneyToBuy(ball->cost)) {
    BrainPhysics_PopupBonusMoneyReward::ForceShow();
    return;
  }
  // The coins go before the skin is granted, and only after the balance check: a cost of 300 adds
  // -300.
  money->AddMoney(-ball->cost);
  balls->BuyBall(key, true);
  BrainPhysics_CustomEventTracker::AddEventBuyBall(key);
}

void BrainPhysics_BallShop::WatchVideo(const std::string& key) {
  // The callback carries its own copy of the key and fetches the manager when it runs, so it does
  // not rely on this call's reference or on an earlier pointer.
  BrainPhysics_AdManager::ShowRewardVideoAd([key] {
    if (auto* balls = BrainPhysics_BallManager::Instance()) balls->BuyBall(key, true);
    BrainPhysics_CustomEventTracker::AddEventWatchAdGetBall(key);
  });
}

}  // namespace GameBrainPhysics
