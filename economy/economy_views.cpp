/*
 * Builds the shared money screens in code: the lucky wheel, the popups, the balance pill and the
 * floating change text. A builder makes a fresh tree, fills its card through the small helpers,
 * stores pointers to the widgets in the component that drives them, and hands the root to its
 * caller. Labels whose text depends on the moment are left empty for that component to fill.
 * RegisterTemplates ties the builders to template names, and DialogTemplates lists the dialogs
 * under the same names, so the two have to be changed together.
 */
#include "economy/economy_views.h"

#include <cmath>

#include "core/dialog_ahead.h"
#include "core/dialog_view.h"
#include "economy/change_money_amount_effect.h"
#include "economy/coin_sprite.h"
#include "economy/lucky_wheel_controller.h"
#include "economy/lucky_wheel_item_coin.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_free_coin.h"
#include "economy/popup_go_to_shop.h"
#include "economy/popup_not_enough_money.h"
#include "economy/popup_reward.h"
#include "economy/popup_splash_ads.h"
#include "economy/spin_ring_effect.h"
#include "economy/text_money.h"
#include "economy/wheel_art.h"
#include "platform/engine/templates.h"
#include "platform/render/cached_layer.h"
#include "platform/ui/animator.h"
#include "platform/ui/keep_clear.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace {

// Turns degrees into radians: slot angles are in degrees, while cos and sin take radians.
constexpr float kDegrees = 3.14159265f / 180;

// Positions in this code count from the parent's centre with y up, so titles have a positive y and
// buttons a negative one. The widget's object must already have a RectTransform, as the result is
// used unchecked.
void Place(Component* widget, Vec2 position) {
  widget->GetComponent<RectTransform>()->anchoredPosition = position;
}
void Place(GameObject* object, Vec2 position) {
  object->GetComponent<RectTransform>()->anchoredPosition = position;
}

// The box is 860 wide, the full width of the popup cards and 140 less than the wheel's card.
Label* AddTitle(GameObject* card, const std::string& text, float y) {
  Label* title = UiStyle::AddLabel(card, text, UiStyle::kHeadingSize, UiPalette::text, {860, 110});
  title->bold = true;
  Place(title, {0, y});
  return title;
}

// The sprite is fetched by name, so CoinSprite::Register has to run first; the builders that add a
// coin start with that call.
Image* AddCoin(GameObject* parent, const std::string& name, float size, Vec2 position) {
  Image* coin = UiStyle::AddImage(parent, name, {size, size}, Color::White(),
                                  Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  // The coin is only a picture: it must not catch clicks meant for what lies under it, such as the
  // paid spin button.
  coin->raycastTarget = false;
  Place(coin, position);
  return coin;
}

// A soft sun behind a reward's picture.
void AddGlow(GameObject* parent, Vec2 position, float size) {
  // Two see-through discs share one centre, the inner at 72% of the size: 420 gives 302. Where
  // both cover, the opacity is 1 - 0.82 * 0.78 = 0.36, against 0.18 at the rim, which makes the
  // light look soft. Add the glow before the picture, so that it lies behind.
  Image* outer =
      UiStyle::AddImage(parent, "Glow", {size, size}, Rgb(0xFFC53D, 0.18f), Sprites::Circle(256));
  outer->raycastTarget = false;
  Place(outer, position);
  Image* inner = UiStyle::AddImage(parent, "GlowInner", {size * 0.72f, size * 0.72f},
                                   Rgb(0xFFC53D, 0.22f), Sprites::Circle(256));
  inner->raycastTarget = false;
  Place(inner, position);
}

// A round close button with a cross at the card's top-right corner.
Button* AddCloseCross(GameObject* card, Vec2 cardSize) {
  Button* close = UiStyle::AddButton(card, "\xC3\x97", {120, 120}, UiPalette::textMuted);
  close->gameObject()->SetName("Close");
  // On the wheel's 1000 x 1580 card this gives {420, 710}; the 120-wide button then ends 20 short
  // of the top and right edges.
  Place(close, {cardSize.x / 2 - 80, cardSize.y / 2 - 80});
  return close;
}

std::unique_ptr<GameObject> BuildCoinWheel() {
  const std::vector<int>& values = EconomyViews::CoinWheelValues();
  // The slot count is the length of the list, so the index given to the callback stays within it.
  // The callback holds the list by reference, which works because the list is static and outlives
  // the call.
  return EconomyViews::BuildMenuLuckyWheel(
      static_cast<int>(values.size()), [&values](GameObject* slot, int index) -> LuckyWheelItem* {
        auto* item = slot->AddComponent<LuckyWheelItemCoin>();
        item->CoinValue = values[static_cast<size_t>(index)];
        return item;
      });
}

}  // namespace

