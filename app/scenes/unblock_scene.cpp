/*
 * Builds the unblock game's board, screens, popups and list rows in code and joins them to the
 * start scene. AddUnblockGame is the entry point: it registers the templates, creates the managers
 * on one object, sets the shop hook and adds the board, whose parts are stored in the game
 * manager. Each screen builder makes an object tree, stores its widgets in the fields of the
 * component that runs the screen, and returns ownership to the caller. DialogTemplates and
 * UseUnblockOffers then connect the registered names to a menu list, while rows and face items are
 * reached by name alone.
 */
#include "app/scenes/unblock_scene.h"

#include <string>

#include "app/scenes/game_art.h"
#include "core/dialog_view.h"
#include "core/views/star_effect.h"
#include "core/views/status_ui.h"
#include "economy/button_lucky_wheel.h"
#include "economy/coin_sprite.h"
#include "economy/economy_views.h"
#include "economy/menu_lucky_wheel.h"
#include "economy/popup_free_coin.h"
#include "economy/popup_free_gift.h"
#include "economy/popup_go_to_shop.h"
#include "games/unblock/block_face_controller.h"
#include "games/unblock/block_views.h"
#include "games/unblock/blockout.h"
#include "games/unblock/blocks_manager.h"
#include "games/unblock/button_auto_play.h"
#include "games/unblock/button_shop.h"
#include "games/unblock/face_art.h"
#include "games/unblock/game_events_handler.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/gift_defination_unblock.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/item_ui_face_choose.h"
#include "games/unblock/item_ui_face_game_play.h"
#include "games/unblock/item_ui_level_list.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/lucky_wheel_item_unblock.h"
#include "games/unblock/menu_choose_level.h"
#include "games/unblock/menu_end_game.h"
#include "games/unblock/menu_game_playing.h"
#include "games/unblock/menu_home.h"
#include "games/unblock/menu_shop_item.h"
#include "games/unblock/panel_choose_face_in_game.h"
#include "games/unblock/popup_replay_hint.h"
#include "games/unblock/popup_unlock_level.h"
#include "games/unblock/shop_item_ui.h"
#include "games/unblock/shop_items_manager.h"
#include "games/unblock/stars_group.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/style.h"

using namespace Game_UnblockSlide;

namespace unblock_scene {

namespace {

constexpr float kBoardSize = 4.8f;  // world units spanned by the cells
constexpr float kBoardRim = 0.16f;
constexpr Vec3 kBoardCentre{0, -0.3f, 0};
constexpr const char* kStar = "\xE2\x98\x85";  // a filled star
constexpr Color kStarGold = UiPalette::warning;
constexpr Color kStarEmpty = Rgb(0xDDE2EC);

// Takes over the sprite and returns the new object, so callers can store it in the manager or
// shift it. A higher order is drawn in front; the board's layers use -4 to -1.
GameObject* AddSprite(GameObject* parent, const std::string& name, SpritePtr sprite, int order,
                      Color color = Color::White()) {
  GameObject* object = GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  renderer->color = color;
  return object;
}

// The board in the world: the rim, the plate, one cell pattern per board size, the container
// and the builder.
void AddBoard(Scene& scene, UnBlock_GameManager* manager) {
  // root is kept as a plain pointer because play gives up ownership when the scene takes it at the
  // end.
  auto play = GameObject::New("UnblockGamePlay");
  GameObject* root = play.get();
  // The sky band behind the top bar (the world draws under every canvas, and the camera
  // clears to the cream below). The white sprite is 4 pixels, 0.04 units, wide.
  GameObject* sky = AddSprite(root, "Backdrop", Sprites::White(), -10, UiPalette::backgroundAlt);
  sky->transform().SetLocalPosition({0, 4.72f, 0});
  // 300 times the 0.04-unit sprite gives a band 12 units wide.
  sky->transform().SetLocalScale({300, 65, 1});

  GameObject* board = GameObject::Create("Board", root);
  board->transform().SetLocalPosition(kBoardCentre);
  // A second copy of the rim sprite, tinted and lowered by 0.08. Order -4 keeps it behind the rim
  // at -3, so just its lower edge shows.
  AddSprite(board, "BoardShadow", UnBlock_BlockViews::BoardRimSprite(kBoardSize, kBoardRim), -4,
            UiPalette::shadow)
      ->transform()
      .SetLocalPosition({0, -0.08f, 0});
  AddSprite(board, "BoardRim", UnBlock_BlockViews::BoardRimSprite(kBoardSize, kBoardRim), -3);
  AddSprite(board, "Roundsquare", UnBlock_BlockViews::BoardPlateSprite(kBoardSize), -2);
  // All three patterns lie on the same spot at the same order. The manager holds them separately,
  // one field for each board size.
  manager->boardX4 =
      AddSprite(board, "BoardX4", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 4), -1);
  manager->boardX5 =
      AddSprite(board, "BoardX5", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 5), -1);
  manager->boardX6 =
      AddSprite(board, "BoardX6", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 6), -1);
  // The returned pointer is dropped, so the name and the place under Board are the ways left to
  // find this container. Renaming it needs a check of the code that looks for it.
  GameObject::Create("gridContainerori", board);
  GameObject* builder = GameObject::Create("BlockOut", board);
  manager->BlockOut = builder->AddComponent<blockout>();
  manager->gamePlayComponents = root;
  // The board starts hidden. This has to happen before the move, since play is empty afterwards.
  play->SetActive(false);
  scene.Add(std::move(play));
}

