/*
 * A wheel slot that pays coins or a ball skin. InitItem draws a random skin and shows it on the
 * slot, and ReceiveReward hands over that same skin through itemKey, so the picture and the prize
 * agree.
 */
#include "economy/brain_physics_lucky_wheel_item.h"

#include "economy/money_format.h"
#include "games/physics/ball_manager.h"
#include "games/physics/money_manager.h"
#include "games/physics/popup_reward.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using namespace GameBrainPhysics;

void BrainPhysics_LuckyWheelItem::InitItem() {
  if (itemType != ItemType::Decorate) return;
  auto* balls = BrainPhysics_BallManager::Instance();
  std::optional<std::string> key = balls ? balls->GetRandomLuckyBall() : std::nullopt;
  if (!key) return;  // an empty catalogue keeps the authored picture
  // Stored before the picture is looked up, so the prize stands even when there is no image to
  // change.
  itemKey = *key;
  Transform* icon = gameObject()->transform().Find("Icon");
  // iconImage is used only when there is no child named "Icon"; a child without an Image ends the
  // method.
  Image* image = icon ? icon->gameObject().GetComponent<Image>() : iconImage.get();
  if (!image) return;
  if (const BallSprite* ball = balls->GetBallSprite(itemKey)) image->sprite = ball->sprite;
  if (auto* rect = image->gameObject()->GetComponent<RectTransform>()) rect->sizeDelta = {125, 125};
}

void BrainPhysics_LuckyWheelItem::ReceiveReward() {
  if (itemType == ItemType::Decorate) {
    if (auto* balls = BrainPhysics_BallManager::Instance()) balls->BuyBall(itemKey, true);
    return;
  }
  BrainPhysics_MoneyManager::Instance()->AddMoney(CoinValue);
  BrainPhysics_PopupReward::Show(nullptr, "+" + MoneyFormat::N0(CoinValue), true);
}