const std::vector<int>& EconomyViews::CoinWheelValues() {
  // The order is the order of the slots, and the length sets how many there are. Small and large
  // prizes take turns, also where the last meets the first, so each large one lies between two
  // small ones. Keep that in mind when adding a value.
  static const std::vector<int> values = {100, 500, 250, 1000, 150, 2000,
                                          300, 750, 200, 5000, 400, 1500};
  return values;
}

// Builds the wheel dialog for a given set of slots. `addItem` puts a LuckyWheelItem on the slot it
// is given and returns it; this method then links the item to the slot's icon and amount label.
// The menu gets the items, buttons and cost label, and the controller gets the face to turn and
// the ring effect. Parts of the stage are added back to front: shadow, face, ring, hub, pointer.
std::unique_ptr<GameObject> EconomyViews::BuildMenuLuckyWheel(int slotCount,
                                                              const SlotFactory& addItem) {
  CoinSprite::Register();
  const Vec2 cardSize{1000, 1580};
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "MenuLuckyWheel", cardSize);
  auto* menu = root->AddComponent<MenuLuckyWheel>();
  // a spin ends in the prize popup: its pictures are made while the wheel is up
  root->AddComponent<DialogOffered<PopupReward>>();
  menu->defaultIconCoin = Sprites::Get(CoinSprite::kName);
  AddTitle(card, "Lucky Wheel", 680);
  Label* subtitle = UiStyle::AddLabel(card, "Spin to win a prize!", UiStyle::kSmallSize,
                                      UiPalette::textMuted, {860, 70});
  Place(subtitle, {0, 612});
  menu->buttonBack = AddCloseCross(card, cardSize);

  const float diameter = 860;
  const Vec2 centre{0, 60};
  GameObject* stage = UiStyle::AddUiObject(card, "Stage", {diameter, diameter});
  Place(stage, centre);
  Image* shadow = UiStyle::AddImage(stage, "Shadow", {diameter, diameter}, UiPalette::shadow,
                                    Sprites::Circle(256));
  // As large as the face and moved 16 down, the shadow shows only as a thin edge below the wheel.
  Place(shadow, {0, -16});
  shadow->raycastTarget = false;

  // The face picture and the slot angles below are both asked for with slotCount; they must use
  // the same number for the prizes to line up with the picture.
  Image* face = UiStyle::AddImage(stage, "Wheel", {diameter, diameter}, Color::White(),
                                  Sprites::Get(WheelArt::Face(slotCount)));
  face->raycastTarget = false;
  // the face and its slots turn as one picture, drawn once
  face->gameObject()->AddComponent<CachedLayer>()->round = true;
  auto* wheel = root->AddComponent<LuckyWheelController>();
  // Only the face is given to the controller. The slots are its children and turn with it, while
  // the shadow, hub and pointer are its siblings and stay still.
  wheel->wheelObject = face->gameObject();
  wheel->maxItems = slotCount;
  for (int i = 0; i < slotCount; ++i) {
    float angle = WheelArt::SlotAngle(i, slotCount);
    float radius = diameter * 0.33f;
    GameObject* slot =
        UiStyle::AddUiObject(face->gameObject(), "Slot" + std::to_string(i), {200, 250});
    // The angle counts from the right, and the radius is 860 * 0.33, about 284. A slot at 90
    // degrees lands at {0, 284}, straight above the centre, and needs no turn, hence the 90 taken
    // off below. One at 0 degrees lands at {284, 0} and is turned by -90.
    Place(slot, {radius * std::cos(angle * kDegrees), radius * std::sin(angle * kDegrees)});
    // the slot's up points away from the centre
    slot->transform().SetLocalEulerAngles({0, 0, angle - 90});
    Image* icon = UiStyle::AddImage(slot, "Icon", {84, 84}, Color::White());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // In the slot's own turned axes, y runs outwards: the icon's centre is about 336 from the
    // wheel's centre and the amount's about 264, so the amount reads on the inner side.
    Place(icon, {0, 52});
    Label* amount = UiStyle::AddLabel(slot, "", 38, UiPalette::textOnColor, {200, 70});
    amount->bold = true;
    amount->wrapping = false;
    Place(amount, {0, -20});
    // `addItem` may be empty or return null; the slot then stays without a prize and is not
    // listed. Positions in luckyWheelItems match slot numbers only when each slot gets an item.
    if (LuckyWheelItem* item = addItem ? addItem(slot, i) : nullptr) {
      item->iconImage = icon;
      item->textCoinAmount = amount;
      menu->luckyWheelItems.push_back(item);
    }
  }

  // the ring of lights runs with the spin and fades away when it slows down
  Image* ring = UiStyle::AddImage(stage, "Ring", {diameter * 1.04f, diameter * 1.04f},
                                  Color::White(), Sprites::Get(WheelArt::Ring()));
  ring->raycastTarget = false;
  ring->gameObject()->AddComponent<CachedLayer>()->round = true;
  auto* ringGroup = ring->gameObject()->AddComponent<CanvasGroup>();
  // The ring starts invisible, and the effect below is given this group to work on. At 1.04 of the
  // diameter, about 894, it covers the whole wheel, so it is also kept from catching clicks.
  ringGroup->alpha = 0;
  ringGroup->blocksRaycasts = false;
  auto* ringEffect = ring->gameObject()->AddComponent<SpinRingEffect>();
  ringEffect->ringCanvase = ringGroup;
  ringEffect->maxSpeed = 220;
  wheel->ringEffect = ringEffect;

  // Added after the ring, so it covers the middle of the wheel. The nested sizes 170, 130 and 96
  // leave borders of 20 and 17 units.
  Image* hub =
      UiStyle::AddImage(stage, "Hub", {170, 170}, UiPalette::surface, Sprites::Circle(256));
  hub->raycastTarget = false;
  Image* hubRim = UiStyle::AddImage(hub->gameObject(), "Rim", {130, 130}, UiPalette::warning,
                                    Sprites::Circle(256));
  hubRim->raycastTarget = false;
  AddCoin(hub->gameObject(), "Coin", 96, {0, 0});
  Image* pointer = UiStyle::AddImage(stage, "Pointer", {120, 150}, Color::White(),
                                     Sprites::Get(WheelArt::Pointer()));
  pointer->raycastTarget = false;
  // The pointer's centre is 440 above the stage's centre, 500 on the card. With half its height,
  // 75, the top reaches 575, just below the subtitle's box, which starts at 612 - 35 = 577.
  Place(pointer, {0, diameter / 2 + 10});

  const Vec2 buttonSize{640, UiStyle::kButtonHeight};
  Button* free = UiStyle::AddButton(card, "Free Spin", buttonSize, UiPalette::success);
  free->gameObject()->SetName("FreeSpin");
  Place(free, {0, -520});
  Label* freeNote =
      UiStyle::AddLabel(free->gameObject(), "watch a video", 34, UiPalette::textMuted, {600, 50});
  // The note is a child of the button, so it moves and hides along with it.
  Place(freeNote, {0, -112});
  freeNote->gameObject()->SetName("Note");
  menu->buttonFreeSpin = free;

  Button* paid = UiStyle::AddButton(card, "Spin", buttonSize, UiPalette::accent);
  paid->gameObject()->SetName("CoinSpin");
  // The same spot as the free button. Both are left active here, so which one shows has to be
  // settled after the build, through the two pointers the menu gets.
  Place(paid, {0, -520});
  // The cost and the coin go on the button's pressed visual, beside its own text, so the three act
  // as one when pressed. AddButton must have set pressedVisual, which is used without a check.
  GameObject* paidFace = paid->GetComponent<Button>()->pressedVisual.get();
  if (Label* spin = paidFace->GetComponentInChildren<Label>()) {
    spin->alignment = TextAlignment::Left;
    // Left-aligned and moved 40 to the right, the word leaves the right side of the face to the
    // cost and the coin.
    spin->GetComponent<RectTransform>()->anchoredPosition = {40, 0};
  }
  Label* cost =
      UiStyle::AddLabel(paidFace, "", UiStyle::kButtonTextSize, UiPalette::textOnColor, {280, 100});
  cost->bold = true;
  cost->wrapping = false;
  // Right-aligned, so the number ends at the same place beside the coin however many digits it
  // has.
  cost->alignment = TextAlignment::Right;
  Place(cost, {120, 0});
  AddCoin(paidFace, "Coin", 84, {280, 0});
  menu->textCost = cost;
  menu->buttonCoinSpin = paid;
  menu->luckyWheel = wheel;
  return root;
}

