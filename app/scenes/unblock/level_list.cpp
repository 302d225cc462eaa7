// The level list: rows of level cells in a recycling list.

#include "app/scenes/unblock/screens.h"
#include "games/unblock/item_ui_level_list.h"
#include "games/unblock/menu_choose_level.h"
#include "platform/ui/scroll_list.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

std::unique_ptr<GameObject> BuildLevelRow(int cells) {
  auto row = GameObject::New("LevelRow");
  auto* rowRect = row->AddComponent<RectTransform>();
  rowRect->sizeDelta = {960, 230};
  auto* list = row->AddComponent<UnBlock_ItemUILevelList>();
  const float pitch = 240;
  for (int i = 0; i < cells; ++i) {
    GameObject* cell = UiStyle::AddUiObject(row.get(), "Level", {210, 210});
    Place(cell, {(i - (cells - 1) / 2.0f) * pitch, 0});
    // the ring around the level to play next, behind the cell: an even margin around the
    // button and the drop under it
    Image* ring = UiStyle::AddImage(cell, "Next", {234, 234 + UiStyle::kShadowDrop},
                                    UiPalette::danger, UiStyle::RoundedSprite());
    ring->raycastTarget = false;
    Place(ring, {0, -UiStyle::kShadowDrop / 2});
    Button* face = UiStyle::AddButton(cell, "", {210, 210}, UiPalette::surface);
    auto* item = cell->AddComponent<UnBlock_ItemUILevel>();
    item->nextMarker = ring->gameObject();
    GameObject* top = face->pressedVisual.get() ? face->pressedVisual.get() : face->gameObject();
    for (int s = 0; s < 3; ++s) {
      const Vec2 spot{(s - 1) * 50.0f, -58};
      AddText(top, kStar, 46, kStarEmpty, spot, {60, 60});
      Label* gold = AddText(top, kStar, 46, kStarGold, spot, {60, 60});
      item->stars.push_back(gold->gameObject());
    }
    // the lock covers the stars, a small padlock where they are; the number stays readable
    // above it, and the tap still reaches the cell's button below
    Image* lock =
        UiStyle::AddImage(top, "Lock", {210, 210}, Rgb(0xC9D0DE), UiStyle::RoundedSprite());
    lock->raycastTarget = false;
    Image* shackle = UiStyle::AddImage(lock->gameObject(), "Shackle", {40, 46}, UiPalette::surface,
                                       UiStyle::RoundedSprite(18));
    shackle->raycastTarget = false;
    Place(shackle, {0, -46});
    Image* hole = UiStyle::AddImage(lock->gameObject(), "Hole", {20, 28}, Rgb(0xC9D0DE),
                                    UiStyle::RoundedSprite(9));
    hole->raycastTarget = false;
    Place(hole, {0, -48});
    Image* body = UiStyle::AddImage(lock->gameObject(), "Body", {60, 44}, UiPalette::surface,
                                    UiStyle::RoundedSprite(10));
    body->raycastTarget = false;
    Place(body, {0, -70});
    item->labelLevelNumber = AddText(top, "1", 76, UiPalette::text, {0, 22}, {200, 100}, true);
    item->lockStatusButton = lock->gameObject();
    Handle<UnBlock_ItemUILevel> self = item;
    face->AddOnClick([self] {
      if (UnBlock_ItemUILevel* it = self.get()) it->OnTap();
    });
    list->itemUILevels.push_back(item);
  }
  return row;
}

std::unique_ptr<GameObject> BuildMenuChooseLevel() {
  auto root = NewScreen("UnblockMenuChooseLevel");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuChooseLevel>();
  menu->buttonBack = AddLightButton(view, "Back", "\xE2\x80\xB9 Back", {260, 130}, {});
  Pin(menu->buttonBack.get(), {0, 1}, {180, -125});
  Label* title =
      AddText(view, "Levels", UiStyle::kHeadingSize, UiPalette::text, {}, {500, 110}, true);
  Pin(title, {0.5f, 1}, {0, -125});
  menu->labelProgress =
      AddText(view, "", UiStyle::kBodySize, UiPalette::textMuted, {}, {800, 80}, false);
  Pin(menu->labelProgress.get(), {0.5f, 1}, {0, -285});

  // the list starts under the header band, so no row is cut by its edge
  GameObject* viewport = UiStyle::AddUiObject(view, "LevelList");
  auto* rect = viewport->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 0.8f});
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
  auto* list = viewport->AddComponent<ScrollList>();
  const int cells = menu->cellsPerRow;
  list->rowBuilder = [cells] { return BuildLevelRow(cells); };
  list->rowHeight = 230;
  list->spacing = 24;
  list->paddingTop = 40;
  list->paddingBottom = 60;
  menu->infinityScrollView = list;
  AddFade(view);
  return root;
}

}  // namespace unblock_scene
