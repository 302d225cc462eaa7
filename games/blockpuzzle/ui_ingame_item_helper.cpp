/*
 * Runs the item buttons of the game screen. A press leads to OnUseItem, which uses an owned item
 * or buys one first, and the OnUseSuccess of each class decides when the item is spent. The
 * double-coin button spends it at once and starts the timer. A dragged item spends nothing on the
 * press: releasing the icon hands a callback to the area under it, and that callback takes the
 * item from the store.
 */
#include "games/blockpuzzle/ui_ingame_item_helper.h"

#include <algorithm>
#include <cstdio>

#include "economy/money_format.h"
#include "economy/popup_not_enough_money.h"
#include "games/blockpuzzle/item_destroy_area.h"
#include "games/blockpuzzle/money_manager.h"
#include "games/blockpuzzle/settings.h"
#include "games/blockpuzzle/shop_manager.h"
#include "platform/engine/templates.h"
#include "platform/engine/tween.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace SGameBlockPuzzle {

void UIIngameItemHelperBase::SetUp() {
  // The cost is read once here and kept for later purchases; without a shop it stays at the
  // largest int.
  if (ShopManager* shop = ShopManager::Instance()) cost = shop->GetCostItem(itemType);
  if (Label* text = textCost.get()) text->SetText(MoneyFormat::N0(cost));
  RefreshAmount();
  EventManager::Instance()->AddListener<SGameBlockPuzzle::OnShopItemChange>(
      this, &UIIngameItemHelperBase::OnShopItemChange);
}

void UIIngameItemHelperBase::OnDestroy() {
  EventManager::Instance()->RemoveListener<SGameBlockPuzzle::OnShopItemChange>(
      this, &UIIngameItemHelperBase::OnShopItemChange);
}

void UIIngameItemHelperBase::RefreshAmount() {
  if (Label* text = textAmount.get()) {
    text->SetText(std::to_string(ShopManager::GetItemAmount(itemType)));
  }
}

void UIIngameItemHelperBase::OnShopItemChange(const SGameBlockPuzzle::OnShopItemChange& e) {
  if (e.type == itemType) RefreshAmount();
}

void UIIngameItemHelperBase::OnUseItem() {
  if (ShopManager::IsHaveItem(itemType)) {
    OnUseSuccess();
  } else if (ShopManager::BuyItem(itemType, cost)) {
    // The purchase raised the stored count to at least 1, so this second pass takes the first
    // branch and goes no deeper.
    OnUseItem();
  } else {
    OnUseItemFail();
  }
}

void UIIngameItemHelperBase::DecreaseItemAmount() {
  ShopManager::AddItem(itemType, -1);
}

void UIIngameItemHelperBase::OnUseItemFail() {
  PopupNotEnoughMoney::Show();
}

// --- drag icon ---

namespace {

Vec3 WorldUnder(Vec2 screen) {
  Camera* camera = Camera::main();
  if (!camera) return {};
  // The depth is dropped below so that the area lies in the plane z = 0, whatever depth the camera
  // returns.
  const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return {world.x, world.y, 0};
}

Vec2 IconScreenPosition(GameObject* icon) {
  auto* rect = icon->GetComponent<RectTransform>();
  return rect ? rect->LocalToScreen({0, 0}) : Vec2{};
}

}  // namespace

void ItemDragDestroyArea::Start() {
  GameObject* area = Templates::Instantiate(itemAreaTemplate);
  if (!area) return;
  area->transform().SetPosition(WorldUnder(IconScreenPosition(gameObject())));
  itemArea = area->GetComponent<ItemDestroyArea>();
}

void ItemDragDestroyArea::FollowIcon() {
  if (ItemDestroyArea* area = itemArea.get()) {
    area->transform().SetPosition(WorldUnder(IconScreenPosition(gameObject())));
  }
}

void ItemDragDestroyArea::ActiveItem(std::function<void()> onSuccess) {
  GameObject* icon = gameObject();
  Tweens::Fade(icon, 0, kFadeSeconds).SetEase(Ease::Linear);
  // The icon destroys itself when its 0.2 s fade and growth end, so nothing else has to clean it
  // up.
  Tweens::Scale(icon, 1.3f, kFadeSeconds).SetEase(Ease::Linear).OnComplete([icon] {
    ::Destroy(icon);
  });
  // Moves the area to the icon's final place first, because the board check on release must use
  // that position and not the one of the last update.
  FollowIcon();
  // Without an area the callback is dropped, so the icon fades and no item is spent.
  if (ItemDestroyArea* area = itemArea.get()) {
    area->CheckBoardNode();  // the reach where the icon was let go
    area->ActiveItem(std::move(onSuccess));
  }
}

// --- dragged items ---

