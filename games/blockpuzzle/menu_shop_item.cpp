/*
 * Builds the skins shop from templates, one entry per skin key, and carries an unlock from the
 * click to a rebuilt panel. Paid and video unlocks both end in Grant, which raises the events the
 * dialog listens for from Awake to OnDestroy. The dialog answers each event by rebuilding the open
 * tab. That destroys the entries, including the one that was clicked, so entry code uses none of
 * its members after raising an event.
 */
#include "games/blockpuzzle/menu_shop_item.h"

#include "ads/ad_manager.h"
#include "analytics/custom_event_tracker.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "games/blockpuzzle/block_face_shop_manager.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace SGameBlockPuzzle {

// --- buy entry ---

bool BlockPuzzle_ShopItemUI::InitItem(const std::string& key) {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  const BlockFaceData* data = skins ? skins->GetBlockFaceData(key) : nullptr;
  if (!data) {
    // The entry is destroyed at once, so no member may be touched after this line and the caller
    // must drop its pointer when it gets false.
    DestroyImmediate(gameObject());
    return false;
  }
  itemKey = key;
  if (Image* icon = imageIcon.get()) icon->sprite = data->faceSprite;
  if (Label* cost = textMoneyBuy.get()) cost->SetText(MoneyFormat::N0(data->cost));
  // All three buttons are hidden first, whatever state the template left them in. An owned skin
  // then returns with none of them showing.
  for (Button* button : {buttonRewardAds.get(), buttonBuy.get(), buttonOpenLuckySpin.get()}) {
    if (button) button->gameObject()->SetActive(false);
  }
  if (skins->IsItemBought(key)) return true;
  // At most one button comes back: a Money skin shows buttonBuy, for example, while a buy type
  // outside these three shows nothing.
  Button* shown = data->buyType == BuyType::LuckySpin   ? buttonOpenLuckySpin.get()
                  : data->buyType == BuyType::RewardAds ? buttonRewardAds.get()
                  : data->buyType == BuyType::Money     ? buttonBuy.get()
                                                        : nullptr;
  if (shown) shown->gameObject()->SetActive(true);
  return true;
}

// Static and driven by the key alone, so it can run after the entry that started the purchase has
// been destroyed.
void BlockPuzzle_ShopItemUI::Grant(const std::string& key) {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  if (!skins) return;
  // The unlock has to come before the events, because their listeners rebuild the tabs from the
  // lists of owned and unowned skins.
  skins->UnlockItem(key, true);
  PopupReward::Show(skins->GetBlockFace(key), "Free Block!!!", false, nullptr);
  EventManager::Instance()->TriggerEvent(OnBuyFaceSuccess{});
  EventManager::Instance()->TriggerEvent(OnChooseFace{});
}

void BlockPuzzle_ShopItemUI::OnClickBuy() {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  const BlockFaceData* data = skins ? skins->GetBlockFaceData(itemKey) : nullptr;
  if (!data) return;
  const std::string key = itemKey;  // the entry goes when the shop refreshes
  // The cost comes from the skin data at the time of the click, not from the label. If payment
  // fails, the popup is shown and nothing is unlocked.
  MoneyManager::Instance()->UseMoneyToBuy(data->cost, [key](bool paid) {
    if (!paid) {
      PopupNotEnoughMoney::Show();
      return;
    }
    Grant(key);
    CustomEventTracker::Instance()->TriggerEvent("buy_decorate_item");
  });
}

void BlockPuzzle_ShopItemUI::OnClickRewardAds() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  // The callback holds its own copy of the key, since a panel rebuild can destroy this entry while
  // the video plays.
  const std::string key = itemKey;
  ads->ShowRewardAd([key] {
    Grant(key);
    CustomEventTracker::Instance()->TriggerEvent("watch_ads_claim_decorate_item");
  });
}

// --- use entry ---

bool BlockPuzzle_ItemUIFaceChoose::Init(const std::string& key) {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  const BlockFaceData* data = skins ? skins->GetBlockFaceData(key) : nullptr;
  if (!data) {
    // As in InitItem, this object is gone after the call, and false tells the builder not to keep
    // it.
    DestroyImmediate(gameObject());
    return false;
  }
  itemKey = key;
  if (Image* preview = imagePreview.get()) preview->sprite = data->faceSprite;
  ShowChosen();
  return true;
}

void BlockPuzzle_ItemUIFaceChoose::SetRandom() {
  // The random choice is a key like any other, so ShowChosen and OnClickChoose need no special
  // case. Only the preview differs: it uses blockRandomIcon instead of a skin data lookup.
  itemKey = BlockPuzzle_ShopManager::ItemRandomKey;
  if (Image* preview = imagePreview.get()) preview->sprite = blockRandomIcon;
  ShowChosen();
}

void BlockPuzzle_ItemUIFaceChoose::ShowChosen() {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  // Exactly one of the button and the label is meant to show. Without a skin manager the entry
  // counts as not in use, so the button appears.
  const bool inUse = skins && skins->IsItemChoosed(itemKey);
  if (Button* choose = buttonChoose.get()) choose->gameObject()->SetActive(!inUse);
  if (Label* label = textInUse.get()) label->gameObject()->SetActive(inUse);
}

