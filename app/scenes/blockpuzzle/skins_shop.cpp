// The skins shop: a buy tab and a use tab over a grid of skin entries.

#include "app/scenes/blockpuzzle/layout.h"
#include "core/dialog_view.h"
#include "economy/economy_views.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/wheel_offered.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// Shared by the entry's root, its backing and the grid's steps. Three columns with gaps of 20 take
// 3 * 240 + 2 * 20 = 760 units of the 840 wide panel.
constexpr Vec2 kEntrySize{240, 300};
// The grid's `column - 1` centres exactly three columns, so another count needs that offset
// changed as well.
constexpr int kColumns = 3;

// Lays the entries out in rows of three from the top.
class SkinGrid : public Component {
 protected:
  // Runs on each late update, so the grid closes up by itself when entries are added or removed.
  void LateUpdate() override {
    const auto& children = gameObject()->children();
    const float gapX = kEntrySize.x + 20, gapY = kEntrySize.y + 20;
    for (size_t i = 0; i < children.size(); ++i) {
      const int column = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      if (auto* rect = children[i]->GetComponent<RectTransform>()) {
        // Index 4 gives column 1, row 1, and so {0, 330 - 320} = {0, 10}; index 0 lands at {-260,
        // 330}. The first row's top edge is at 330 + 150 = 480, just inside the panel's half
        // height of 490.
        rect->anchoredPosition = {(column - 1) * gapX, 330 - row * gapY};
      }
    }
  }
};

// Builds what both kinds of entry share: the sized root, the backing and the picture. The root is
// returned released, so the caller owns it and must wrap it at once, as both builders do.
// `preview` is an output, pointing at an image the root owns.
GameObject* NewEntry(const std::string& name, Image*& preview) {
  auto* root = GameObject::New(name).release();
  root->AddComponent<RectTransform>()->sizeDelta = kEntrySize;
  UiStyle::AddImage(root, "Back", kEntrySize, UiPalette::surfaceAlt, UiStyle::RoundedSprite(30))
      ->raycastTarget = false;
  preview = UiStyle::AddImage(root, "Face", {140, 140}, Color::White());
  preview->preserveAspect = true;
  preview->raycastTarget = false;
  Place(preview, {0, 60});
  return root;
}

std::unique_ptr<GameObject> BuildBuyEntry() {
  Image* preview = nullptr;
  std::unique_ptr<GameObject> root(NewEntry("SkinBuyEntry", preview));
  auto* entry = root->AddComponent<BlockPuzzle_ShopItemUI>();
  entry->imageIcon = preview;
  // Buy, Video and Spin share the same place and size, so they cover one another while more than
  // one is active. This builder hides none of them; the entry component gets a pointer to each.
  Button* buy = AddButton(root.get(), "Buy", "", {210, 90}, UiPalette::success, {0, -90});
  AddCoinIcon(buy->gameObject(), {-65, 0}, 48);
  entry->textMoneyBuy =
      AddText(buy->gameObject(), "0", 38, UiPalette::textOnColor, {25, 0}, {150, 56}, true);
  entry->buttonBuy = buy;
  Bind(buy, entry, &BlockPuzzle_ShopItemUI::OnClickBuy);
  Button* ads = AddButton(root.get(), "RewardAds", "Video", {210, 90}, UiPalette::accent, {0, -90});
  entry->buttonRewardAds = ads;
  Bind(ads, entry, &BlockPuzzle_ShopItemUI::OnClickRewardAds);
  Button* wheel =
      AddButton(root.get(), "LuckySpin", "Spin", {210, 90}, UiPalette::purple, {0, -90});
  wheel->AddOnClick([] { MenuLuckyWheel::Show(); });
  wheel->gameObject()->AddComponent<WheelOffered>();
  entry->buttonOpenLuckySpin = wheel;
  return root;
}