// Sets the offset alone and leaves the anchors as they are, so the result depends on how the
// widget was anchored. The object must have a RectTransform, as the pointer is used unchecked.
void Place(Component* widget, Vec2 position) {
  widget->GetComponent<RectTransform>()->anchoredPosition = position;
}
void Place(GameObject* object, Vec2 position) {
  object->GetComponent<RectTransform>()->anchoredPosition = position;
}
// Pinned to a corner or edge (anchor in view fractions) at an offset.
void Pin(Component* widget, Vec2 anchor, Vec2 position) {
  // Giving both anchors the same point fixes the widget to that point and keeps its size. For
  // example, {0, 1} with {175, -125} means 175 right of and 125 below the top left corner.
  auto* rect = widget->GetComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->anchoredPosition = position;
}

// For text on one line, since wrapping is turned off. Longer sentences in this file call
// UiStyle::AddLabel directly and are positioned with Place or Pin.
Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold = false) {
  Label* label = UiStyle::AddLabel(parent, text, size, color, box);
  label->bold = bold;
  label->wrapping = false;
  Place(label, at);
  return label;
}

// name goes to the object and text to the caption; they differ for some buttons, such as "Shop"
// with the caption "Blocks".
Button* AddButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                  Color color, Vec2 at) {
  Button* button = UiStyle::AddButton(parent, text, size, color);
  button->gameObject()->SetName(name);
  Place(button, at);
  return button;
}

// A white button with ink text, for back and secondary actions.
Button* AddLightButton(GameObject* parent, const std::string& name, const std::string& text,
                       Vec2 size, Vec2 at) {
  // The loop recolours whatever labels the button contains, so it does not depend on how many
  // there are or where they sit.
  Button* button = AddButton(parent, name, text, size, UiPalette::surface, at);
  for (Label* label : button->gameObject()->GetComponentsInChildren<Label>()) {
    label->color = UiPalette::text;
  }
  return button;
}

// A full-view screen canvas with the two-tone background.
std::unique_ptr<GameObject> NewScreen(const std::string& name) {
  auto root = UiStyle::NewCanvas(name);
  // Having the group from the start means AddFade finds it and does not add a second one.
  root->AddComponent<CanvasGroup>();
  Image* lower = UiStyle::AddImage(root.get(), "Background", {}, UiPalette::background);
  lower->GetComponent<RectTransform>()->Stretch();
  Image* upper = UiStyle::AddImage(root.get(), "BackgroundTop", {}, UiPalette::backgroundAlt);
  auto* upperRect = upper->GetComponent<RectTransform>();
  // Anchors from 0.8 to 1 with no extra size cover the top fifth of the view at any height: 384
  // units when the view is 1920 tall.
  upperRect->SetAnchors({0, 0.8f}, {1, 1});
  upperRect->sizeDelta = {0, 0};
  upper->raycastTarget = false;
  return root;
}

// Gives a screen its show and hide fades. The CanvasGroup is ensured first, so the fade has a
// group to act on, and MenuTransition is added once both states exist.
void AddFade(GameObject* root) {
  if (!root->GetComponent<CanvasGroup>()) root->AddComponent<CanvasGroup>();
  auto* animator = root->AddComponent<Animator>();
  // The length is given twice, once for the state and once for the fade itself; change both
  // together or the two will end at different times.
  animator->AddState("Show", 0.18f, AnimatorStates::FadeIn(0.18f));
  animator->AddState("Hide", 0.12f, AnimatorStates::FadeOut(0.12f));
  root->AddComponent<MenuTransition>();
}

