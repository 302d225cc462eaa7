/*
 * Builds everything an item of the block puzzle needs to be seen and used: its painted icon, its
 * button, the icon dragged over the board and the area it destroys. One table, kItems, ties these
 * together by template name, and the shop catalogue, the registration and the painting ahead all
 * walk it. Control follows the names: the catalogue names the button, the button names its drag
 * icon, and the drag icon names its area. The templates therefore have to be registered before a
 * button is made from the catalogue.
 */
#include "app/scenes/blockpuzzle/items.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/scenes/blockpuzzle/layout.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/blockpuzzle/item_destroy_area.h"
#include "games/blockpuzzle/ui_ingame_item_helper.h"
#include "platform/engine/templates.h"
#include "platform/render/paint_ahead.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

constexpr int kIcon = 128;

// Clamps first, because converting a float outside the byte's range is undefined; the fraction is
// cut off, so 0.5 gives 127.
unsigned char Byte(float v) {
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255);
}

// An icon from a painter that gives the colour (with alpha) of each point in [0, 1]^2.
std::vector<unsigned char> IconPixels(Color (*paint)(float, float)) {
  std::vector<unsigned char> px(kIcon * kIcon * 4);
  for (int y = 0; y < kIcon; ++y) {
    for (int x = 0; x < kIcon; ++x) {
      // 2 x 2 samples per pixel smooth the edges.
      float r = 0, g = 0, b = 0, a = 0;
      // The low bit of s picks the column and the high bit the row, giving offsets of 0.25 and
      // 0.75 of a pixel on each axis.
      for (int s = 0; s < 4; ++s) {
        const float u = (x + 0.25f + 0.5f * (s % 2)) / kIcon;
        const float v = (y + 0.25f + 0.5f * (s / 2)) / kIcon;
        const Color c = paint(u, v);
        // Colours are weighted by alpha, so the black of clear samples does not darken the edges.
        // Two yellow and two clear samples give full yellow at half alpha, stored as 127.
        r += c.r * c.a;
        g += c.g * c.a;
        b += c.b * c.a;
        a += c.a;
      }
      const size_t i = static_cast<size_t>((y * kIcon + x) * 4);
      // Dividing by the summed alpha undoes the weighting; a fully clear pixel has a sum of 0 and
      // skips the division.
      px[i] = Byte(a > 0 ? r / a : 0);
      px[i + 1] = Byte(a > 0 ? g / a : 0);
      px[i + 2] = Byte(a > 0 ? b / a : 0);
      px[i + 3] = Byte(a / 4);
    }
  }
  return px;
}

// Painted when first drawn, or ahead while the hub is up.
SpritePtr Paint(const std::string& name, Color (*paint)(float, float)) {
  // The name is the key: a known icon is returned as it is, and the painter passed along is
  // ignored.
  if (Sprites::Has(name)) return Sprites::Get(name);
  return PaintAhead::Deferred(name, kIcon, kIcon, 100, {0.5f, 0.5f},
                              [paint] { return IconPixels(paint); });
}

Color Clear() {
  return {0, 0, 0, 0};
}

SpritePtr BombIcon() {
  return Paint("blockpuzzle/icon/bomb", [](float u, float v) {
    const float d = std::hypot(u - 0.46f, v - 0.58f);
    if (d < 0.34f) {
      // A highlight up and to the left of the body's centre, as v grows downwards. It lies fully
      // within the body, so it needs no test against the edge.
      const float shine = std::hypot(u - 0.36f, v - 0.48f);
      return shine < 0.08f ? Rgb(0x9AA6C2) : Rgb(0x2E3A59);
    }
    // the fuse and its spark, top right
    if (std::hypot(u - 0.78f, v - 0.16f) < 0.09f) return UiPalette::warning;
    // A diagonal strip from (0.6, 0.34), inside the body, to (0.74, 0.2), inside the spark, so all
    // three join without a gap.
    if (u > 0.6f && u < 0.74f && v > 0.2f && v < 0.34f &&
        std::abs((u - 0.6f) - (0.34f - v)) < 0.04f)
      return Rgb(0x8A6A4A);
    return Clear();
  });
}

