// The unblock home screen with its free-gift box.

#include "analytics/button_rate.h"
#include "app/scenes/game_art.h"
#include "app/scenes/opens_on_copies.h"
#include "app/scenes/paint_art_ahead.h"
#include "app/scenes/unblock/screens.h"
#include "economy/button_lucky_wheel.h"
#include "economy/coin_sprite.h"
#include "economy/economy_views.h"
#include "games/unblock/button_shop.h"
#include "games/unblock/face_art.h"
#include "games/unblock/menu_home.h"
#include "platform/render/paint_ahead.h"
#include "promotion/promotion_entry.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

// The free-gift box: its button on the home screen and the gift panel over it.
void AddGiftBox(GameObject* view, UnBlock_MenuHome* menu) {
  // The button spans -320 to 100, which leaves 20 units before the Rate button that BuildMenuHome
  // puts beside it.
  menu->buttonGift =
      AddButton(view, "GiftBox", "Free Gift", {420, 150}, UiPalette::success, {-110, -720});
  GameObject* panel = UiStyle::AddUiObject(view, "GiftPanel", {1080, 1920});
  // The panel is stretched to its parent, so the dim covers the view at other aspect ratios than
  // 1080 by 1920 too.
  panel->GetComponent<RectTransform>()->Stretch();
  // The dim is added before the card, so the card is drawn over it.
  UiStyle::AddDim(panel);
  GameObject* card = UiStyle::AddPanel(panel, {860, 860});
  AddText(card, "Your gift", UiStyle::kHeadingSize, UiPalette::text, {0, 330}, {800, 110}, true);
  Label* line = UiStyle::AddLabel(card, "Watch a short video to claim", UiStyle::kBodySize,
                                  UiPalette::textMuted, {760, 90});
  Place(line, {0, 230});
  Image* coin = UiStyle::AddImage(card, "IconCoin", {200, 200}, Color::White(),
                                  Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  Place(coin, {0, 50});
  // Coin and item share one centre, for a gift is either the one or the other. The item image has
  // no sprite yet, while the coin's is set above; the menu gets both images.
  Image* item = UiStyle::AddImage(card, "IconItem", {280, 140}, Color::White());
  item->preserveAspect = true;
  item->raycastTarget = false;
  Place(item, {0, 50});
  menu->iconGiftCoin = coin;
  menu->iconGiftItem = item;
  menu->labelGift =
      AddText(card, "", UiStyle::kHeadingSize, UiPalette::text, {0, -140}, {760, 110}, true);
  menu->buttonGiftCancel =
      AddButton(card, "Later", "Later", {340, 150}, UiPalette::textMuted, {-190, -310});
  menu->buttonGiftClaim =
      AddButton(card, "Claim", "Claim", {340, 150}, UiPalette::success, {190, -310});
  menu->giftPanel = panel;
  // The panel starts hidden. The menu already holds it through giftPanel and can show it later.
  panel->SetActive(false);
}

// The menu component is created first, and the widgets it drives are assigned to its fields as
// they are made. The shop, wheel and rate buttons are not handed to the menu: each carries a
// component of its own.
std::unique_ptr<GameObject> BuildMenuHome() {
  auto root = NewScreen("UnblockMenuHome");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuHome>();
  view->AddComponent<OpensOnCopies>();
  menu->buttonHub = AddLightButton(view, "Hub", "\xE2\x80\xB9 Hub", {250, 130}, {});
  Pin(menu->buttonHub.get(), {0, 1}, {175, -125});
  GameObject* corner = UiStyle::AddUiObject(view, "BalanceCorner", {380, 120});
  // Anchored to the top right, across from the Hub button. The 380 wide corner centred 230 units
  // in keeps 40 from the edge.
  corner->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  corner->GetComponent<RectTransform>()->anchoredPosition = {-230, -125};
  EconomyViews::AddBalance(corner, {0, 0});
  Label* title = UiStyle::AddTitle(view, "Unblock");
  Pin(title, {0.5f, 1}, {0, -330});
  Label* line = UiStyle::AddLabel(view, "Slide the blocks, free the red one.", UiStyle::kBodySize,
                                  UiPalette::textMuted);
  Pin(line, {0.5f, 1}, {0, -440});

  GameObject* art = UiStyle::AddUiObject(view, "Art", {560, 560});
  Place(art, {0, 170});
  // The size passed must match the box above, as the drawing is told its size and not left to read
  // it. The hub's card uses the same function with 300.
  game_art::AddUnblockArt(art, 560);

  menu->buttonPlay = AddButton(view, "Play", "Play", {620, 180}, UiPalette::danger, {0, -300});
  // the faces painted ahead for the shop are not kept through the levels
  menu->buttonPlay->AddOnClick([] { PaintAhead::Drop(); });
  // Two buttons of 300 centred at -170 and 170 leave 40 units between them.
  Button* shop = AddButton(view, "Shop", "Blocks", {300, 150}, UiPalette::primary, {-170, -520});
  shop->gameObject()->AddComponent<UnBlock_ButtonShop>();
  Button* wheel = AddButton(view, "Wheel", "Wheel", {300, 150}, UiPalette::purple, {170, -520});
  wheel->gameObject()->AddComponent<ButtonLuckyWheel>();
  AddGiftBox(view, menu);
  // the store page at any time; the level-start prompt is the RateController's
  Button* rate = AddLightButton(view, "Rate", "Rate", {200, 150}, {220, -720});
  rate->gameObject()->AddComponent<ButtonRate>();
  PromotionEntry::Add(view);
  // the face shop shows a preview of every face
  view->AddComponent<PaintArtAhead>()->request = [] {
    // The loop runs when the component invokes the request, so it goes through the catalogue as it
    // is at that moment and new faces need no change here.
    for (const auto& [key, face] : UnBlock_FaceArt::Catalogue()) {
      // Requests are made by sprite name. A face whose Preview gives no sprite has no name to ask
      // for and is skipped.
      if (SpritePtr preview = face.Preview()) PaintAhead::Request(preview->name);
    }
  };
  return root;
}

}  // namespace unblock_scene