// Three stars side by side: grey places with the gold stars over them, returned in order.
std::vector<Handle<GameObject>> AddStars(GameObject* parent, float size, float gap, Vec2 at) {
  std::vector<Handle<GameObject>> stars;
  for (int i = 0; i < 3; ++i) {
    // (i - 1) centres the row on at. With size 70 and gap 84 the stars stand at -84, 0 and 84, and
    // the middle one is 8.4 higher.
    const Vec2 spot{at.x + (i - 1) * gap, at.y + (i == 1 ? size * 0.12f : 0)};
    AddText(parent, kStar, size, kStarEmpty, spot, {size * 1.3f, size * 1.3f});
    // The gold star follows the grey one at the same spot and covers it. Just the gold ones are
    // returned, so switching one off shows an empty place.
    Label* gold = AddText(parent, kStar, size, kStarGold, spot, {size * 1.3f, size * 1.3f});
    gold->gameObject()->SetName("Star" + std::to_string(i));
    stars.push_back(gold->gameObject());
  }
  return stars;
}

// The free-gift box: its button on the home screen and the gift panel over it.
void AddGiftBox(GameObject* view, UnBlock_MenuHome* menu) {
  // Fills the gift fields of the menu, which must already exist. The button belongs to the view,
  // while the other gift widgets lie inside a panel that opens over it.
  menu->buttonGift =
      AddButton(view, "GiftBox", "Free Gift", {640, 150}, UiPalette::success, {0, -720});
  GameObject* panel = UiStyle::AddUiObject(view, "GiftPanel", {1080, 1920});
  // Replaces the fixed size with the size of the view, so the dim reaches the edges on other
  // screen shapes.
  panel->GetComponent<RectTransform>()->Stretch();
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
  Image* item = UiStyle::AddImage(card, "IconItem", {280, 140}, Color::White());
  item->preserveAspect = true;
  item->raycastTarget = false;
  // The item picture shares its position with the coin, so the two are alternatives. The menu gets
  // both and the empty label to fill in.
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
  // The panel is hidden as a whole until a gift is shown, and its card, dim and buttons go with
  // it.
  panel->SetActive(false);
}

// The lucky wheel with the unblock prizes: coins, and every third slot a block face.
std::unique_ptr<GameObject> BuildUnblockWheel() {
  static const int coins[] = {100, 500, 250, 1000, 150, 2000, 300, 750};
  return EconomyViews::BuildMenuLuckyWheel(12, [](GameObject* slot, int index) -> LuckyWheelItem* {
    auto* item = slot->AddComponent<LuckyWheelItem_Unblock>();
    // Of the 12 slots, 1, 4, 7 and 10 leave a remainder of 1 and become block faces; the other
    // eight are coins.
    if (index % 3 == 1) {
      item->itemType = LuckyWheelItemType::BlockFace;
    } else {
      item->itemType = LuckyWheelItemType::Coin;
      item->CoinValue = coins[(index - index / 3) % 8];
    }
    return item;
  });
}

// The free-coin offer drawing the unblock gifts.
std::unique_ptr<GameObject> BuildUnblockFreeCoin() {
  std::unique_ptr<GameObject> root = EconomyViews::BuildPopupFreeCoin();
  auto* popup = root->GetComponent<PopupFreeCoin>();
  // The gift source is a component on the popup's own root, so it lives as long as the popup that
  // points to it.
  popup->defination = root->AddComponent<GiftDefination_Unblock>();
  return root;
}

// Builds the home screen: hub button, balance, title, art and the main buttons, with the gift box
// on top.
std::unique_ptr<GameObject> BuildMenuHome() {
  auto root = NewScreen("UnblockMenuHome");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuHome>();
  menu->buttonHub = AddLightButton(view, "Hub", "\xE2\x80\xB9 Hub", {250, 130}, {});
  Pin(menu->buttonHub.get(), {0, 1}, {175, -125});
  GameObject* corner = UiStyle::AddUiObject(view, "BalanceCorner", {380, 120});
  // Anchored to the top right corner, so the negative x moves the balance inwards from the edge.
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
  game_art::AddUnblockArt(art, 560);

  menu->buttonPlay = AddButton(view, "Play", "Play", {620, 180}, UiPalette::danger, {0, -300});
  Button* shop = AddButton(view, "Shop", "Blocks", {300, 150}, UiPalette::primary, {-170, -520});
  // The shop and wheel buttons bring their behaviour as a component of their own, so the menu has
  // no field for them.
  shop->gameObject()->AddComponent<UnBlock_ButtonShop>();
  Button* wheel = AddButton(view, "Wheel", "Wheel", {300, 150}, UiPalette::purple, {170, -520});
  wheel->gameObject()->AddComponent<ButtonLuckyWheel>();
  // Added last, so the gift panel comes after the other widgets and covers them when it opens.
  AddGiftBox(view, menu);
  return root;
}

