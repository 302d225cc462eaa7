// The popups of a game's end: the out-of-moves notice, the revive offer, the game-over
// screen, and the "Go!" card at the start of play.

#include "app/scenes/blockpuzzle/layout.h"
#include "core/dialog_view.h"
#include "core/views/star_effect.h"
#include "games/blockpuzzle/button_buy_item.h"
#include "games/blockpuzzle/menu_game_over.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/blockpuzzle/popup_out_of_move.h"
#include "games/blockpuzzle/popup_revive.h"
#include "platform/engine/templates.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/style.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// Written as escaped UTF-8 bytes, so the glyph does not depend on the encoding of the source file.
constexpr const char* kStar = "\xE2\x98\x85";

// A notice with no button on its card: nothing built here binds a click, so closing it is left to
// the PopupOutOfMove component and the dialog itself.
std::unique_ptr<GameObject> BuildPopupOutOfMove() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzleOutOfMove", {800, 360});
  root->AddComponent<PopupOutOfMove>()->DestroyWhenClosed = false;
  AddText(card, "No more moves!", UiStyle::kHeadingSize, UiPalette::danger, {0, 40}, {760, 100},
          true);
  AddText(card, "None of the pieces fits", UiStyle::kSmallSize, UiPalette::textMuted, {0, -60},
          {760, 60});
  return root;
}

// Offers two ways to go on, a video or coins, next to a countdown. The popup gets pointers to the
// countdown text and all three buttons, so it can change them while it is open.
std::unique_ptr<GameObject> BuildPopupRevive() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzleRevive", {840, 900});
  auto* popup = root->AddComponent<PopupRevive>();
  popup->DestroyWhenClosed = false;
  AddText(card, "Continue?", UiStyle::kHeadingSize, UiPalette::text, {0, 340}, {800, 100}, true);
  AddText(card, "Clear the board and keep your score", UiStyle::kSmallSize, UiPalette::textMuted,
          {0, 260}, {800, 60});
  // Added before the countdown text at the same place, so the digits are drawn over the circle.
  GameObject* ring =
      UiStyle::AddImage(card, "Ring", {240, 240}, UiPalette::backgroundAlt, Sprites::Circle(240))
          ->gameObject();
  Place(ring, {0, 60});
  popup->textCountDown =
      AddText(card, "10", UiStyle::kTitleSize, UiPalette::primary, {0, 60}, {240, 140}, true);
  // Takes the same place and size as the coin button below. If both were active, the coin button
  // would cover this one, so just one of them should be shown at a time.
  Button* watch =
      AddButton(card, "WatchAds", "Revive (video)", {560, 140}, UiPalette::success, {0, -170});
  popup->buttonWatchAds = watch;
  Bind(watch, popup, &PopupRevive::OnClickWatchAds);
  // The caption is empty because the coin icon and the price are separate children, set side by
  // side on the button.
  Button* coins = AddButton(card, "BuyRevive", "", {560, 140}, UiPalette::accent, {0, -170});
  AddCoinIcon(coins->gameObject(), {-130, 0}, 70);
  // The purchase logic sits on the button's own object and takes the click itself, unlike the
  // other two buttons, whose clicks go to the popup. That is why buttonBuy holds this component
  // and not the Button.
  auto* buy = coins->gameObject()->AddComponent<ButtonBuyItem>();
  buy->textCost = AddText(coins->gameObject(), "6,500", UiStyle::kButtonTextSize,
                          UiPalette::textOnColor, {50, 0}, {300, 80}, true);
  Bind(coins, buy, &ButtonBuyItem::OnClickButtonBuy);
  popup->buttonBuy = buy;
  Button* cancel =
      AddButton(card, "Cancel", "No thanks", {400, 110}, UiPalette::textMuted, {0, -340});
  popup->buttonCancel = cancel;
  Bind(cancel, popup, &PopupRevive::OnClickCancel);
  return root;
}

