#pragma once
// The item buttons of the game screen: use one when owned, else buy one and use it. Destroy
// items are dragged onto the board; the double-coin item starts the double-coin timer.

#include <functional>
#include <string>

#include "core/singleton.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/on_double_coin_time_counting.h"
#include "platform/input/pointer_events.h"

class Button;
class Label;

namespace SGameBlockPuzzle {

class ItemDestroyArea;

// The screen canvas the drag icons are made under.
class CanvasItemSpawner : public SingletonMono<CanvasItemSpawner> {};

class UIIngameItemHelperBase : public Component {
 public:
  Handle<Label> textCost;
  Handle<Label> textAmount;
  ShopItemType itemType = ShopItemType::None;
  int cost = 0x7fffffff;

  virtual void SetUp();
  virtual void OnShopItemChange(const SGameBlockPuzzle::OnShopItemChange& e);
  virtual void OnUseItem();
  virtual void OnUseSuccess() { DecreaseItemAmount(); }
  virtual void DecreaseItemAmount();
  virtual void OnUseItemFail();

 protected:
  void Start() override { SetUp(); }
  void OnDestroy() override;
  void RefreshAmount();
};

// The drag icon: a screen image that keeps a world-space area under itself.
class ItemDragBase : public Component {
 public:
  virtual void ActiveItem(std::function<void()> onSuccess) { (void)onSuccess; }
};

class ItemDragDestroyArea : public ItemDragBase {
 public:
  std::string itemAreaTemplate;
  Handle<ItemDestroyArea> itemArea;

  static constexpr float kFadeSeconds = 0.2f;

  void ActiveItem(std::function<void()> onSuccess) override;

 protected:
  void Start() override;
  void Update() override { FollowIcon(); }

 private:
  void FollowIcon();
};

class UIIngameItemHelperDragable : public UIIngameItemHelperBase,
                                   public IPointerDownHandler,
                                   public IDragHandler,
                                   public IPointerUpHandler {
 public:
  std::string itemDragTemplate;
  static constexpr float offsetY = 150;
  Handle<GameObject> itemDrag;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  // Makes the drag icon instead of spending: the item is spent when it takes effect.
  void OnUseSuccess() override;

 private:
  void PlaceIcon(Vec2 screen);
  Vec2 pointer_{};
};

class UIIngameItemDoubleCoin : public UIIngameItemHelperBase {
 public:
  Handle<Label> textTime;
  Handle<Button> buttonUseItem;

  void SetUp() override;
  void OnUseSuccess() override;

 protected:
  void OnDestroy() override;

 private:
  void OnTimeCounting(const OnDoubleCoinTimeCounting& e);
  void OnGameStartEvent(const OnGameStart&);
  void ShowReady();
};

}  // namespace SGameBlockPuzzle