// Builds one row for the level list with the given number of cells. The list component receives
// them from left to right, and that order is how it can match cells to levels.
std::unique_ptr<GameObject> BuildLevelRow(int cells) {
  auto row = GameObject::New("LevelRow");
  auto* rowRect = row->AddComponent<RectTransform>();
  rowRect->sizeDelta = {960, 230};
  auto* list = row->AddComponent<UnBlock_ItemUILevelList>();
  const float pitch = 240;
  for (int i = 0; i < cells; ++i) {
    GameObject* cell = UiStyle::AddUiObject(row.get(), "Level", {210, 210});
    // Centres the row around 0: four cells stand at -360, -120, 120 and 360. Dividing by 2.0f
    // matters, since whole-number division would turn 3 / 2 into 1 and shift the row. At 210 wide
    // and 240 apart, the four take 930 of the row's 960.
    Place(cell, {(i - (cells - 1) / 2.0f) * pitch, 0});
    Button* face = UiStyle::AddButton(cell, "", {210, 210}, UiPalette::surface);
    auto* item = cell->AddComponent<UnBlock_ItemUILevel>();
    // The cell's contents go on the button's pressed visual when it has one, so they stay with it
    // during a press; otherwise they go on the button object.
    GameObject* top = face->pressedVisual.get() ? face->pressedVisual.get() : face->gameObject();
    item->labelLevelNumber = AddText(top, "1", 76, UiPalette::text, {0, 22}, {200, 100}, true);
    for (int s = 0; s < 3; ++s) {
      const Vec2 spot{(s - 1) * 50.0f, -58};
      AddText(top, kStar, 46, kStarEmpty, spot, {60, 60});
      Label* gold = AddText(top, kStar, 46, kStarGold, spot, {60, 60});
      // Stored from left to right, so index 0 is the first star. The grey stars beneath are not
      // stored and stay visible.
      item->stars.push_back(gold->gameObject());
    }
    // the lock covers the cell; the tap still reaches the cell's button below it
    Image* lock =
        UiStyle::AddImage(top, "Lock", {210, 210}, Rgb(0xC9D0DE), UiStyle::RoundedSprite());
    lock->raycastTarget = false;
    // The padlock is drawn in layers, so the order counts. The shackle comes first, then a hole in
    // the cover's own colour that turns it into a ring, then the body, which hides the lower ends
    // of both.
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
    // Refers to the whole cover, so switching it off uncovers the number and the stars in one
    // step.
    item->lockStatusButton = lock->gameObject();
    // The handler captures a handle and not the raw pointer, so a tap does nothing if the item is
    // gone by then.
    Handle<UnBlock_ItemUILevel> self = item;
    face->AddOnClick([self] {
      if (UnBlock_ItemUILevel* it = self.get()) it->OnTap();
    });
    list->itemUILevels.push_back(item);
  }
  return row;
}

// Builds the level screen: a fixed header with a scrolling list below it that makes its rows
// through BuildLevelRow.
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
  // The list is 290 shorter than the view, and its centre moves down by half of that. The whole
  // gap therefore opens at the top, for the header, and the bottom edge stays on the view's edge:
  // 1630 units of list in a view 1920 tall.
  rect->sizeDelta = {0, -290};
  rect->anchoredPosition = {0, -145};
  auto* list = viewport->AddComponent<ScrollList>();
  const int cells = menu->cellsPerRow;
  // The cell count is copied, so the builder does not need the menu later. A change to cellsPerRow
  // after this point does not reach the list.
  list->rowBuilder = [cells] { return BuildLevelRow(cells); };
  // Must match the row height set in BuildLevelRow. With the spacing, a new row begins every 254
  // units.
  list->rowHeight = 230;
  list->spacing = 24;
  list->paddingTop = 40;
  list->paddingBottom = 60;
  menu->infinityScrollView = list;
  AddFade(view);
  return root;
}