void UIIngameItemHelperDragable::PlaceIcon(Vec2 screen) {
  GameObject* icon = itemDrag.get();
  CanvasItemSpawner* spawner = CanvasItemSpawner::Instance();
  if (!icon || !spawner) return;
  auto* canvasRect = spawner->GetComponent<RectTransform>();
  auto* rect = icon->GetComponent<RectTransform>();
  Vec2 local{};
  if (canvasRect && rect && canvasRect->ScreenToLocal(screen, local)) {
    // Holds the icon 150 canvas units above the pointer, so the finger does not cover it: a local
    // y of 100 becomes 250.
    rect->anchoredPosition = {local.x, local.y + offsetY};
  }
}

void UIIngameItemHelperDragable::OnPointerDown(const PointerEventData& data) {
  // Stored before the use, because OnUseSuccess takes no position and places the new icon from
  // this field.
  pointer_ = data.position;
  OnUseItem();
}

void UIIngameItemHelperDragable::OnUseSuccess() {
  CanvasItemSpawner* spawner = CanvasItemSpawner::Instance();
  // An early return here leaves the stored count as it is, since only the release callback lowers
  // it.
  if (!spawner) return;
  GameObject* icon = Templates::Instantiate(itemDragTemplate, spawner->gameObject());
  if (!icon) return;
  icon->transform().SetLocalScale(1);
  itemDrag = icon;
  PlaceIcon(pointer_);
}

void UIIngameItemHelperDragable::OnDrag(const PointerEventData& data) {
  pointer_ = data.position;
  PlaceIcon(pointer_);
}

void UIIngameItemHelperDragable::OnPointerUp(const PointerEventData& data) {
  pointer_ = data.position;
  PlaceIcon(pointer_);
  GameObject* icon = itemDrag.get();
  // Let go before the icon is activated, so later drag events cannot move an icon that is already
  // fading out.
  itemDrag.reset();
  if (!icon) return;
  if (auto* drag = icon->GetComponent<ItemDragBase>()) {
    // The callback may run after this button is gone; the handle then tests false and the count is
    // left alone.
    Handle<UIIngameItemHelperDragable> self(this);
    drag->ActiveItem([self] {
      if (self) self->DecreaseItemAmount();
    });
  }
}

// --- double coins ---

void UIIngameItemDoubleCoin::SetUp() {
  // The base part fills cost and count and registers the store listener; OnDestroy undoes both
  // sets of listeners, its own first.
  UIIngameItemHelperBase::SetUp();
  if (Label* time = textTime.get()) time->gameObject()->SetActive(false);
  if (!buttonUseItem) buttonUseItem = GetComponent<Button>();
  if (Button* button = buttonUseItem.get()) {
    Handle<UIIngameItemDoubleCoin> self(this);
    button->AddOnClick([self] {
      if (self) self->OnUseItem();
    });
  }
  EventManager* bus = EventManager::Instance();
  bus->AddListener<OnDoubleCoinTimeCounting>(this, &UIIngameItemDoubleCoin::OnTimeCounting);
  bus->AddListener<OnGameStart>(this, &UIIngameItemDoubleCoin::OnGameStartEvent);
}

void UIIngameItemDoubleCoin::OnDestroy() {
  EventManager* bus = EventManager::Instance();
  bus->RemoveListener<OnDoubleCoinTimeCounting>(this, &UIIngameItemDoubleCoin::OnTimeCounting);
  bus->RemoveListener<OnGameStart>(this, &UIIngameItemDoubleCoin::OnGameStartEvent);
  UIIngameItemHelperBase::OnDestroy();
}

void UIIngameItemDoubleCoin::OnUseSuccess() {
  DecreaseItemAmount();
  BlockPuzzle_MoneyManager::EnableDoubleCoin(Settings().duration_double_coin);
  if (Label* text = textCost.get()) text->gameObject()->SetActive(false);
  // Blocks a second use while the timer runs; ShowReady turns the button on again when the time is
  // up or a new game starts.
  if (Button* button = buttonUseItem.get()) button->interactable = false;
  if (Label* time = textTime.get()) time->gameObject()->SetActive(true);
}

void UIIngameItemDoubleCoin::ShowReady() {
  if (Label* text = textCost.get()) text->gameObject()->SetActive(true);
  if (Button* button = buttonUseItem.get()) button->interactable = true;
  if (Label* time = textTime.get()) time->gameObject()->SetActive(false);
}

void UIIngameItemDoubleCoin::OnTimeCounting(const OnDoubleCoinTimeCounting& e) {
  if (e.timeLeft <= 0) {
    ShowReady();
    return;
  }
  if (Label* time = textTime.get()) {
    char text[16];
    // 95 seconds left gives "01:35". Minutes are not wrapped into hours, so 3600 gives "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", e.timeLeft / 60, e.timeLeft % 60);
    time->SetText(text);
  }
}

void UIIngameItemDoubleCoin::OnGameStartEvent(const OnGameStart&) {
  ShowReady();
  // A new game does not inherit double coins from the last one; the item already spent is not
  // given back.
  BlockPuzzle_MoneyManager::StopDoubleCoin();
}

}  // namespace SGameBlockPuzzle
