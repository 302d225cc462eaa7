// The shared lucky wheel and free-coin offer, filled with the unblock prizes.

#include "app/scenes/unblock/screens.h"
#include "economy/economy_views.h"
#include "economy/popup_free_coin.h"
#include "games/unblock/gift_defination_unblock.h"
#include "games/unblock/lucky_wheel_item_unblock.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// The lucky wheel with the unblock prizes: coins, and every third slot a block face.
std::unique_ptr<GameObject> BuildUnblockWheel() {
  static const int coins[] = {100, 500, 250, 1000, 150, 2000, 300, 750};
  return EconomyViews::BuildMenuLuckyWheel(12, [](GameObject* slot, int index) -> LuckyWheelItem* {
    auto* item = slot->AddComponent<LuckyWheelItem_Unblock>();
    if (index % 3 == 1) {
      item->itemType = LuckyWheelItemType::BlockFace;
    } else {
      item->itemType = LuckyWheelItemType::Coin;
      item->CoinValue = coins[(index - index / 3) % 8];
    }
    return item;
  });
}

// The free-coin offer drawing the unblock gifts.
std::unique_ptr<GameObject> BuildUnblockFreeCoin() {
  std::unique_ptr<GameObject> root = EconomyViews::BuildPopupFreeCoin();
  auto* popup = root->GetComponent<PopupFreeCoin>();
  popup->defination = root->AddComponent<GiftDefination_Unblock>();
  return root;
}

}  // namespace unblock_scene