std::unique_ptr<GameObject> BuildMenuGamePlaying() {
  // Uses a bare canvas and not NewScreen, because a background would cover the board, which is
  // drawn in the world under the canvases.
  auto root = UiStyle::NewCanvas("UnblockMenuGamePlaying");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuGamePlaying>();
  menu->buttonBack = AddLightButton(view, "Back", "\xE2\x80\xB9 Home", {270, 130}, {});
  Pin(menu->buttonBack.get(), {0, 1}, {185, -125});
  menu->textLevel =
      AddText(view, "Level 1", UiStyle::kHeadingSize, UiPalette::text, {}, {520, 110}, true);
  Pin(menu->textLevel.get(), {0.5f, 1}, {100, -125});

  GameObject* counter = UiStyle::AddPanel(view, {620, 250});
  // Pin expects a component, so the panel's RectTransform is passed to stand for the object. The
  // same is done for the button row and the face panel.
  Pin(counter->GetComponent<RectTransform>(), {0.5f, 1}, {0, -395});
  AddText(counter, "MOVES", UiStyle::kSmallSize, UiPalette::textMuted, {-150, 72}, {260, 60});
  menu->textMoveCount =
      AddText(counter, "0", UiStyle::kTitleSize, UiPalette::primary, {-150, -20}, {260, 120}, true);
  menu->textBestMove = AddText(counter, "Best: -/0", UiStyle::kSmallSize, UiPalette::textMuted,
                               {140, -60}, {320, 60});
  GameObject* starHolder = UiStyle::AddUiObject(counter, "Stars", {300, 120});
  Place(starHolder, {140, 30});
  auto* stars = starHolder->AddComponent<UnBlock_StarsGroup>();
  // The group gets the gold stars in order from the left and can show a rating by switching them.
  stars->stars = AddStars(starHolder, 70, 84, {0, 0});
  menu->starGroup = stars;

  GameObject* buttons = UiStyle::AddUiObject(view, "ButtonsIngame", {1000, 170});
  Pin(buttons->GetComponent<RectTransform>(), {0.5f, 0}, {0, 250});
  // Three buttons 300 wide and 320 apart leave gaps of 20 and take 940 of the row's 1000.
  menu->buttonRestart =
      AddButton(buttons, "Restart", "Restart", {300, 150}, UiPalette::accent, {-320, 0});
  menu->buttonHint = AddButton(buttons, "Hint", "Hint", {300, 150}, UiPalette::success, {0, 0});
  Button* autoPlay =
      AddButton(buttons, "AutoPlay", "Auto", {300, 150}, UiPalette::purple, {320, 0});
  autoPlay->gameObject()->AddComponent<UnBlock_ButtonAutoPlay>();
  // Keeps the row as one object, so the three buttons can be shown or hidden together.
  menu->buttonsIngame = buttons;
  GameObject* faces = UiStyle::AddUiObject(view, "PanelChooseFace", {1040, 130});
  Pin(faces->GetComponent<RectTransform>(), {0.5f, 0}, {0, 85});
  auto* panel = faces->AddComponent<UnBlock_PanelChooseFaceInGame>();
  panel->panelItems = faces;
  // The panel knows its items by template name, so RegisterTemplates must have run before it
  // creates them.
  panel->uiItemTemplate = kItemFaceGamePlay;
  // The select ring of an item is 136 wide, so a pitch of 142 leaves 6 between neighbouring rings.
  panel->itemPitch = 142;
  // Pinned at the same height as the button row and centred on it, so the two overlap whenever
  // both are active.
  menu->buttonStopHint =
      AddButton(view, "StopHint", "Stop hint", {480, 150}, UiPalette::danger, {});
  Pin(menu->buttonStopHint.get(), {0.5f, 0}, {0, 250});
  return root;
}

