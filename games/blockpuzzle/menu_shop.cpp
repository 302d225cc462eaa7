/*
 * Fills two shop dialogs through the same CreateShopEntries call and runs the free item offered
 * before a game. The offer sits in the static freeItemType, so it outlives any one popup: Show
 * draws an item only when none is pending, and the ad callback sets it back to None after
 * granting. Leaving by play or home does not touch it.
 */
#include "games/blockpuzzle/menu_shop.h"

#include "ads/ad_manager.h"
#include "analytics/custom_event_tracker.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/game_controller.h"
#include "games/blockpuzzle/settings.h"
#include "games/blockpuzzle/shop_item_base.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/ui/image.h"

namespace SGameBlockPuzzle {

void MenuShop::Start() {
  CreateShopEntries(panelItems.get(), uiItemShopTemplate);
}

void MenuShop::Show() {
  Open();
  if (MenuShop* menu = Instance()) {
    if (GameObject* iap = menu->panelIAPItems.get()) iap->SetActive(Settings().is_enable_iap);
  }
}

void PopupGameReadyShop::Start() {
  // (a view built with its entries has them from its first frame)
  GameObject* panel = panelItems.get();
  // Only an empty panel is filled; otherwise prebuilt entries would appear twice.
  if (panel && panel->children().empty()) CreateShopEntries(panel, shopItemUITemplate);
}

void PopupGameReadyShop::Show() {
  Open();
  PopupGameReadyShop* popup = Instance();
  if (!popup) return;
  ShopManager* shop = ShopManager::Instance();
  if (freeItemType == ShopItemType::None && shop) freeItemType = shop->GetRandomItem();
  if (GameObject* panel = popup->panelFreeGift.get()) {
    panel->SetActive(freeItemType != ShopItemType::None);
  }
  if (Image* icon = popup->iconFreeGift.get(); icon && shop) {
    // With no sprite for the item, the icon keeps the picture it had.
    if (SpritePtr sprite = shop->GetItemIcon(freeItemType)) icon->sprite = sprite;
  }
}

void PopupGameReadyShop::OnClickButtonPlay() {
  if (GameController* controller = GameController::Instance()) controller->StartPlayGame();
  Close();
}

void PopupGameReadyShop::OnClickButtonHome() {
  if (GameController* controller = GameController::Instance()) controller->GoToHome();
  Close();
}

void PopupGameReadyShop::OnClickButtonFreeItem() {
  AdManager* ads = AdManager::Instance();
  if (!ads || freeItemType == ShopItemType::None) return;
  // The popup may be gone when the video ends, so it is reached through a handle. The grant itself
  // needs only static state and goes through either way.
  Handle<PopupGameReadyShop> self(this);
  ads->ShowRewardAd([self] {
    const ShopItemType type = freeItemType;
    // Read again when the callback runs: if the offer was already claimed, it is None and nothing
    // more is given.
    if (type == ShopItemType::None) return;
    ShopManager* shop = ShopManager::Instance();
    PopupReward::Show(shop ? shop->GetItemIcon(type) : nullptr, "+1", false, nullptr);
    ShopManager::AddItem(type, 1);
    freeItemType = ShopItemType::None;
    if (PopupGameReadyShop* popup = self.get()) {
      if (GameObject* panel = popup->panelFreeGift.get()) panel->SetActive(false);
    }
    CustomEventTracker::Instance()->TriggerEvent("claim_free_item_support_start_game");
  });
}

}  // namespace SGameBlockPuzzle