void BlockPuzzle_ItemUIFaceChoose::OnClickChoose() {
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  if (!skins) return;
  // Selected before the event goes out, so that entries rebuilt in response see the new choice in
  // ShowChosen.
  skins->SelectItem(itemKey);
  EventManager::Instance()->TriggerEvent(OnChooseFace{});
}

// --- the dialog ---

void BlockPuzzle_MenuShopItem::Awake() {
  Dialog<BlockPuzzle_MenuShopItem>::Awake();
  EventManager* bus = EventManager::Instance();
  bus->AddListener<OnBuyFaceSuccess>(this, &BlockPuzzle_MenuShopItem::OnBuyFaceSuccessEvent);
  bus->AddListener<OnChooseFace>(this, &BlockPuzzle_MenuShopItem::OnChooseFaceEvent);
}

void BlockPuzzle_MenuShopItem::OnDestroy() {
  // Mirrors Awake in reverse: the listeners come off before the base class tears down, so the bus
  // does not keep a pointer to a destroyed dialog.
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener<OnBuyFaceSuccess>(this, &BlockPuzzle_MenuShopItem::OnBuyFaceSuccessEvent);
  bus->RemoveListener<OnChooseFace>(this, &BlockPuzzle_MenuShopItem::OnChooseFaceEvent);
  Dialog<BlockPuzzle_MenuShopItem>::OnDestroy();
}

void BlockPuzzle_MenuShopItem::Show() {
  Open();
  BlockPuzzle_MenuShopItem* menu = Instance();
  if (!menu) return;
  // Each opening starts on the buy tab, whichever tab was open last, and this call is also what
  // builds the entries.
  menu->OnClickPanelBuy();
  if (AdManager* ads = AdManager::Instance()) ads->HideAllBanerAds();
}

void BlockPuzzle_MenuShopItem::Refresh() {
  if (buyTab_) {
    BuildBuyPanel();
  } else {
    BuildUsePanel();
  }
}

void BlockPuzzle_MenuShopItem::OnClickPanelBuy() {
  // Set before Highlight, which reads it to decide which tab button can be tapped.
  buyTab_ = true;
  Highlight();
  BuildBuyPanel();
}

void BlockPuzzle_MenuShopItem::OnClickPanelUse() {
  buyTab_ = false;
  Highlight();
  BuildUsePanel();
}

void BlockPuzzle_MenuShopItem::Highlight() {
  // The open tab reads as pressed: the other one is the one to tap.
  if (Button* buy = buttonOpenPanelBuy.get()) buy->interactable = !buyTab_;
  if (Button* use = buttonOpenPanelUse.get()) use->interactable = buyTab_;
}

void BlockPuzzle_MenuShopItem::ClearPanel() {
  // The handle lists are emptied together with the panel, so they do not keep entries from an
  // earlier build.
  shopItems.clear();
  chooseItems.clear();
  // The loop ends only when the child list is empty, so it relies on DestroyImmediate removing the
  // child at once. A deferred destroy would leave it spinning on the same last child.
  if (GameObject* panel = panelItems.get()) {
    while (!panel->children().empty()) DestroyImmediate(panel->children().back().get());
  }
}

void BlockPuzzle_MenuShopItem::BuildBuyPanel() {
  ClearPanel();
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  const std::vector<std::string> keys =
      skins ? skins->GetItemsNotBought() : std::vector<std::string>{};
  // The empty icon follows the key list, so it also shows when there is no skin manager.
  if (GameObject* empty = iconEmpty.get()) empty->SetActive(keys.empty());
  for (const std::string& key : keys) {
    GameObject* entry = Templates::Instantiate(uiItemShop, panelItems.get());
    auto* item = entry ? entry->GetComponent<BlockPuzzle_ShopItemUI>() : nullptr;
    // On false the entry has already destroyed itself, so its pointer must not be stored.
    if (item && item->InitItem(key)) shopItems.emplace_back(item);
  }
}

void BlockPuzzle_MenuShopItem::BuildUsePanel() {
  ClearPanel();
  BlockPuzzle_ShopManager* skins = BlockPuzzle_ShopManager::Instance();
  // This is a copy, so changes to the owned list do not disturb the loop below.
  const std::vector<std::string> keys = skins ? skins->ItemsBoughtData : std::vector<std::string>{};
  if (GameObject* empty = iconEmpty.get()) empty->SetActive(keys.empty());
  // A random pick needs at least two skins. With one owned skin the tab has one entry; with three
  // it has four, the random one first.
  if (offerRandom && keys.size() > 1) {
    GameObject* entry = Templates::Instantiate(uiItemChoose, panelItems.get());
    if (auto* item = entry ? entry->GetComponent<BlockPuzzle_ItemUIFaceChoose>() : nullptr) {
      item->SetRandom();
      chooseItems.emplace_back(item);
    }
  }
  for (const std::string& key : keys) {
    GameObject* entry = Templates::Instantiate(uiItemChoose, panelItems.get());
    auto* item = entry ? entry->GetComponent<BlockPuzzle_ItemUIFaceChoose>() : nullptr;
    if (item && item->Init(key)) chooseItems.emplace_back(item);
  }
}

}  // namespace SGameBlockPuzzle