// Builds the end card: stars, move counts, coin bonus and three ways on. The texts are starting
// values for the menu component to replace.
std::unique_ptr<GameObject> BuildMenuEndGame() {
  std::unique_ptr<GameObject> root;
  // Fills root through the reference and returns the card, so the component below can be added to
  // root.
  GameObject* card = NewDialogView(root, "UnblockMenuEndGame", {880, 1100});
  auto* menu = root->AddComponent<UnBlock_MenuEndGame>();
  AddText(card, "Level complete!", UiStyle::kHeadingSize, UiPalette::text, {0, 420}, {820, 110},
          true);
  GameObject* starHolder = UiStyle::AddUiObject(card, "Stars", {600, 200});
  Place(starHolder, {0, 240});
  auto* effect = starHolder->AddComponent<StarEffect>();
  // The same star helper as on the play screen, here at size 150 with a gap of 190, which lifts
  // the middle star by 18. The effect receives the gold stars in order.
  effect->stars = AddStars(starHolder, 150, 190, {0, 0});
  menu->starEffect = effect;
  menu->labelMoveCount =
      AddText(card, "Move: 0", UiStyle::kBodySize, UiPalette::text, {0, 70}, {700, 80}, true);
  menu->labelBest =
      AddText(card, "Best: 0", UiStyle::kBodySize, UiPalette::textMuted, {0, -10}, {700, 80});
  GameObject* bonus = UiStyle::AddPanel(card, {420, 120}, UiPalette::surfaceAlt);
  Place(bonus, {0, -130});
  // The label is moved left by 40 and the coin right by 120 inside their own small panel, so the
  // pair moves as one when the panel is moved.
  menu->labelCoinBonus =
      AddText(bonus, "+0", UiStyle::kHeadingSize, UiPalette::accent, {-40, 0}, {260, 100}, true);
  Image* coin =
      UiStyle::AddImage(bonus, "Coin", {84, 84}, Color::White(), Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  Place(coin, {120, 0});
  // The object is called "Restart" although the player reads "Replay".
  menu->buttonRestart =
      AddButton(card, "Restart", "Replay", {360, 150}, UiPalette::accent, {-195, -300});
  menu->buttonNextLevel =
      AddButton(card, "Next", "Next", {360, 150}, UiPalette::success, {195, -300});
  menu->buttonBack = AddLightButton(card, "Home", "Home", {360, 120}, {0, -455});
  return root;
}

// Builds the popup for a locked level. The component sits on root and gets its two buttons through
// fields; what they do is not decided here.
std::unique_ptr<GameObject> BuildPopupUnlockLevel() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "UnblockPopupUnlockLevel", {860, 700});
  auto* popup = root->AddComponent<UnBlock_PopupUnlockLevel>();
  AddText(card, "Locked level", UiStyle::kHeadingSize, UiPalette::text, {0, 240}, {800, 110}, true);
  // Made with UiStyle::AddLabel because AddText turns wrapping off, and this sentence may need a
  // second line in its 720 units.
  Label* line = UiStyle::AddLabel(card, "Watch a short video to unlock this level now.",
                                  UiStyle::kBodySize, UiPalette::textMuted, {720, 200});
  Place(line, {0, 60});
  popup->buttonCancel =
      AddButton(card, "Cancel", "Cancel", {340, 150}, UiPalette::textMuted, {-190, -200});
  popup->buttonUnlock =
      AddButton(card, "Unlock", "Unlock", {340, 150}, UiPalette::success, {190, -200});
  return root;
}

// Builds the popup that offers another look at the solution or a try without it.
std::unique_ptr<GameObject> BuildPopupReplayHint() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "UnblockPopupReplayHint", {860, 640});
  auto* popup = root->AddComponent<UnBlock_PopupReplayHint>();
  AddText(card, "That's the way out!", UiStyle::kHeadingSize, UiPalette::text, {0, 210}, {800, 110},
          true);
  Label* line = UiStyle::AddLabel(card, "Watch it again, or try it yourself.", UiStyle::kBodySize,
                                  UiPalette::textMuted, {720, 140});
  Place(line, {0, 50});
  popup->buttonReplay =
      AddButton(card, "Replay", "Replay", {340, 150}, UiPalette::primary, {-190, -180});
  // "Stop" is the object's name; the caption is "Play", as the player goes on alone.
  popup->buttonStop = AddButton(card, "Stop", "Play", {340, 150}, UiPalette::success, {190, -180});
  return root;
}

// A face preview on a soft tile.
Image* AddFacePreview(GameObject* parent, Vec2 size, Vec2 at) {
  // The tile is a backdrop that stays internal. The caller gets the face image, whose sprite can
  // then be set for the item on show.
  Image* tile =
      UiStyle::AddImage(parent, "Tile", size, UiPalette::surfaceAlt, UiStyle::RoundedSprite(28));
  tile->raycastTarget = false;
  Place(tile, at);
  // Both sides come from the tile's width, which gives a shape of 2 to 1: a tile 200 wide holds a
  // face of 156 by 78. A tile much wider than it is tall would let the face stick out.
  Image* face = UiStyle::AddImage(tile->gameObject(), "Face", {size.x * 0.78f, size.x * 0.39f},
                                  Color::White());
  face->preserveAspect = true;
  face->raycastTarget = false;
  return face;
}

// Builds one shop row: preview, title and the ways to get a face. The shop menu refers to it by
// the name kShopRow.
std::unique_ptr<GameObject> BuildShopRow() {
  auto row = GameObject::New("ShopRow");
  row->AddComponent<RectTransform>()->sizeDelta = {960, 170};
  GameObject* card = UiStyle::AddPanel(row.get(), {960, 170});
  auto* item = row->AddComponent<UnBlock_ShopItemUI>();
  item->imageIcon = AddFacePreview(card, {200, 140}, {-360, 0});
  item->textTitle =
      AddText(card, "", UiStyle::kBodySize, UiPalette::text, {-40, 0}, {380, 90}, true);
  item->textTitle->alignment = TextAlignment::Left;
  Button* buy = AddButton(card, "BuyCoins", "", {300, 120}, UiPalette::accent, {300, 0});
  // The price and the coin hang on the pressed visual so that they stay with the button's face.
  // This button style must therefore provide one.
  GameObject* face = buy->pressedVisual.get();
  item->textMoneyBuy = AddText(face, "0", 52, UiPalette::textOnColor, {-30, 0}, {200, 90}, true);
  Image* coin =
      UiStyle::AddImage(face, "Coin", {70, 70}, Color::White(), Sprites::Get(CoinSprite::kName));
  coin->raycastTarget = false;
  Place(coin, {100, 0});
  item->buttonBuy = buy;
  // The coin, video and wheel buttons have the same size and place, so they cover one another; the
  // item component holds them separately and needs to show one at a time.
  item->buttonRewardAds =
      AddButton(card, "BuyVideo", "Watch", {300, 120}, UiPalette::success, {300, 0});
  item->buttonOpenLuckySpin =
      AddButton(card, "LuckySpin", "Wheel", {300, 120}, UiPalette::purple, {300, 0});
  return row;
}