// Lays out the final screen with placeholder texts and hands the menu the score, best score and
// coin labels, the stars and two of the buttons. Home and Shop only need their click handlers, so
// the menu gets no pointer to them.
std::unique_ptr<GameObject> BuildMenuGameOver() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzleGameOver", {880, 1280});
  auto* menu = root->AddComponent<MenuGameOver>();
  menu->DestroyWhenClosed = false;
  AddText(card, "Game over", UiStyle::kHeadingSize, UiPalette::text, {0, 540}, {800, 100}, true);
  GameObject* starHolder = UiStyle::AddUiObject(card, "Stars", {600, 200});
  Place(starHolder, {0, 380});
  auto* stars = starHolder->AddComponent<StarEffect>();
  for (int i = 0; i < 3; ++i) {
    // Spaces the stars 180 apart around the centre and lifts the middle one: {-180, 0}, {0, 20},
    // {180, 0}.
    const Vec2 spot{(i - 1) * 180.0f, i == 1 ? 20.0f : 0.0f};
    // The grey star is added first and so lies beneath the gold one. Only the gold stars join the
    // effect's list, so a hidden gold star leaves its grey outline in view.
    AddText(starHolder, kStar, 150, Rgb(0xDDE2EC), spot, {200, 200});
    Label* gold = AddText(starHolder, kStar, 150, UiPalette::warning, spot, {200, 200});
    stars->stars.push_back(gold->gameObject());
  }
  menu->starEffect = stars;
  menu->textScore =
      AddText(card, "Score: 0", UiStyle::kHeadingSize, UiPalette::text, {0, 200}, {800, 100}, true);
  menu->textBestScore =
      AddText(card, "Best: 0", UiStyle::kBodySize, UiPalette::textMuted, {0, 110}, {800, 80});
  // The amount and the coin icon are children of this panel, so their offsets count from its
  // centre and they move along with it.
  GameObject* coins = UiStyle::AddPanel(card, {440, 120}, UiPalette::surfaceAlt);
  Place(coins, {0, -10});
  menu->textCoinClaimed =
      AddText(coins, "+0", UiStyle::kHeadingSize, UiPalette::accent, {-40, 0}, {300, 100}, true);
  AddCoinIcon(coins, {150, 0}, 80);
  Button* doubleCoin = AddButton(card, "DoubleCoin", "Double coins (video)", {640, 130},
                                 UiPalette::accent, {0, -160});
  menu->buttonDoubleCoin = doubleCoin;
  Bind(doubleCoin, menu, &MenuGameOver::OnClickDoubleCoin);
  Button* replay = AddButton(card, "Replay", "Replay", {640, 150}, UiPalette::success, {0, -320});
  menu->buttonReplay = replay;
  Bind(replay, menu, &MenuGameOver::OnClickReplay);
  Bind(AddButton(card, "Home", "Home", {300, 120}, UiPalette::primary, {-170, -480}), menu,
       &MenuGameOver::OnClickHome);
  Bind(AddButton(card, "Shop", "Shop", {300, 120}, UiPalette::purple, {170, -480}), menu,
       &MenuGameOver::OnClickShop);
  return root;
}

// Uses a bare canvas instead of a dialog card, since the text just flashes over the board and asks
// for no answer.
std::unique_ptr<GameObject> BuildPopupStartGame() {
  auto root = UiStyle::NewCanvas("BlockPuzzleStartGame", 40);
  // Lets touches through to the board and holders while the card is still on screen.
  root->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  root->AddComponent<PopupStartGame>()->DestroyWhenClosed = false;
  Label* go = AddText(root.get(), "Go!", UiStyle::kTitleSize * 1.6f, UiPalette::success, {0, 160},
                      {800, 260}, true);
  (void)go;
  auto* animator = root->AddComponent<Animator>();
  // Runs on real time, so the card still plays when the game's time scale is zero.
  animator->SetUnscaledTime(true);
  // The state lasts 0.9 seconds; its name is the key by which it is played, so renaming it here
  // alone would stop the animation.
  animator->AddState("Show", 0.9f, AnimatorStates::PopIn(0.35f, 0.4f));
  return root;
}

}  // namespace

// The builders are stored under the names by which these popups are opened, so this has to run
// before the first of them is shown.
void RegisterGameFlowPopups() {
  Templates::Register(kPopupOutOfMove, BuildPopupOutOfMove);
  Templates::Register(kPopupRevive, BuildPopupRevive);
  Templates::Register(kMenuGameOver, BuildMenuGameOver);
  Templates::Register(kPopupStartGame, BuildPopupStartGame);
}

}  // namespace blockpuzzle_layout