// One card serves both kinds of reward: the coin and the item picture share the spot at {0, 90}
// over the glow, and the popup gets pointers to both along with an empty text.
std::unique_ptr<GameObject> EconomyViews::BuildPopupReward() {
  CoinSprite::Register();
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupReward", {860, 940});
  auto* popup = root->AddComponent<PopupReward>();
  popup->DestroyWhenClosed = false;  // kept, so the wallet's congratulation can find it
  AddTitle(card, "Congratulations!", 370);
  AddGlow(card, {0, 90}, 420);
  popup->iconCoin = AddCoin(card, "IconCoin", 260, {0, 90});
  Image* item = UiStyle::AddImage(card, "IconItem", {300, 200}, Color::White());
  // Item sprites may have any shape: with the aspect kept, a square one shows at 200 x 200 in this
  // 300 x 200 box and is not stretched.
  item->preserveAspect = true;
  item->raycastTarget = false;
  Place(item, {0, 90});
  popup->iconItem = item;
  Label* text = UiStyle::AddLabel(card, "", UiStyle::kHeadingSize, UiPalette::text, {760, 110});
  text->bold = true;
  Place(text, {0, -190});
  popup->textItem = text;
  Button* claim =
      UiStyle::AddButton(card, "Claim", {420, UiStyle::kButtonHeight}, UiPalette::success);
  Place(claim, {0, -350});
  popup->buttonClaim = claim;
  return root;
}

