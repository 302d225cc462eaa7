#pragma once
// Views of the shared economy dialogs, registered as named templates, and the list a scene's
// MenuManager takes to offer them. A game with its own wheel slots registers its own wheel
// view with BuildMenuLuckyWheel and lists it in place of the coin wheel.

#include <functional>
#include <memory>
#include <vector>

#include "core/menu_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

class LuckyWheelItem;
class TextMoney;

class EconomyViews {
 public:
  static constexpr const char* kMenuLuckyWheel = "economy/MenuLuckyWheel";
  static constexpr const char* kPopupReward = "economy/PopupReward";
  static constexpr const char* kPopupNotEnoughMoney = "economy/PopupNotEnoughMoney";
  static constexpr const char* kPopupFreeCoin = "economy/PopupFreeCoin";
  static constexpr const char* kPopupGoToShop = "economy/PopupGoToShop";
  static constexpr const char* kPopupSplashAds = "economy/PopupSplashAds";
  static constexpr const char* kChangeMoneyAmountEffect = "economy/ChangeMoneyAmountEffect";

  // Coins of the slots of the shared coin wheel, in slot order.
  static const std::vector<int>& CoinWheelValues();

  // Adds a game's prize slot component to a slot's view (its icon and text are filled in).
  using SlotFactory = std::function<LuckyWheelItem*(GameObject* slot, int index)>;
  static std::unique_ptr<GameObject> BuildMenuLuckyWheel(int slotCount, const SlotFactory& addItem);
  static std::unique_ptr<GameObject> BuildPopupReward();
  static std::unique_ptr<GameObject> BuildPopupNotEnoughMoney();
  static std::unique_ptr<GameObject> BuildPopupFreeCoin();
  static std::unique_ptr<GameObject> BuildPopupGoToShop();
  static std::unique_ptr<GameObject> BuildPopupSplashAds();
  static std::unique_ptr<GameObject> BuildChangeMoneyAmountEffect();

  // A balance pill (coin icon and a TextMoney label with its change effect) under `parent`,
  // centred at `position` with `size` in canvas units.
  static TextMoney* AddBalance(GameObject* parent, Vec2 position, Vec2 size = {380, 120});

  // Registers every template above (the wheel with coin slots) and the coin sprite.
  static void RegisterTemplates();
  // Templates for a scene's MenuManager.
  static std::vector<DialogTemplate> DialogTemplates();
};
