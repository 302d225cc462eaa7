/*
 * Fills one shop entry and keeps its owned count current. A caller sets the item type through Init
 * or InitFrom, which write the labels and the icon once; later only the count changes. A purchase
 * does not touch the labels itself: the store change raises an event, and the entry showing that
 * type reads the stored count again.
 */
#include "games/blockpuzzle/shop_item_base.h"

#include "economy/money_format.h"
#include "economy/popup_not_enough_money.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

void ShopItemBase::Awake() {
  EventManager::Instance()->AddListener<OnShopItemChange>(this,
                                                          &ShopItemBase::OnShopItemChangeEvent);
}

void ShopItemBase::OnDestroy() {
  EventManager::Instance()->RemoveListener<OnShopItemChange>(this,
                                                             &ShopItemBase::OnShopItemChangeEvent);
}

void ShopItemBase::OnShopItemChangeEvent(const OnShopItemChange& e) {
  if (e.type == itemType) RefreshAmount();
}

void ShopItemBase::RefreshAmount() {
  if (Label* amount = textAmount.get()) {
    amount->SetText(std::to_string(ShopManager::GetItemAmount(itemType)));
  }
}

void ShopItemBase::Init(ShopItemType type) {
  itemType = type;
  RefreshAmount();
  ShopManager* shop = ShopManager::Instance();
  // The count above comes from the stored preferences and needs no shop; cost, icon and name do,
  // so without one they keep the template's content.
  if (!shop) return;
  Show(shop->GetCostItem(type), shop->GetItemIcon(type), shop->GetItemname(type));
}

void ShopItemBase::InitFrom(ShopItemType type, const ShopItemData& data) {
  itemType = type;
  RefreshAmount();
  Show(data.cost, data.icon, data.name);
}

void ShopItemBase::Show(int cost, const SpritePtr& sprite, const std::string& name) {
  if (Label* text = textCost.get()) text->SetText(MoneyFormat::N0(cost));
  if (Image* image = icon.get()) {
    // An item without an icon keeps the template's image rather than blanking it.
    if (sprite) image->sprite = sprite;
  }
  if (Label* text = textName.get()) text->SetText(name);
}

void ShopItemBase::OnClickBuy() {
  ShopManager* shop = ShopManager::Instance();
  // A missing shop ends in the same pop-up as a short wallet.
  if (!shop || !ShopManager::BuyItem(itemType, shop->GetCostItem(itemType))) {
    PopupNotEnoughMoney::Show();
  }
}

void CreateShopEntries(GameObject* panel, const std::string& entryTemplate) {
  ShopManager* shop = ShopManager::Instance();
  if (!panel || !shop) return;
  for (const auto& [type, data] : shop->shopItemDataGroup) {
    GameObject* entry = Templates::Instantiate(entryTemplate, panel);
    // Each round uses the same template, so the first failure ends the loop.
    if (!entry) return;
    if (auto* item = entry->GetComponent<ShopItemBase>()) item->Init(type);
  }
}

}  // namespace SGameBlockPuzzle