// The random choice's preview: four small faces in a square with a "?".
SpritePtr RandomIcon() {
  const std::string name = "blockpuzzle/icon/random";
  // The picture is kept under its name, so the pixels are painted only when no sprite of that name
  // exists yet.
  if (Sprites::Has(name)) return Sprites::Get(name);
  constexpr int n = 120;
  // Four bytes a pixel, all zero at first, so whatever the loop skips stays fully transparent.
  std::vector<unsigned char> px(n * n * 4, 0);
  const Color colors[4] = {UiPalette::primary, UiPalette::danger, UiPalette::success,
                           UiPalette::warning};
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Splits the pixel into its quarter (qx, qy) and its place within that 60 pixel quarter (lx,
      // ly). Pixel x = 70, y = 20 gives quarter (1, 0) and place (10, 20).
      const int qx = x / (n / 2), qy = y / (n / 2);
      const int lx = x % (n / 2), ly = y % (n / 2);
      // Leaves a clear margin around each quarter: only places 4 to 56 are filled, which makes a
      // square of 53 pixels.
      if (lx < 4 || ly < 4 || lx > n / 2 - 4 || ly > n / 2 - 4) continue;
      // Quarters are numbered row by row, so quarter (1, 0) takes colour 1, danger, and (0, 1)
      // takes colour 2, success.
      const Color c = colors[qy * 2 + qx];
      const size_t i = static_cast<size_t>((y * n + x) * 4);
      // Colour channels run from 0 to 1 and are scaled to bytes, with the fraction cut off.
      px[i] = static_cast<unsigned char>(c.r * 255);
      px[i + 1] = static_cast<unsigned char>(c.g * 255);
      px[i + 2] = static_cast<unsigned char>(c.b * 255);
      px[i + 3] = 255;
    }
  }
  return Sprites::FromPixels(name, n, n, px.data());
}

std::unique_ptr<GameObject> BuildUseEntry() {
  Image* preview = nullptr;
  std::unique_ptr<GameObject> root(NewEntry("SkinUseEntry", preview));
  auto* entry = root->AddComponent<BlockPuzzle_ItemUIFaceChoose>();
  entry->imagePreview = preview;
  entry->blockRandomIcon = RandomIcon();
  Button* choose = AddButton(root.get(), "Choose", "Use", {210, 90}, UiPalette::primary, {0, -90});
  entry->buttonChoose = choose;
  Bind(choose, entry, &BlockPuzzle_ItemUIFaceChoose::OnClickChoose);
  // Lies at the same spot as the Use button, and the entry gets both, so it can show one in place
  // of the other.
  entry->textInUse =
      AddText(root.get(), "In use", 40, UiPalette::success, {0, -90}, {210, 60}, true);
  return root;
}

std::unique_ptr<GameObject> BuildMenuShopItem() {
  std::unique_ptr<GameObject> root;
  // a little larger than the pre-game shop's card (900 x 1560), which it opens over: that
  // card, shadow and all, stays hidden behind this one
  GameObject* card = NewDialogView(root, "BlockPuzzleSkins", {940, 1600});
  auto* menu = root->AddComponent<BlockPuzzle_MenuShopItem>();
  menu->DestroyWhenClosed = false;
  menu->uiItemShop = kSkinBuyEntry;
  menu->uiItemChoose = kSkinUseEntry;
  AddText(card, "Block skins", UiStyle::kHeadingSize, UiPalette::text, {0, 700}, {800, 100}, true);
  EconomyViews::AddBalance(card, {0, 605}, {320, 100});
  Button* buy = AddButton(card, "TabBuy", "Shop", {380, 120}, UiPalette::accent, {-200, 470});
  Button* use = AddButton(card, "TabUse", "My skins", {380, 120}, UiPalette::primary, {200, 470});
  menu->buttonOpenPanelBuy = buy;
  menu->buttonOpenPanelUse = use;
  Bind(buy, menu, &BlockPuzzle_MenuShopItem::OnClickPanelBuy);
  Bind(use, menu, &BlockPuzzle_MenuShopItem::OnClickPanelUse);
  GameObject* panel = UiStyle::AddUiObject(card, "PanelItems", {840, 980});
  // Spans 370 down to -610, below the tabs, which end at 410, and above Back, which starts at
  // -640.
  Place(panel, {0, -120});
  panel->AddComponent<SkinGrid>();
  menu->panelItems = panel;
  // A child of the card and not of the panel, because SkinGrid would place it as if it were a skin
  // entry.
  Label* empty = AddText(card, "Nothing here yet", UiStyle::kBodySize, UiPalette::textMuted, {0, 0},
                         {800, 80});
  menu->iconEmpty = empty->gameObject();
  // 40 units above the card's edge, clear of the grid
  Button* back = AddButton(card, "Back", "Back", {400, 120}, UiPalette::textMuted, {0, -700});
  back->AddOnClick([] { BlockPuzzle_MenuShopItem::Close(); });
  return root;
}

}  // namespace

void RegisterSkinsShop() {
  // The menu holds the two entry templates by name only, so these names must match the ones it is
  // given in its builder.
  Templates::Register(kSkinBuyEntry, BuildBuyEntry);
  Templates::Register(kSkinUseEntry, BuildUseEntry);
  Templates::Register(kMenuShopItem, BuildMenuShopItem);
}

}  // namespace blockpuzzle_layout