// Builds one row for choosing among faces, with the same size and layout as the shop row, so both
// fit the menu's single rowPitch.
std::unique_ptr<GameObject> BuildChooseRow() {
  auto row = GameObject::New("ChooseRow");
  row->AddComponent<RectTransform>()->sizeDelta = {960, 170};
  GameObject* card = UiStyle::AddPanel(row.get(), {960, 170});
  auto* item = row->AddComponent<UnBlock_ItemUIFaceChoose>();
  item->imagePreview = AddFacePreview(card, {200, 140}, {-360, 0});
  // The question mark lies over the face preview at the same spot. Its object is stored
  // separately, so it can replace the preview for the random choice.
  Label* dice = AddText(card, "?", 96, UiPalette::purple, {-360, 0}, {200, 140}, true);
  item->blockRandomIcon = dice->gameObject();
  item->textTitle =
      AddText(card, "", UiStyle::kBodySize, UiPalette::text, {-40, 0}, {380, 90}, true);
  item->textTitle->alignment = TextAlignment::Left;
  item->buttonChoose = AddButton(card, "Choose", "Use", {300, 120}, UiPalette::primary, {300, 0});
  // Shares its place with the "Use" button, as a row offers the choice or reports that it is
  // already made. The field takes the object, not the label, so it can be switched on and off.
  item->labelInUse =
      AddText(card, "In use", UiStyle::kBodySize, UiPalette::success, {300, 0}, {300, 90}, true)
          ->gameObject();
  return row;
}

std::unique_ptr<GameObject> BuildFaceGamePlayItem() {
  auto item = GameObject::New("FaceItem");
  item->AddComponent<RectTransform>()->sizeDelta = {128, 110};
  // The ring is added before the tile and is 16 larger each way, so it shows as an 8-unit border
  // around it. Adding it later would cover the face.
  Image* ring = UiStyle::AddImage(item.get(), "Select", {136, 118}, UiPalette::warning,
                                  UiStyle::RoundedSprite(30));
  ring->raycastTarget = false;
  Image* tile = UiStyle::AddImage(item.get(), "Tile", {120, 102}, UiPalette::surface,
                                  UiStyle::RoundedSprite(26));
  auto* component = item->AddComponent<UnBlock_ItemUIFaceGamePlay>();
  Image* face = UiStyle::AddImage(tile->gameObject(), "Face", {96, 48}, Color::White());
  face->preserveAspect = true;
  face->raycastTarget = false;
  component->imageFace = face;
  component->imageSelect = ring->gameObject();
  // The button sits on the item itself and uses the tile as its graphic. The ring and the face
  // ignore taps, so they do not get in its way.
  item->AddComponent<Button>()->targetGraphic = tile;
  return item;
}

// Builds the shop screen with its two tabs and one shared panel, for which the menu gets both a
// buy row and a choose row template.
std::unique_ptr<GameObject> BuildMenuShopItem() {
  auto root = NewScreen("UnblockMenuShopItem");
  GameObject* view = root.get();
  auto* menu = view->AddComponent<UnBlock_MenuShopItem>();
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
  Pin(buy, {0.5f, 1}, {-210, -430});
  Button* use = AddButton(view, "TabUse", "Use", {400, 130}, Color::White(), {});
  Pin(use, {0.5f, 1}, {210, -430});
  // Both tabs get dark text to suit their white faces. They are added as buy, then use, so index 0
  // in the status is the buy tab; keep that order.
  for (Button* tab : {buy, use}) {
    for (Label* label : tab->gameObject()->GetComponentsInChildren<Label>())
      label->color = UiPalette::text;
    status->items.push_back(tab->targetGraphic);
  }
  menu->buttonOpenPanelBuy = buy;
  menu->buttonOpenPanelUse = use;
  menu->itemSelectStatus = status;

  GameObject* panel = UiStyle::AddUiObject(view, "PanelItems", {960, 1380});
  // 690 is half the panel's height of 1380, so with the panel placed by its centre its top edge
  // lies 540 below the top of the view.
  Pin(panel->GetComponent<RectTransform>(), {0.5f, 1}, {0, -540 - 690});
  menu->panelItems = panel;
  menu->uiItemShop = kShopRow;
  menu->uiItemChoose = kChooseRow;
  // Rows are 170 tall, so 190 leaves 20 between them. Seven rows take 6 * 190 + 170 = 1310 of the
  // panel's 1380.
  menu->rowPitch = 190;
  Label* empty = AddText(view, "You own every face!", UiStyle::kBodySize, UiPalette::textMuted, {},
                         {900, 100});
  Pin(empty, {0.5f, 1}, {0, -700});
  // The field holds the label's object, so the menu can show or hide the message as a whole.
  menu->iconEmpty = empty->gameObject();
  AddFade(view);
  return root;
}

}  // namespace

