/*
 * Shows one face of the shop with the button that fits its buy type, and carries out the purchase.
 * Init must run first, since it fills the itemKey and itemData that buying uses. Coins and video
 * both end in Buy, which unlocks the face, shows the reward and announces the purchase, while the
 * lucky wheel is merely opened from here.
 */
#include "games/unblock/shop_item_ui.h"

#include "analytics/custom_event_tracker.h"
#include "core/event_manager.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/money_format.h"
#include "economy/money_manager.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "economy/reward_ads.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Game_UnblockSlide {

namespace {
void Track(const char* name) {
  if (CustomEventTracker* tracker = CustomEventTracker::Instance()) tracker->TriggerEvent(name);
}
}  // namespace

void UnBlock_ShopItemUI::Awake() {
  if (Button* buy = buttonBuy.get()) buy->AddOnClick([this] { BuyWithCoins(); });
  if (Button* video = buttonRewardAds.get()) video->AddOnClick([this] { BuyWithVideo(); });
  if (Button* wheel = buttonOpenLuckySpin.get()) wheel->AddOnClick([] { MenuLuckyWheel::Show(); });
}

void UnBlock_ShopItemUI::Init(const std::string& key) {
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  const BlockFaceData* data = shop ? shop->GetBlockFaceData(key) : nullptr;
  if (!data) {
    ::Destroy(gameObject());
    return;
  }
  itemKey = key;
  // Copied into the row, so price and preview stay at hand without going back to the manager.
  itemData = *data;
  if (Image* icon = imageIcon.get()) icon->sprite = itemData.Preview();
  if (Label* title = textTitle.get()) title->SetText(itemData.title);
  if (Label* cost = textMoneyBuy.get()) cost->SetText(MoneyFormat::N0(itemData.cost));
  const bool owned = shop->IsItemBought(key);
  // An owned face shows none of the three buttons; otherwise the buy type picks at most one.
  auto show = [owned](const Handle<Button>& button, bool wanted) {
    if (Button* b = button.get()) b->gameObject()->SetActive(!owned && wanted);
  };
  show(buttonBuy, itemData.buyType == BuyType::Money);
  show(buttonRewardAds, itemData.buyType == BuyType::RewardAds);
  show(buttonOpenLuckySpin, itemData.buyType == BuyType::LuckySpin);
}

void UnBlock_ShopItemUI::BuyWithCoins() {
  MoneyManager* wallet = MoneyManager::Instance();
  if (!wallet) return;
  Handle<UnBlock_ShopItemUI> self = this;
  wallet->UseMoneyToBuy(itemData.cost, [self](bool paid) {
    // The shortage popup needs nothing from the row, so it is shown even when the row is gone.
    if (!paid) {
      PopupNotEnoughMoney::Show();
      return;
    }
    if (!self) return;
    self->Buy();
    // Buy may have led to this row's removal, so nothing after it touches self.
    Track("buy_decorate_item");
  });
}

void UnBlock_ShopItemUI::BuyWithVideo() {
  Handle<UnBlock_ShopItemUI> self = this;
  RewardAds::ShowRewardAd([self] {
    if (!self) return;
    self->Buy();
    Track("watch_ads_claim_decorate_item");
  });
}

void UnBlock_ShopItemUI::Buy() {
  if (UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance()) {
    // The true also selects the new face, so it is in use right after the purchase.
    shop->UnlockItem(itemKey, true);
  }
  // Shown before the event because the preview is read from this row's own data.
  PopupReward::Show(itemData.Preview(), "Free Block!!!", false, nullptr);
  // the shop rebuilds its rows on this, so this row may be gone afterwards
  EventManager::Instance()->TriggerEvent(OnBuyFaceSuccess{});
}

}  // namespace Game_UnblockSlide