SpritePtr RowIcon() {
  return Paint("blockpuzzle/icon/row", [](float u, float v) {
    // a bar of three cells with arrow heads on both sides
    if (std::abs(v - 0.5f) < 0.12f && u > 0.22f && u < 0.78f) {
      // Each 0.19 step is a 0.16 cell and a 0.03 gap, which puts the cells at 0.22 to 0.38, 0.41
      // to 0.57 and 0.60 to 0.76.
      const float cell = std::fmod(u - 0.22f, 0.19f);
      return cell < 0.16f ? UiPalette::accent : Clear();
    }
    // Distance outwards from each end of the bar. The arrow's half-height shrinks as it grows: on
    // the left from 0.18 at u = 0.2 to 0.02 at u = 0.04.
    const float left = 0.18f - u, right = u - 0.82f;
    if (left > -0.02f && left < 0.14f && std::abs(v - 0.5f) < 0.16f - left)
      return UiPalette::danger;
    if (right > -0.02f && right < 0.14f && std::abs(v - 0.5f) < 0.16f - right)
      return UiPalette::danger;
    return Clear();
  });
}

SpritePtr CrossIcon() {
  return Paint("blockpuzzle/icon/cross", [](float u, float v) {
    const bool across = std::abs(v - 0.5f) < 0.11f && u > 0.1f && u < 0.9f;
    const bool down = std::abs(u - 0.5f) < 0.11f && v > 0.1f && v < 0.9f;
    // Tested before the bars so the disc lies over their crossing; its radius of 0.16 exceeds
    // their half-width of 0.11, so it stands out.
    if (std::hypot(u - 0.5f, v - 0.5f) < 0.16f) return UiPalette::warning;
    if (across || down) return UiPalette::purple;
    return Clear();
  });
}

SpritePtr DoubleCoinIcon() {
  return Paint("blockpuzzle/icon/double", [](float u, float v) {
    const float back = std::hypot(u - 0.62f, v - 0.4f), front = std::hypot(u - 0.4f, v - 0.6f);
    // The front coin is tested first, so it covers the back one where they overlap. Each has a
    // darker rim from 0.22 to 0.3.
    if (front < 0.3f) return front < 0.22f ? UiPalette::warning : Rgb(0xE0A526);
    if (back < 0.3f) return back < 0.22f ? Rgb(0xFFD970) : Rgb(0xE0A526);
    return Clear();
  });
}

struct ItemLook {
  ShopItemType type;
  const char* name;
  const char* button;  // in-game button template
  const char* drag;    // drag icon template, empty for the double-coin item
  const char* area;    // area template
};

// The order of the rows is the order of the catalogue. The double-coin item uses empty strings and
// not null, because RegisterItemTemplates reads the first character of `drag`.
constexpr ItemLook kItems[] = {
    {ShopItemType::ShopItemBomb, "Bomb", "blockpuzzle/item/bomb", "blockpuzzle/drag/bomb",
     "blockpuzzle/area/bomb"},
    {ShopItemType::ShopItemHorizontalExp, "Row blast", "blockpuzzle/item/row",
     "blockpuzzle/drag/row", "blockpuzzle/area/row"},
    {ShopItemType::ShopItemDestroyCrossLine, "Cross blast", "blockpuzzle/item/cross",
     "blockpuzzle/drag/cross", "blockpuzzle/area/cross"},
    {ShopItemType::ShopItemDoubleCoin, "Double coins", "blockpuzzle/item/double", "", ""},
};

