/*
 * Fills a single panel with the rows of either the buy tab or the use tab. Both Open methods clear
 * the panel, make rows from a template and record them in their own list. The list that holds rows
 * therefore tells which tab is on show, and Refresh relies on that to rebuild the same one.
 * Purchases and choices come back as bus events that end in Refresh.
 */
#include "games/unblock/menu_shop_item.h"

#include "core/views/status_ui.h"
#include "economy/reward_ads.h"
#include "games/unblock/item_ui_face_choose.h"
#include "games/unblock/shop_item_ui.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Game_UnblockSlide {

void UnBlock_MenuShopItem::Awake() {
  SimpleMenu<UnBlock_MenuShopItem>::Awake();
  if (Button* buy = buttonOpenPanelBuy.get()) buy->AddOnClick([this] { OpenPanelBuy(); });
  if (Button* use = buttonOpenPanelUse.get()) use->AddOnClick([this] { OpenPanelUse(); });
  if (Button* back = buttonBack.get()) back->AddOnClick([] { Hide(); });
  // Gives the panel its first rows, so that Refresh has a tab to go by.
  OpenPanelBuy();
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnBlock_MenuShopItem::OnBuyFaceSuccess);
  bus->AddListener(this, &UnBlock_MenuShopItem::OnChooseFace);
}

void UnBlock_MenuShopItem::OnDestroy() {
  // The bus may already be gone during teardown, hence the test.
  if (EventManager* bus = EventManager::Instance()) {
    bus->RemoveListener(this, &UnBlock_MenuShopItem::OnBuyFaceSuccess);
    bus->RemoveListener(this, &UnBlock_MenuShopItem::OnChooseFace);
  }
  SimpleMenu<UnBlock_MenuShopItem>::OnDestroy();
}

void UnBlock_MenuShopItem::Show() {
  Open();
  UnBlock_MenuShopItem* menu = Instance();
  if (!menu) return;
  menu->Refresh();
  // the buy tab shows selected whichever panel has rows
  menu->MarkTab(0);
  RewardAds::HideAllBanerAds();
}

void UnBlock_MenuShopItem::Refresh() {
  // When the last face is bought, shopItems still holds its old row here, so the buy tab is
  // rebuilt and shows the empty icon. With both lists empty there is nothing to rebuild, and the
  // panel stays as it is.
  if (!shopItems.empty()) {
    OpenPanelBuy();
  } else if (!chooseItems.empty()) {
    OpenPanelUse();
  }
}

void UnBlock_MenuShopItem::ClearRows() {
  if (GameObject* panel = panelItems.get()) {
    for (const auto& child : panel->children()) ::Destroy(child.get());
  }
  // Both lists are emptied whichever tab comes next, so that at most one of them holds rows
  // afterwards.
  shopItems.clear();
  chooseItems.clear();
}

GameObject* UnBlock_MenuShopItem::AddRow(const std::string& templateName, int index) {
  GameObject* row = Templates::Instantiate(templateName, panelItems.get());
  if (!row) return nullptr;
  if (auto* rect = row->GetComponent<RectTransform>()) {
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Rows hang from the top centre and run downwards. With a pitch of 190, index 0 sits at -95,
    // index 1 at -285 and index 2 at -475.
    rect->anchoredPosition = {0, -rowPitch / 2 - static_cast<float>(index) * rowPitch};
  }
  return row;
}

void UnBlock_MenuShopItem::OpenPanelBuy() {
  ClearRows();
  if (UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance()) {
    int index = 0;
    for (const std::string& key : shop->GetItemsNotBought()) {
      GameObject* row = AddRow(uiItemShop, index);
      auto* item = row ? row->GetComponent<UnBlock_ShopItemUI>() : nullptr;
      // A key that yields no row component takes no slot: index advances only after a row was
      // added, so the following row moves up.
      if (!item) continue;
      shopItems.push_back(item);
      item->Init(key);
      ++index;
    }
  }
  if (GameObject* empty = iconEmpty.get()) empty->SetActive(shopItems.empty());
  MarkTab(0);
}

void UnBlock_MenuShopItem::OpenPanelUse() {
  ClearRows();
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  // A copy, because the random entry is appended below and must not end up in the manager's owned
  // list.
  std::vector<std::string> keys = shop ? shop->ItemsBoughtData : std::vector<std::string>{};
  // Taken before the random entry is added. After that the list is never empty, and the icon could
  // not appear.
  const bool nothingOwned = keys.empty();
  keys.push_back(UnBlock_ShopItemsManager::ItemRandomKey);
  int index = 0;
  for (const std::string& key : keys) {
    GameObject* row = AddRow(uiItemChoose, index);
    auto* item = row ? row->GetComponent<UnBlock_ItemUIFaceChoose>() : nullptr;
    if (!item) continue;
    chooseItems.push_back(item);
    item->Init(key);
    ++index;
  }
  if (GameObject* empty = iconEmpty.get()) empty->SetActive(nothingOwned);
  MarkTab(1);
}

void UnBlock_MenuShopItem::MarkTab(size_t tab) {
  UIItemSelectStatus* status = itemSelectStatus.get();
  // A tab without a matching status item is ignored.
  if (status && tab < status->items.size()) status->SelectItem(status->items[tab].get());
}

void UnBlock_MenuShopItem::OnBuyFaceSuccess(const Game_UnblockSlide::OnBuyFaceSuccess&) {
  Refresh();
}

void UnBlock_MenuShopItem::OnChooseFace(const Game_UnblockSlide::OnChooseFace&) {
  Refresh();
}

}  // namespace Game_UnblockSlide