// Hands over the builder functions by name. The names must be known before a menu, list or panel
// asks for one, so AddUnblockGame calls this first.
void RegisterTemplates() {
  UnBlock_BlockViews::RegisterTemplates();
  EconomyViews::RegisterTemplates();
  Templates::Register(kMenuHome, BuildMenuHome);
  Templates::Register(kMenuChooseLevel, BuildMenuChooseLevel);
  Templates::Register(kMenuGamePlaying, BuildMenuGamePlaying);
  Templates::Register(kMenuEndGame, BuildMenuEndGame);
  Templates::Register(kPopupUnlockLevel, BuildPopupUnlockLevel);
  Templates::Register(kPopupReplayHint, BuildPopupReplayHint);
  Templates::Register(kMenuShopItem, BuildMenuShopItem);
  Templates::Register(kMenuLuckyWheel, BuildUnblockWheel);
  Templates::Register(kPopupFreeCoin, BuildUnblockFreeCoin);
  Templates::Register(kShopRow, BuildShopRow);
  Templates::Register(kChooseRow, BuildChooseRow);
  Templates::Register(kItemFaceGamePlay, BuildFaceGamePlayItem);
}

// Links each screen's component type to its template name for the menu manager. Rows are left out,
// as they are not opened as dialogs.
std::vector<DialogTemplate> DialogTemplates() {
  return {DialogTemplate::Of<UnBlock_MenuHome>(kMenuHome),
          DialogTemplate::Of<UnBlock_MenuChooseLevel>(kMenuChooseLevel),
          DialogTemplate::Of<UnBlock_MenuGamePlaying>(kMenuGamePlaying),
          DialogTemplate::Of<UnBlock_MenuEndGame>(kMenuEndGame),
          DialogTemplate::Of<UnBlock_PopupUnlockLevel>(kPopupUnlockLevel),
          DialogTemplate::Of<UnBlock_PopupReplayHint>(kPopupReplayHint),
          DialogTemplate::Of<UnBlock_MenuShopItem>(kMenuShopItem)};
}

// Changes existing entries in place, found by their component type; other entries keep their
// names, and an empty list stays empty.
void UseUnblockOffers(std::vector<DialogTemplate>& templates) {
  for (DialogTemplate& t : templates) {
    if (t.type == typeid(MenuLuckyWheel)) t.templateName = kMenuLuckyWheel;
    if (t.type == typeid(PopupFreeCoin)) t.templateName = kPopupFreeCoin;
  }
}

// Sets the game up once for a scene. The order matters: templates, then managers, then the board,
// which needs the manager pointer.
void AddUnblockGame(Scene& scene) {
  RegisterTemplates();
  auto game = GameObject::New("UnblockGame");
  auto* manager = game->AddComponent<UnBlock_GameManager>();
  manager->OpenHomeOnStart = false;
  game->AddComponent<UnBlock_LevelDataManager>();
  game->AddComponent<UnBlock_BlocksManager>();
  game->AddComponent<UnBlock_HintManager>();
  // The catalogue is assigned before the object enters the scene, so the shop manager has its
  // items when the scene starts it.
  game->AddComponent<UnBlock_ShopItemsManager>()->ItemsData = UnBlock_FaceArt::Catalogue();
  game->AddComponent<UnBlock_BlockFaceController>();
  game->AddComponent<GameEventsHandler>();
  // The shared popup opens this shop through a static hook. The lambda captures nothing, so it
  // does not depend on the objects made here.
  PopupGoToShop::openShop = [] { UnBlock_MenuShopItem::Show(); };
  // Ownership passes to the scene and game becomes empty; manager still points to the same
  // component, which AddBoard uses next.
  scene.Add(std::move(game));
  AddBoard(scene, manager);
}

}  // namespace unblock_scene
