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
  if (!shop) return;
  if (Label* cost = textCost.get()) cost->SetText(MoneyFormat::N0(shop->GetCostItem(type)));
  if (Image* image = icon.get()) {
    if (SpritePtr sprite = shop->GetItemIcon(type)) image->sprite = sprite;
  }
  if (Label* name = textName.get()) name->SetText(shop->GetItemname(type));
}

void ShopItemBase::OnClickBuy() {
  ShopManager* shop = ShopManager::Instance();
  if (!shop || !ShopManager::BuyItem(itemType, shop->GetCostItem(itemType))) {
    PopupNotEnoughMoney::Show();
  }
}

void CreateShopEntries(GameObject* panel, const std::string& entryTemplate) {
  ShopManager* shop = ShopManager::Instance();
  if (!panel || !shop) return;
  for (const auto& [type, data] : shop->shopItemDataGroup) {
    GameObject* entry = Templates::Instantiate(entryTemplate, panel);
    if (!entry) return;
    if (auto* item = entry->GetComponent<ShopItemBase>()) item->Init(type);
  }
}

}  // namespace SGameBlockPuzzle
