#include "games/unblock/face_shop_ahead.h"

#include <memory>
#include <string>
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

// Buy rows built a step: each is a template built and a face laid out.
constexpr size_t kRowsPerStep = 2;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  // The shop while its rows are built, before it is set aside.
  std::unique_ptr<GameObject> view;
  UnBlock_MenuShopItem* menu = nullptr;
  std::vector<std::string> keys;  // the rows to build
  size_t nextKey = 0;
  int rows = 0;
  std::vector<SpritePtr> previews;
  ViewAside shop;  // with its buy rows
};

Ahead& State() {
  // (never destroyed: held copies must not outlive the cache they are in, at exit)
  static Ahead* ahead = new Ahead;
  return *ahead;
}

void ForgetBuilt(Ahead& ahead) {
  ahead.menu = nullptr;
  ahead.view.reset();
  ahead.keys.clear();
  ahead.nextKey = 0;
  ahead.rows = 0;
  ahead.previews.clear();
}

void Forget(Ahead& ahead) {
  if (ahead.task) AheadWork::Cancel(ahead.task);
  ahead.task = 0;
  ahead.done = false;
  ForgetBuilt(ahead);
  ahead.shop.Reset();
}

// The shop itself, without its rows; false when there is none here.
bool BuildView(Ahead& ahead) {
  MenuManager* menus = MenuManager::Instance();
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  const DialogTemplate* found = menus ? menus->GetDialogTemplate<UnBlock_MenuShopItem>() : nullptr;
  if (!found || !shop) return false;
  ahead.view = Templates::Build(found->templateName);
  ahead.menu = ahead.view ? ahead.view->GetComponent<UnBlock_MenuShopItem>() : nullptr;
  if (!ahead.menu) {
    ahead.view.reset();
    return false;
  }
  ahead.keys = shop->GetItemsNotBought();
  return true;
}

// The next buy rows as the shop opens on them, placed as it places them; true once all are.
bool AddRows(Ahead& ahead) {
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  GameObject* panel = ahead.menu->panelItems.get();
  if (!panel || !shop) return true;
  const UnBlock_MenuShopItem& menu = *ahead.menu;
  for (size_t built = 0; built < kRowsPerStep && ahead.nextKey < ahead.keys.size();) {
    const std::string& key = ahead.keys[ahead.nextKey++];
    const BlockFaceData* data = shop->GetBlockFaceData(key);
    if (!data) continue;  // the shop drops such a row
    ++built;
    std::unique_ptr<GameObject> row = Templates::Build(menu.uiItemShop);
    auto* item = row ? row->GetComponent<UnBlock_ShopItemUI>() : nullptr;
    if (!item) continue;
    if (auto* rect = row->GetComponent<RectTransform>()) {
      rect->SetAnchors({0.5f, 1}, {0.5f, 1});
      rect->anchoredPosition = {0, -menu.rowPitch / 2 -
                                       static_cast<float>(ahead.rows) * menu.rowPitch};
    }
    item->Init(key);
    ahead.previews.push_back(data->Preview());
    panel->AddChild(std::move(row));
    ++ahead.rows;
  }
  return ahead.nextKey >= ahead.keys.size();
}

AheadWork::Result Step() {
  using Result = AheadWork::Result;
  Ahead& ahead = State();
  // (waiting, it holds up no task behind it)
  if (Time::frameCount() < ahead.startFrame) return Result::Waiting;
  if (!RenderDevice::renderer()) return Result::Waiting;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (UnBlock_MenuShopItem* open = UnBlock_MenuShopItem::Instance();
      open && open->gameObject()->activeInHierarchy())
    return Result::Worked;
  if (!ahead.shop.started()) {
    if (!ahead.view) {
      if (!BuildView(ahead)) {
        ahead.task = 0;
        return Result::Done;  // no shop here: nothing to prepare
      }
      return Result::Worked;
    }
    if (!AddRows(ahead)) return Result::Worked;
    ahead.shop.Start(std::move(ahead.view), ahead.previews);
    ForgetBuilt(ahead);
    return Result::Worked;
  }
  if (!ahead.shop.Step()) return Result::Worked;
  ahead.task = 0;
  ahead.done = true;
  return Result::Done;
}

}  // namespace

void UnBlock_FaceShopAhead::Request() {
  Ahead& ahead = State();
  if (ahead.wanted++ > 0) return;
  ahead.startFrame = Time::frameCount() + kFramesFirst;
  ahead.task = AheadWork::Add(AheadWork::Step(Step));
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