std::unique_ptr<GameObject> EconomyViews::BuildPopupNotEnoughMoney() {
  CoinSprite::Register();
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupNotEnoughMoney", {860, 900});
  auto* popup = root->AddComponent<PopupNotEnoughMoney>();
  popup->DestroyWhenClosed = false;  // an unclaimed offer keeps its amount
  AddTitle(card, "Not enough coins", 350);
  Label* line = UiStyle::AddLabel(card, "Watch a short video to get", UiStyle::kBodySize,
                                  UiPalette::textMuted, {760, 90});
  Place(line, {0, 230});
  AddGlow(card, {0, 40}, 300);
  // This coin is fixed decoration, so its pointer is not kept, unlike in the popups that can also
  // show an item.
  AddCoin(card, "Coins", 200, {0, 40});
  Label* bonus = UiStyle::AddLabel(card, "", UiStyle::kHeadingSize, UiPalette::text, {760, 110});
  bonus->bold = true;
  Place(bonus, {0, -150});
  popup->textMoneyBonus = bonus;
  // wide enough that "No thanks" keeps a margin inside its button
  Button* cancel =
      UiStyle::AddButton(card, "No thanks", {370, UiStyle::kButtonHeight}, UiPalette::textMuted);
  // Two 370-wide buttons centred at -200 and 200 leave a gap of 30 between them and 45 to each
  // edge of the card; wider ones soon touch.
  Place(cancel, {-200, -320});
  Button* accept =
      UiStyle::AddButton(card, "Watch", {370, UiStyle::kButtonHeight}, UiPalette::success);
  Place(accept, {200, -320});
  popup->buttonCancel = cancel;
  popup->buttonAccept = accept;
  return root;
}

