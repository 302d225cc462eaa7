#include "games/unblock/face_shop_ahead.h"

#include <memory>
#include <vector>

#include "core/menu_manager.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/shop_item_ui.h"
#include "games/unblock/shop_items_manager.h"
#include "platform/engine/ahead_work.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace Game_UnblockSlide {

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

// Frames the offering screen shows before the work starts: its first ones are long enough.
constexpr int kFramesFirst = 3;

struct Ahead {
  int wanted = 0;
  int startFrame = 0;
  uint64_t task = 0;
  bool done = false;
  // the shop built aside: its labels keep the text they laid out
  std::unique_ptr<GameObject> view;
  std::vector<UiNode> nodes;
  size_t nextNode = 0;
  std::vector<SpritePtr> previews;
  size_t nextPreview = 0;
  std::unique_ptr<ScaledTextures::Held> copies;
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
  ahead.nodes.clear();
  ahead.nextNode = 0;
  ahead.previews.clear();
  ahead.nextPreview = 0;
  ahead.copies.reset();
  ahead.view.reset();
}

// The buy rows as the shop opens on them, placed as it places them.
void AddRows(Ahead& ahead, const UnBlock_MenuShopItem& menu, UnBlock_ShopItemsManager& shop) {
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
    if (SpritePtr preview = data->Preview();
        preview && preview->texture && !preview->texture->painted())
      ahead.previews.push_back(preview);
    panel->AddChild(std::move(row));
    ++index;
  }
}

bool Build(Ahead& ahead) {
  MenuManager* menus = MenuManager::Instance();
  UnBlock_ShopItemsManager* shop = UnBlock_ShopItemsManager::Instance();
  const DialogTemplate* found = menus ? menus->GetDialogTemplate<UnBlock_MenuShopItem>() : nullptr;
  if (!found || !shop) return false;
  ahead.view = Templates::Build(found->templateName);
  auto* menu = ahead.view ? ahead.view->GetComponent<UnBlock_MenuShopItem>() : nullptr;
  if (!menu) return false;
  AddRows(ahead, *menu, *shop);
  ahead.nodes = UiTree::CollectFrom(ahead.view.get());
  ahead.copies = std::make_unique<ScaledTextures::Held>();
  return true;
}

// Draws graphics into a list that is dropped, until one of them made a copy.
void DrawSome(Ahead& ahead) {
  DrawList scratch;
  Painter painter(scratch);
  const size_t before = ahead.copies->count();
  const float canvasScale = Canvas::ScaleFactor();
  ahead.copies->Collect([&] {
    for (size_t drawn = 0; ahead.nextNode < ahead.nodes.size() && drawn < kGraphicsPerStep;
         ++drawn) {
      const UiNode& node = ahead.nodes[ahead.nextNode++];
      node.graphic->Draw({painter, node.toPixels, node.rect, node.alpha, canvasScale});
      if (ahead.copies->count() != before) break;
    }
  });
}

bool Step() {
  Ahead& ahead = State();
  if (Time::frameCount() < ahead.startFrame) return false;
  if (!RenderDevice::renderer()) return false;  // nothing to make copies for yet
  // the shop is up (opened before the work was done): it has made what it draws
  if (UnBlock_MenuShopItem* open = UnBlock_MenuShopItem::Instance();
      open && open->gameObject()->activeInHierarchy())
    return false;
  if (!ahead.view) {
    if (!Build(ahead)) {
      ahead.view.reset();
      ahead.task = 0;
      return true;  // no shop here: nothing to prepare
    }
    return false;
  }
  if (ahead.nextPreview < ahead.previews.size()) {
    // a face painted now, as its first drawing would
    ahead.previews[ahead.nextPreview++]->texture->surface();
    return false;
  }
  if (ahead.nextNode < ahead.nodes.size()) {
    DrawSome(ahead);
    return false;
  }
  ahead.nodes.clear();  // (their pointers go stale once the view changes)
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
  const Ahead& ahead = State();
  return ahead.copies ? ahead.copies->count() : 0;
}

}  // namespace Game_UnblockSlide
