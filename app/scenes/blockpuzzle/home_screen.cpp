// The block puzzle's home screen: Play, the skins shop, rating, the sound switch, more games
// and the way back to the hub.

#include "app/hub/popup_game_list.h"
#include "app/scenes/blockpuzzle/layout.h"
#include "app/scenes/game_art.h"
#include "app/scenes/icons.h"
#include "app/scenes/scene_kit.h"
#include "core/dialog_ahead.h"
#include "core/dialog_view.h"
#include "core/views/status_ui.h"
#include "economy/economy_views.h"
#include "games/blockpuzzle/menu_home.h"
#include "games/blockpuzzle/menu_shop_item.h"
#include "platform/engine/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/keep_clear.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_entry.h"

using namespace SGameBlockPuzzle;

namespace blockpuzzle_layout {

namespace {

// A round sound switch showing the stored state.
StatusUI* AddSoundSwitch(GameObject* parent, Vec2 at) {
  // The two icon names used below must be registered before they are looked up.
  icons::Register();
  Button* button = AddButton(parent, "Sound", "", {130, 130}, UiPalette::primary, at);
  Image* icon = UiStyle::AddImage(button->gameObject(), "Icon", {80, 80}, Color::White(),
                                  Sprites::Get(icons::kSoundOn));
  // Keeps the picture from catching presses meant for the button around it.
  icon->raycastTarget = false;
  button->gameObject()->AddComponent<KeepClear>();
  // Sits on the same object as the Button, so callers get the StatusUI back and find the button
  // with GetComponent. It changes the sprite of `icon`, which starts with the sound-on picture
  // until the stored state is applied.
  auto* status = button->gameObject()->AddComponent<StatusUI>();
  status->enableSprite = Sprites::Get(icons::kSoundOn);
  status->disableSprite = Sprites::Get(icons::kSoundOff);
  status->imageSprite = icon;
  return status;
}

// Children are drawn in the order they are added, so the two backgrounds come first and the
// controls after them. Buttons that act on the game are bound to the menu component; those that
// merely open another dialog use small lambdas that need no pointer to it.
std::unique_ptr<GameObject> BuildMenuHome() {
  auto root = UiStyle::NewCanvas("BlockPuzzleHome", 20);
  GameObject* view = root.get();
  root->AddComponent<CanvasGroup>();
  Image* lower = UiStyle::AddImage(view, "Background", {}, UiPalette::background);
  lower->GetComponent<RectTransform>()->Stretch();
  Image* upper = UiStyle::AddImage(view, "BackgroundTop", {}, UiPalette::backgroundAlt);
  // Anchored to the top 28 percent of the view, about 538 units of 1920. The zero sizeDelta makes
  // the band match its anchors exactly, so it follows the view's size.
  upper->GetComponent<RectTransform>()->SetAnchors({0, 0.72f}, {1, 1});
  upper->GetComponent<RectTransform>()->sizeDelta = {0, 0};
  upper->raycastTarget = false;
  auto* menu = root->AddComponent<BlockPuzzle_MenuHome>();
  // Set on the dialogs of this file alike: closing them is not meant to destroy them, so their
  // state has to be brought up to date when they are shown again.
  menu->DestroyWhenClosed = false;
  AddText(view, "Block Puzzle", UiStyle::kTitleSize, UiPalette::text, {0, 700}, {1000, 140}, true);
  GameObject* picture = UiStyle::AddUiObject(view, "Art", {480, 480});
  Place(picture, {0, 330});
  // The art gets the same 480 as its holder; change both together to keep it centred and in scale.
  game_art::AddBlockPuzzleArt(picture, 480);
  // the hub's top-bar places: centres 110 units in from the view's edges
  EconomyViews::AddBalance(view, {320, 850}, {320, 110});
  menu->buttonSound = AddSoundSwitch(view, {-430, 850});
  // The helper returns the StatusUI, so the Button is fetched from the same object to bind the
  // click. The click goes to the menu, and the switch itself only shows the result.
  Button* sound = menu->buttonSound->GetComponent<Button>();
  Bind(sound, menu, &BlockPuzzle_MenuHome::OnClickButtonSound);

  Button* play = AddButton(view, "Play", "Play", {620, 160}, UiPalette::success, {0, -60});
  Bind(play, menu, &BlockPuzzle_MenuHome::OnClickButtonPlay);
  Button* skins = AddButton(view, "Skins", "Skins", {300, 130}, UiPalette::purple, {-160, -250});
  skins->AddOnClick([] { BlockPuzzle_MenuShopItem::Show(); });
  Button* rate = AddButton(view, "Rate", "Rate", {300, 130}, UiPalette::warning, {160, -250});
  Bind(rate, menu, &BlockPuzzle_MenuHome::OnClickButtonRate);
  Button* more =
      AddButton(view, "OtherPuzzles", "Other puzzles", {620, 130}, UiPalette::primary, {0, -420});
  more->AddOnClick([] { PopupGameList::Show(); });
  more->gameObject()->AddComponent<DialogOffered<PopupGameList>>();
  // The button back to the hub doubles as the back action, so both leave for the same scene.
  menu->backButton = scene_kit::AddSceneButton(view, "Back to hub", {0, -590}, {620, 130},
                                               UiPalette::accent, GameScenes::Scene_StartGame);
  // Added last, so it lies over the rest of the screen.
  PromotionEntry::Add(view);
  return root;
}

// A dialog card over the running game. Its buttons all go to MenuPause, which decides what
// resuming, restarting or going home involves.
std::unique_ptr<GameObject> BuildMenuPause() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "BlockPuzzlePause", {760, 900});
  auto* menu = root->AddComponent<MenuPause>();
  menu->DestroyWhenClosed = false;
  AddText(card, "Paused", UiStyle::kHeadingSize, UiPalette::text, {0, 340}, {700, 100}, true);
  Button* resume = AddButton(card, "Resume", "Resume", {560, 140}, UiPalette::success, {0, 170});
  Bind(resume, menu, &MenuPause::OnClickResume);
  // Back does the same as Resume: it returns to the game and does not leave it.
  menu->backButton = resume;
  Bind(AddButton(card, "Restart", "Restart", {560, 140}, UiPalette::accent, {0, 10}), menu,
       &MenuPause::OnClickRestart);
  Bind(AddButton(card, "Home", "Home", {560, 140}, UiPalette::primary, {0, -150}), menu,
       &MenuPause::OnClickHome);
  // The same switch as on the home screen, built by the same helper, with its click bound to this
  // menu instead.
  menu->buttonSound = AddSoundSwitch(card, {0, -330});
  Bind(menu->buttonSound->GetComponent<Button>(), menu, &MenuPause::OnClickSound);
  return root;
}

}  // namespace

void RegisterHomeScreen() {
  Templates::Register(kMenuHome, BuildMenuHome);
}

// Kept apart from RegisterHomeScreen, so the pause menu can be registered without the home screen.
void RegisterPauseMenu() {
  Templates::Register(kMenuPause, BuildMenuPause);
}

}  // namespace blockpuzzle_layout