// Built like the reward popup, with the coin and the item picture on one spot and pointers to
// both, but with a second button to decline and with DestroyWhenClosed left at its default.
std::unique_ptr<GameObject> EconomyViews::BuildPopupFreeCoin() {
  CoinSprite::Register();
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupFreeCoin", {860, 900});
  auto* popup = root->AddComponent<PopupFreeCoin>();
  AddTitle(card, "Free gift", 350);
  Label* line = UiStyle::AddLabel(card, "Watch a short video to claim", UiStyle::kBodySize,
                                  UiPalette::textMuted, {760, 90});
  Place(line, {0, 240});
  AddGlow(card, {0, 50}, 300);
  popup->iconCoin = AddCoin(card, "IconCoin", 200, {0, 50});
  Image* item = UiStyle::AddImage(card, "IconItem", {280, 180}, Color::White());
  item->preserveAspect = true;
  item->raycastTarget = false;
  Place(item, {0, 50});
  popup->iconItem = item;
  Label* text = UiStyle::AddLabel(card, "", UiStyle::kHeadingSize, UiPalette::text, {760, 110});
  text->bold = true;
  Place(text, {0, -150});
  popup->labelInfor = text;
  Button* cancel =
      UiStyle::AddButton(card, "Later", {340, UiStyle::kButtonHeight}, UiPalette::textMuted);
  // At 340 wide and 190 from the centre, the buttons leave a gap of 40 between them and 70 to each
  // edge.
  Place(cancel, {-190, -320});
  Button* claim =
      UiStyle::AddButton(card, "Claim", {340, UiStyle::kButtonHeight}, UiPalette::success);
  Place(claim, {190, -320});
  popup->buttonCancel = cancel;
  popup->buttonClaim = claim;
  return root;
}

// The one dialog built here without a coin, which is why it does not register the coin sprite.
std::unique_ptr<GameObject> EconomyViews::BuildPopupGoToShop() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupGoToShop", {860, 640});
  auto* popup = root->AddComponent<PopupGoToShop>();
  AddTitle(card, "New looks!", 210);
  // The box is 200 high, against 90 for the short lines of the other popups, so this longer
  // sentence has room to wrap.
  Label* line = UiStyle::AddLabel(card, "Visit the shop to dress up your blocks.",
                                  UiStyle::kBodySize, UiPalette::text, {740, 200});
  Place(line, {0, 40});
  Button* cancel =
      UiStyle::AddButton(card, "Later", {340, UiStyle::kButtonHeight}, UiPalette::textMuted);
  Place(cancel, {-190, -200});
  Button* accept =
      UiStyle::AddButton(card, "Shop", {340, UiStyle::kButtonHeight}, UiPalette::primary);
  Place(accept, {190, -200});
  popup->buttonCancel = cancel;
  popup->buttonAccept = accept;
  return root;
}

std::unique_ptr<GameObject> EconomyViews::BuildPopupSplashAds() {
  CoinSprite::Register();
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupSplashAds", {860, 820});
  auto* popup = root->AddComponent<PopupSplashAds>();
  AddTitle(card, "Welcome gift", 310);
  AddGlow(card, {0, 70}, 320);
  AddCoin(card, "Coins", 220, {0, 70});
  Label* coins = UiStyle::AddLabel(card, "", UiStyle::kHeadingSize, UiPalette::text, {760, 110});
  coins->bold = true;
  Place(coins, {0, -140});
  popup->labelCoin = coins;
  Button* close =
      UiStyle::AddButton(card, "Collect", {420, UiStyle::kButtonHeight}, UiPalette::success);
  Place(close, {0, -290});
  // The "Collect" button is handed over as buttonClose: collecting the gift and closing the popup
  // are one press.
  popup->buttonClose = close;
  return root;
}

