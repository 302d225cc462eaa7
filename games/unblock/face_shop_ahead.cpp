#include "games/unblock/face_shop_ahead.h"

#include <memory>
#include <vector>

#include "core/menu_manager.h"
#include "core/view_aside.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/shop_item_ui.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/render/render_device.h"
#include "platform/ui/rect_transform.h"

namespace Game_UnblockSlide {

namespace {

// Frames the offering screen shows before the work starts: its first ones are long enough.
constexpr int kFramesFirst = 3;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  ViewAside shop;  // with its buy rows
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

void Forget(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  ahead.done = false;
  ahead.shop.Reset();
}

// The buy rows as the shop opens on them, placed as it places them.
void AddRows(const UnBlock_MenuShopItem& menu, UnBlock_ShopItemsManager& shop,
             std::vector<SpritePtr>& previews) {
  GameObject* panel = menu.panelItems.get();
  if (!panel) return;
  int index = 0;
  for (const std::string& key : shop.GetItemsNotBought()) {
    const BlockFaceData* data = shop.GetBlockFaceData(key);
    if (!data) continue;  // the shop drops such a row
    std::unique_ptr<GameObject> row = Templates::Build(menu.uiItemShop);
    auto* item = row ? row->GetComponent<UnBlock_ShopItemUI>() : nullptr;
    if (!item) continue;
    if (auto* rect = row->GetComponent<RectTransform>()) {
      rect->SetAnchors({0.5f, 1}, {0.5f, 1});
      rect->anchoredPosition = {0, -menu.rowPitch / 2 - static_cast<float>(index) * menu.rowPitch};
    }
    item->Init(key);
    previews.push_back(data->Preview());
    panel->AddChild(std::move(row));
    ++index;
  }
}

bool Build(Ahead& ahead) {
  MenuManager* menus = MenuManager::Instance();
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  const DialogTemplate* found = menus ? menus->GetDialogTemplate<UnBlock_MenuShopItem>() : nullptr;
  if (!found || !shop) return false;
  std::unique_ptr<GameObject> view = Templates::Build(found->templateName);
  auto* menu = view ? view->GetComponent<UnBlock_MenuShopItem>() : nullptr;
  if (!menu) return false;
  std::vector<SpritePtr> previews;
  AddRows(*menu, *shop, previews);
  ahead.shop.Start(std::move(view), previews);
  return true;
}

bool Step() {
  Ahead& ahead = State();
  if (Time::frameCount() < ahead.startFrame) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (UnBlock_MenuShopItem* open = UnBlock_MenuShopItem::Instance();
      open && open->gameObject()->activeInHierarchy())
    return false;
  if (!ahead.shop.started()) {
    if (!Build(ahead)) {
      ahead.task = 0;
      return true;  // no shop here: nothing to prepare
    }
    return false;
  }
  if (!ahead.shop.Step()) return false;
  ahead.task = 0;
  ahead.done = true;
  return true;
}

}  // namespace

void UnBlock_FaceShopAhead::Request() {
  Ahead& ahead = State();
  if (ahead.wanted++ > 0) return;
  ahead.startFrame = Time::frameCount() + kFramesFirst;
  ahead.task = AheadWork::Add(Step);
}

void UnBlock_FaceShopAhead::Drop() {
  Ahead& ahead = State();
  if (ahead.wanted == 0 || --ahead.wanted > 0) return;
  Forget(ahead);
}

bool UnBlock_FaceShopAhead::Done() {
  return State().done;
}

size_t UnBlock_FaceShopAhead::HeldCopies() {
  return State().shop.heldCopies();
}

}  // namespace Game_UnblockSlide
