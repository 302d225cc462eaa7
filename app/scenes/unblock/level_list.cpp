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
    Button* face = UiStyle::AddButton(cell, "", {210, 210}, UiPalette::surface);
    auto* item = cell->AddComponent<UnBlock_ItemUILevel>();
    GameObject* top = face->pressedVisual.get() ? face->pressedVisual.get() : face->gameObject();
    item->labelLevelNumber = AddText(top, "1", 76, UiPalette::text, {0, 22}, {200, 100}, true);
    for (int s = 0; s < 3; ++s) {
      const Vec2 spot{(s - 1) * 50.0f, -58};
      AddText(top, kStar, 46, kStarEmpty, spot, {60, 60});
      Label* gold = AddText(top, kStar, 46, kStarGold, spot, {60, 60});
      item->stars.push_back(gold->gameObject());
    }
    // the lock covers the cell; the tap still reaches the cell's button below it
    Image* lock =
        UiStyle::AddImage(top, "Lock", {210, 210}, Rgb(0xC9D0DE), UiStyle::RoundedSprite());
    lock->raycastTarget = false;
    Image* shackle = UiStyle::AddImage(lock->gameObject(), "Shackle", {70, 80}, UiPalette::surface,
                                       UiStyle::RoundedSprite(30));
    shackle->raycastTarget = false;
    Place(shackle, {0, 34});
    Image* hole = UiStyle::AddImage(lock->gameObject(), "Hole", {38, 50}, Rgb(0xC9D0DE),
                                    UiStyle::RoundedSprite(16));
    hole->raycastTarget = false;
    Place(hole, {0, 30});
    Image* body = UiStyle::AddImage(lock->gameObject(), "Body", {104, 78}, UiPalette::surface,
                                    UiStyle::RoundedSprite(16));
    body->raycastTarget = false;
    Place(body, {0, -22});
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

  GameObject* viewport = UiStyle::AddUiObject(view, "LevelList");
  auto* rect = viewport->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->sizeDelta = {0, -290};
  rect->anchoredPosition = {0, -145};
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