// Not a dialog, so it has no card. The label and the effect sit on the same object, so the
// effect's rise and its fade both act on the root.
std::unique_ptr<GameObject> EconomyViews::BuildChangeMoneyAmountEffect() {
  auto root = GameObject::New("ChangeMoneyAmountEffect");
  root->AddComponent<RectTransform>()->sizeDelta = {320, 80};
  Label* text = root->AddComponent<Label>();
  text->fontSize = UiStyle::kBodySize;
  text->bold = true;
  text->wrapping = false;
  text->color = UiPalette::accent;
  auto* effect = root->AddComponent<ChangeMoneyAmountEffect>();
  effect->text = text;
  return root;
}

// Adds the pill under `parent` and returns the component behind its number. Inner sizes and places
// follow from `size`, apart from a fixed margin of 24 on the right and the height of the effects'
// box.
TextMoney* EconomyViews::AddBalance(GameObject* parent, Vec2 position, Vec2 size) {
  CoinSprite::Register();
  GameObject* pill = UiStyle::AddPanel(parent, size);
  pill->SetName("Balance");
  pill->AddComponent<KeepClear>();  // ad panels leave the balance in sight
  Place(pill, position);
  float coinSize = size.y * 0.78f;
  AddCoin(pill, "Coin", coinSize, {-size.x / 2 + size.y * 0.55f, 0});
  // For a size of {400, 100} the coin is 78 wide, centred at -145, with its right edge at -106.
  // Taking 0.62 of its width instead of half leaves a gap of about 9, so the text starts near -97.
  float textLeft = -size.x / 2 + size.y * 0.55f + coinSize * 0.62f;
  Label* label = UiStyle::AddLabel(pill, "0", size.y * 0.46f, UiPalette::text,
                                   {size.x / 2 - textLeft - 24, size.y});
  label->bold = true;
  label->wrapping = false;
  label->alignment = TextAlignment::Left;
  label->gameObject()->SetName("TextMoney");
  // The box runs from textLeft to 24 short of the pill's right edge, and this is its middle: in
  // the same example it is about 273 wide and centred near 40.
  Place(label, {(textLeft + size.x / 2 - 24) / 2, 0});
  GameObject* effects = UiStyle::AddUiObject(pill, "Effects", {size.x, 80});
  // For a pill 100 high the centre is 90 up, so the 80-high box starts right at the pill's top
  // edge, and the change texts do not cover the balance.
  Place(effects, {0, size.y * 0.9f});
  auto* money = label->gameObject()->AddComponent<TextMoney>();
  money->textMesh = label;
  money->textEffectPosition = effects;
  // Given by name, so RegisterTemplates has to have run before a change is shown.
  money->changeAmountEffectTemplate = kChangeMoneyAmountEffect;
  return money;
}

// The wheel's name is tied to BuildCoinWheel, since BuildMenuLuckyWheel needs a slot count and a
// factory. The other builders take no arguments and are passed as they are.
void EconomyViews::RegisterTemplates() {
  CoinSprite::Register();
  Templates::Register(kMenuLuckyWheel, BuildCoinWheel);
  Templates::Register(kPopupReward, BuildPopupReward);
  Templates::Register(kPopupNotEnoughMoney, BuildPopupNotEnoughMoney);
  Templates::Register(kPopupFreeCoin, BuildPopupFreeCoin);
  Templates::Register(kPopupGoToShop, BuildPopupGoToShop);
  Templates::Register(kPopupSplashAds, BuildPopupSplashAds);
  Templates::Register(kChangeMoneyAmountEffect, BuildChangeMoneyAmountEffect);
}

// Pairs each dialog's type with its template name. The change text is registered but left out, as
// it is no dialog; a new dialog needs an entry both here and in RegisterTemplates.
std::vector<DialogTemplate> EconomyViews::DialogTemplates() {
  return {DialogTemplate::Of<MenuLuckyWheel>(kMenuLuckyWheel),
          DialogTemplate::Of<PopupReward>(kPopupReward),
          DialogTemplate::Of<PopupNotEnoughMoney>(kPopupNotEnoughMoney),
          DialogTemplate::Of<PopupFreeCoin>(kPopupFreeCoin),
          DialogTemplate::Of<PopupGoToShop>(kPopupGoToShop),
          DialogTemplate::Of<PopupSplashAds>(kPopupSplashAds)};
}