// The round button of the item bar: icon, owned count badge and cost under it.
std::unique_ptr<GameObject> BuildItemButton(const ItemLook& look) {
  auto root = GameObject::New(look.name);
  auto* rect = root->AddComponent<RectTransform>();
  rect->sizeDelta = {200, 200};
  Image* face = UiStyle::AddImage(root.get(), "Face", {190, 190}, UiPalette::surface,
                                  UiStyle::RoundedSprite(60));
  Image* icon =
      UiStyle::AddImage(root.get(), "Icon", {110, 110}, Color::White(), ItemIcon(look.type));
  icon->raycastTarget = false;
  Place(icon, {0, 22});
  GameObject* badge =
      UiStyle::AddImage(root.get(), "Badge", {74, 74}, UiPalette::danger, Sprites::Circle(74))
          ->gameObject();
  badge->GetComponent<Image>()->raycastTarget = false;
  Place(badge, {68, 68});
  Label* amount = AddText(badge, "0", 40, UiPalette::textOnColor, {0, 0}, {74, 60}, true);
  Label* cost = AddText(root.get(), "0", 32, UiPalette::text, {16, -60}, {140, 44}, true);
  AddCoinIcon(root.get(), {-58, -60}, 34);
  UIIngameItemHelperBase* item = nullptr;
  // Double coins is used by a tap and shows its remaining time, so it gets a Button and a time
  // label. The other items are dragged onto the board and need the name of their drag template
  // instead.
  if (look.type == ShopItemType::ShopItemDoubleCoin) {
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = face;
    auto* doubleCoin = root->AddComponent<UIIngameItemDoubleCoin>();
    doubleCoin->buttonUseItem = button;
    doubleCoin->textTime =
        AddText(root.get(), "02:00", 34, UiPalette::success, {0, -60}, {180, 44}, true);
    item = doubleCoin;
  } else {
    auto* drag = root->AddComponent<UIIngameItemHelperDragable>();
    drag->itemDragTemplate = look.drag;
    item = drag;
  }
  // Set through the base class, so both kinds of item get their type and labels in one place.
  item->itemType = look.type;
  item->textAmount = amount;
  item->textCost = cost;
  return root;
}

std::unique_ptr<GameObject> BuildDragIcon(const ItemLook& look) {
  auto root = GameObject::New("ItemDrag");
  root->AddComponent<RectTransform>()->sizeDelta = {180, 180};
  Image* image = root->AddComponent<Image>();
  image->sprite = ItemIcon(look.type);
  // The icon follows the pointer, so it must not block what lies beneath it.
  image->raycastTarget = false;
  root->AddComponent<ItemDragDestroyArea>()->itemAreaTemplate = look.area;
  return root;
}

// The last branch takes each type other than the bomb and the row blast. Double coins never gets
// here, because no area template is registered for it.
std::unique_ptr<GameObject> BuildArea(ShopItemType type) {
  auto root = GameObject::New("ItemArea");
  if (type == ShopItemType::ShopItemBomb) {
    auto* area = root->AddComponent<ItemDestroyArea>();
    // Three nodes across: the centre node and its eight neighbours.
    area->areaSize = {BlockTemplates::kPitch * 2, BlockTemplates::kPitch * 2};
  } else if (type == ShopItemType::ShopItemHorizontalExp) {
    root->AddComponent<ItemDestroyRow>();
  } else {
    root->AddComponent<ItemDestroyCrossLine>();
  }
  return root;
}

}  // namespace

SpritePtr ItemIcon(ShopItemType type) {
  // There is no default case, so a compiler can warn when a new type is not handled. None yields a
  // null sprite, which callers must not dereference.
  switch (type) {
    case ShopItemType::ShopItemBomb:
      return BombIcon();
    case ShopItemType::ShopItemHorizontalExp:
      return RowIcon();
    case ShopItemType::ShopItemDestroyCrossLine:
      return CrossIcon();
    case ShopItemType::ShopItemDoubleCoin:
      return DoubleCoinIcon();
    case ShopItemType::None:
      break;
  }
  return nullptr;
}

ShopItemDataGroup ItemCatalogue() {
  ShopItemDataGroup group;
  for (const ItemLook& look : kItems) {
    ShopItemData data;
    data.icon = ItemIcon(look.type);
    // This name has to match the one RegisterItemTemplates uses, since the item row makes its
    // buttons from it; both read it from kItems.
    data.ItemUIIngame = look.button;
    data.name = look.name;
    group.emplace_back(look.type, data);
  }
  return group;
}

void PaintItemIconsAhead() {
  // ItemIcon sets up the deferred sprite first, and its name is then requested for painting. The
  // result is used unchecked, which holds because each type in kItems has an icon.
  for (const ItemLook& look : kItems) PaintAhead::Request(ItemIcon(look.type)->name);
}

void RegisterItemTemplates() {
  for (const ItemLook& look : kItems) {
    Templates::Register(look.button, [look] { return BuildItemButton(look); });
    // True when the string is not empty. The three dragged items get a drag icon and an area,
    // while double coins gets its button alone.
    if (*look.drag) {
      Templates::Register(look.drag, [look] { return BuildDragIcon(look); });
      Templates::Register(look.area, [look] { return BuildArea(look.type); });
    }
  }
}

}  // namespace blockpuzzle_layout
