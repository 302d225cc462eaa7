// The block-face shop with its buy and use rows.

#include "app/scenes/unblock/screens.h"
#include "core/views/status_ui.h"
#include "economy/coin_sprite.h"
#include "economy/economy_views.h"
#include "economy/wheel_offered.h"
#include "games/unblock/item_ui_face_choose.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/shop_item_ui.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// A face preview on a soft tile.
Image* AddFacePreview(GameObject* parent, Vec2 size, Vec2 at) {
  // Returns the inner face image and not the tile, since the face is what the row components keep
  // a reference to. Neither image takes taps.
  Image* tile =
      UiStyle::AddImage(parent, "Tile", size, UiPalette::surfaceAlt, UiStyle::RoundedSprite(28));
  tile->raycastTarget = false;
  Place(tile, at);
  // Both sides derive from the tile's width, giving a 2:1 box: a 200 wide tile gets a face of 156
  // by 78. The tile's height is not consulted, so a very flat tile would let the face stick out.
  Image* face = UiStyle::AddImage(tile->gameObject(), "Face", {size.x * 0.78f, size.x * 0.39f},
                                  Color::White());
  face->preserveAspect = true;
  face->raycastTarget = false;
  return face;
}

// The row object carries the component, and the visible parts hang on a panel of the same size.
// Icon and title start without content; the component holds the references needed to fill them.
std::unique_ptr<GameObject> BuildShopRow() {
  auto row = GameObject::New("ShopRow");
  row->AddComponent<RectTransform>()->sizeDelta = {960, 170};
  GameObject* card = UiStyle::AddPanel(row.get(), {960, 170});
  auto* item = row->AddComponent<UnBlock_ShopItemUI>();
  item->imageIcon = AddFacePreview(card, {200, 140}, {-360, 0});
  item->textTitle =
      AddText(card, "", UiStyle::kBodySize, UiPalette::text, {-40, 0}, {380, 90}, true);
  item->textTitle->alignment = TextAlignment::Left;
  // The caption is empty because the price and the coin take its place on the button.
  Button* buy = AddButton(card, "BuyCoins", "", {300, 120}, UiPalette::accent, {300, 0});
  // Price and coin are children of the button's pressedVisual and not of the button itself, so
  // they follow whatever is done to that object.
  GameObject* face = buy->pressedVisual.get();
  item->textMoneyBuy = AddText(face, "0", 52, UiPalette::textOnColor, {-30, 0}, {200, 90}, true);
  Image* coin =
      UiStyle::AddImage(face, "Coin", {70, 70}, Color::White(), Sprites::Get(CoinSprite::kName));
  coin->raycastTarget = false;
  Place(coin, {100, 0});
  item->buttonBuy = buy;
  // Buy, Watch and Wheel share one size and one spot, so they cover each other when shown
  // together. Nothing here picks one; the row component receives all three.
  item->buttonRewardAds =
      AddButton(card, "BuyVideo", "Watch", {300, 120}, UiPalette::success, {300, 0});
  item->buttonOpenLuckySpin =
      AddButton(card, "LuckySpin", "Wheel", {300, 120}, UiPalette::purple, {300, 0});
  item->buttonOpenLuckySpin->gameObject()->AddComponent<WheelOffered>();
  return row;
}

// Uses the shop row's size and the same places for preview, title and button, so the two kinds of
// row line up when the tabs are switched.
std::unique_ptr<GameObject> BuildChooseRow() {
  auto row = GameObject::New("ChooseRow");
  row->AddComponent<RectTransform>()->sizeDelta = {960, 170};
  GameObject* card = UiStyle::AddPanel(row.get(), {960, 170});
  auto* item = row->AddComponent<UnBlock_ItemUIFaceChoose>();
  item->imagePreview = AddFacePreview(card, {200, 140}, {-360, 0});
  // The question mark fills the same box as the face preview and is added after it, so it lies on
  // top. The component gets the label's object, which can be switched on and off as a whole.
  Label* dice = AddText(card, "?", 96, UiPalette::purple, {-360, 0}, {200, 140}, true);
  item->blockRandomIcon = dice->gameObject();
  item->textTitle =
      AddText(card, "", UiStyle::kBodySize, UiPalette::text, {-40, 0}, {380, 90}, true);
  item->textTitle->alignment = TextAlignment::Left;
  item->buttonChoose = AddButton(card, "Choose", "Use", {300, 120}, UiPalette::primary, {300, 0});
  // Takes the same spot as the Use button, so one of the two has to be hidden at a time.
  item->labelInUse =
      AddText(card, "In use", UiStyle::kBodySize, UiPalette::success, {300, 0}, {300, 90}, true)
          ->gameObject();
  return row;
}

std::unique_ptr<GameObject> BuildMenuShopItem() {
  auto root = NewScreen("UnblockMenuShopItem");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuShopItem>();
  // The position is left empty here and below wherever Pin follows, because Pin sets the anchor
  // and the position together.
  menu->buttonBack = AddLightButton(view, "Back", "\xE2\x80\xB9 Back", {260, 130}, {});
  Pin(menu->buttonBack.get(), {0, 1}, {180, -125});
  GameObject* corner = UiStyle::AddUiObject(view, "BalanceCorner", {380, 120});
  corner->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  corner->GetComponent<RectTransform>()->anchoredPosition = {-230, -125};
  EconomyViews::AddBalance(corner, {0, 0});
  Label* title =
      AddText(view, "Block Shop", UiStyle::kHeadingSize, UiPalette::text, {}, {600, 110}, true);
  Pin(title, {0.5f, 1}, {0, -290});

  auto* status = view->AddComponent<UIItemSelectStatus>();
  status->colorSelect = UiPalette::warning;
  Button* buy = AddButton(view, "TabBuy", "Buy", {400, 130}, Color::White(), {});
  Pin(buy, {0.5f, 1}, {-210, -470});  // below the header band, not across its edge
  Button* use = AddButton(view, "TabUse", "Use", {400, 130}, Color::White(), {});
  Pin(use, {0.5f, 1}, {210, -470});
  for (Button* tab : {buy, use}) {
    // The tabs are white, so their captions are set to the ink colour to stay readable.
    for (Label* label : tab->gameObject()->GetComponentsInChildren<Label>())
      label->color = UiPalette::text;
    // The order of the loop fixes the indices: 0 is the Buy tab and 1 is the Use tab.
    status->items.push_back(tab->targetGraphic);
  }
  menu->buttonOpenPanelBuy = buy;
  menu->buttonOpenPanelUse = use;
  menu->itemSelectStatus = status;

  GameObject* panel = UiStyle::AddUiObject(view, "PanelItems", {960, 1380});
  // The panel is 1380 high and placed by its centre, so half of that, 690, is added to the wanted
  // top edge at -580. The tabs end at -535, which leaves 45 units above the first row.
  Pin(panel->GetComponent<RectTransform>(), {0.5f, 1}, {0, -580 - 690});
  menu->panelItems = panel;
  menu->uiItemShop = kShopRow;
  menu->uiItemChoose = kChooseRow;
  // A row is 170 high, so this leaves 20 units between rows. Seven rows take 7 * 170 + 6 * 20 =
  // 1310 units and fit the panel's 1380.
  menu->rowPitch = 190;
  Label* empty = AddText(view, "You own every face!", UiStyle::kBodySize, UiPalette::textMuted, {},
                         {900, 100});
  Pin(empty, {0.5f, 1}, {0, -740});
  menu->iconEmpty = empty->gameObject();
  AddFade(view);
  return root;
}

}  // namespace unblock_scene
