// The shared dialogs of the physics scene: the lucky wheel and the free-coin gift filled with
// the physics prizes, the reward popup, the go-to-shop suggestion and the common popup.

#include "app/scenes/dialog_templates.h"
#include "app/scenes/physics/physics_screens.h"
#include "core/popup_common.h"
#include "economy/brain_physics_lucky_wheel_item.h"
#include "economy/economy_views.h"
#include "economy/gift_defination_brain_physics.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_free_coin.h"
#include "platform/engine/templates.h"

namespace physics_scene {

namespace {

constexpr const char* kPhysicsWheel = "physics/MenuLuckyWheel";
constexpr const char* kPhysicsFreeCoin = "physics/PopupFreeCoin";

// Coins on most slots; every third slot a ball skin.
std::unique_ptr<GameObject> BuildPhysicsWheel() {
  static const int coins[] = {100, 500, 250, 1000, 150, 2000, 300, 750};
  return EconomyViews::BuildMenuLuckyWheel(12, [](GameObject* slot, int index) -> LuckyWheelItem* {
    auto* item = slot->AddComponent<BrainPhysics_LuckyWheelItem>();
    if (index % 3 == 1) {
      item->itemType = BrainPhysics_LuckyWheelItem::ItemType::Decorate;
    } else {
      item->CoinValue = coins[(index - index / 3) % 8];
    }
    return item;
  });
}

std::unique_ptr<GameObject> BuildPhysicsFreeCoin() {
  std::unique_ptr<GameObject> root = EconomyViews::BuildPopupFreeCoin();
  root->GetComponent<PopupFreeCoin>()->defination =
      root->AddComponent<GiftDefination_BrainPhysics>();
  return root;
}

}  // namespace

std::vector<DialogTemplate> PhysicsDialogTemplates() {
  EconomyViews::RegisterTemplates();
  dialog_templates::Register();
  Templates::Register(kPhysicsWheel, BuildPhysicsWheel);
  Templates::Register(kPhysicsFreeCoin, BuildPhysicsFreeCoin);
  std::vector<DialogTemplate> dialogs = EconomyViews::DialogTemplates();
  for (DialogTemplate& t : dialogs) {
    if (t.type == typeid(MenuLuckyWheel)) t.templateName = kPhysicsWheel;
    if (t.type == typeid(PopupFreeCoin)) t.templateName = kPhysicsFreeCoin;
  }
  dialogs.push_back(DialogTemplate::Of<PopupCommon>(dialog_templates::kPopupCommon));
  return dialogs;
}

}  // namespace physics_scene
