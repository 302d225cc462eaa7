// The level selection: the stage page's level buttons with their stars, the stage and total
// stars, paging buttons that turn while held, and the unlock panel over a locked page.

#include "app/scenes/physics/physics_icons.h"
#include "app/scenes/physics/physics_screens.h"
#include "app/scenes/scene_kit.h"
#include "core/back_key.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/menu_level.h"
#include "games/physics/qor_button.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace GameBrainPhysics;

namespace physics_scene {

namespace {

constexpr int kColumns = 3;
// The distance between button centres in both directions. Buttons are 250 wide, so 40 units stay
// free between them.
constexpr float kCell = 290;
constexpr float kGridTop = 400;

void Place(GameObject* object, Vec2 at) {
  object->GetComponent<RectTransform>()->anchoredPosition = at;
}

// Redraws the screen from its menu state once a frame at most, after the state changed.
class LevelSelectionView : public Component {
 public:
  Handle<BrainPhysics_MenuLevel> menu;
  // AddLevelSelectionScreen must set all of these before the first LateUpdate, which uses them
  // without checking.
  Handle<GameObject> grid, unlockPanel, nextButton, previousButton;
  Handle<Label> stage, stars, unlockText;
  // Starts true so that the first update draws the page without waiting for the menu to report a
  // change.
  bool dirty = true;

 protected:
  // Copies the menu's state into the widgets. Paging may report several changes in a frame, but
  // they only set the flag, so the buttons are rebuilt once. If the menu is gone, the screen keeps
  // what it last showed.
  void LateUpdate() override {
    if (!dirty || !menu) return;
    // Cleared before the work starts, so a change reported during the redraw sets it again and is
    // drawn in a later frame.
    dirty = false;
    BrainPhysics_MenuLevel* m = menu.get();
    stage->SetText(m->stageText);
    stars->SetText(m->textStar);
    unlockText->SetText(m->levelUnlockButtonText);
    unlockPanel->SetActive(m->levelUnlockPanelShown);
    nextButton->SetActive(m->buttonNextPageShown);
    previousButton->SetActive(m->buttonPreviousPageShown);
    // The old buttons are thrown away and new ones made, so nothing stored on a level button
    // outlasts a redraw.
    for (const auto& child : grid->children()) Destroy(child.get());
    for (size_t i = 0; i < m->levelButtons.size(); ++i)
      AddLevelButton(m->levelButtons[i], i, m->totalLevels);
  }

 private:
  // slot is the position on the page and decides the place; item.Index is the level itself,
  // counted from zero, so the caption adds one.
  void AddLevelButton(const LevelItem& item, size_t slot, int totalLevels) {
    int column = static_cast<int>(slot) % kColumns, row = static_cast<int>(slot) / kColumns;
    Button* button = UiStyle::AddButton(grid.get(), std::to_string(item.Index + 1), {250, 250},
                                        UiPalette::primary);
    // Slots fill rows from left to right and then downwards. Slot 5 is column 2, row 1, which
    // gives x = 290 and y = 400 - 290 = 110.
    Place(button->gameObject(), {(column - 1) * kCell, kGridTop - row * kCell});
    if (Transform* label = button->gameObject()->transform().Find("Face/Label")) {
      auto* rect = label->gameObject().GetComponent<RectTransform>();
      // The number moves up to make room for the stars below the middle of the button.
      rect->anchoredPosition = {0, 30};
      label->gameObject().GetComponent<Label>()->fontSize = 84;
    }
    GameObject* face = &button->gameObject()->transform().Find("Face")->gameObject();
    int earned = item.Stars();
    for (int s = 0; s < 3; ++s) {
      // All three stars are drawn and only the tint differs: with 2 earned, the first two are
      // bright and the third is a darkened shade of the button.
      Color tint = s < earned ? UiPalette::warning : UiPalette::Darken(UiPalette::primary, 0.7f);
      Image* star = UiStyle::AddImage(face, "Star", {62, 62}, tint, Sprites::Get(kStarSprite));
      // The stars lie over the button and must not take the touch meant for it.
      star->raycastTarget = false;
      Place(star->gameObject(), {(s - 1) * 68.0f, -70});
    }
    // The item is copied into the handler. A reference would point into the menu's levelButtons,
    // which may have changed by the time of the press.
    button->AddOnClick([item, totalLevels] {
      if (auto* levels = BrainPhysics_GameLevelManager::Instance())
        levels->ChooseLevel(item, totalLevels);
    });
  }
};

// Makes a paging button whose action goes to BrainPhysics_Qor_Button instead of AddOnClick, so
// that component decides when a held button turns the page. Adding a click handler as well would
// give one press two ways to turn it.
Button* AddHoldButton(GameObject* parent, const char* text, Vec2 at, std::function<void()> turn) {
  Button* button = UiStyle::AddButton(parent, text, {200, 150}, UiPalette::accent);
  Place(button->gameObject(), at);
  button->gameObject()->AddComponent<BrainPhysics_Qor_Button>()->OnPressCallBack = std::move(turn);
  return button;
}

}  // namespace

// Builds the screen and ties it to the menu in both directions: the view reads the menu's fields,
// and the menu calls back through onChanged and onSetShown, which are set at the end. Later
// assignments to those two would cut the screen off from its menu.
GameObject* AddLevelSelectionScreen(Scene& scene, PhysicsScreens* screens,
                                    BrainPhysics_MenuLevel* menu) {
  RegisterPhysicsIcons();
  GameObject* screen =
      scene_kit::AddScreen(scene, "PhysicsLevels", UiPalette::backgroundAlt, UiPalette::background);
  screen->GetComponent<Canvas>()->sortingOrder = kBaseScreenOrder;
  Label* title = UiStyle::AddTitle(screen, "Select Level");
  Place(title->gameObject(), {0, -150});
  auto* view = screen->AddComponent<LevelSelectionView>();
  view->menu = menu;

  Label* stageCaption =
      UiStyle::AddLabel(screen, "Stage", UiStyle::kSmallSize, UiPalette::textMuted, {300, 60});
  Place(stageCaption->gameObject(), {-300, 700});
  view->stage = UiStyle::AddLabel(screen, "", UiStyle::kHeadingSize, UiPalette::text, {300, 100});
  Place(view->stage->gameObject(), {-300, 630});
  GameObject* pill = UiStyle::AddPanel(screen, {320, 120});
  Place(pill, {300, 650});
  Image* starIcon =
      UiStyle::AddImage(pill, "StarIcon", {80, 80}, UiPalette::warning, Sprites::Get(kStarSprite));
  Place(starIcon->gameObject(), {-95, 0});
  view->stars = UiStyle::AddLabel(pill, "", UiStyle::kHeadingSize, UiPalette::text, {200, 100});
  Place(view->stars->gameObject(), {45, 0});

  // Starts empty; the view fills it on its first redraw. It is added ahead of the unlock panel,
  // which has to lie over it.
  view->grid = UiStyle::AddUiObject(screen, "Levels", {900, 1200});

  // covers the page's buttons, which stay as they are beneath it
  GameObject* panel = UiStyle::AddPanel(screen, {940, 1160}, UiPalette::surface);
  Place(panel, {0, -35});
  Image* lock =
      UiStyle::AddImage(panel, "Lock", {150, 150}, UiPalette::textMuted, Sprites::Get(kLockSprite));
  Place(lock->gameObject(), {0, 300});
  Button* unlock = UiStyle::AddButton(panel, "", {700, 210}, UiPalette::warning);
  Place(unlock->gameObject(), {0, 60});
  // The caption is the label AddButton made, found by its path. It is kept in the view because its
  // text comes from the menu's levelUnlockButtonText and changes with the page.
  view->unlockText =
      unlock->gameObject()->transform().Find("Face/Label")->gameObject().GetComponent<Label>();
  view->unlockText->fontSize = 54;
  view->unlockText->wrapping = true;
  unlock->AddOnClick([] {
    // The manager is looked up at the press, not when the screen is built, so the handler keeps no
    // pointer to it.
    if (auto* levels = BrainPhysics_GameLevelManager::Instance())
      levels->OnClick_ButtonUnlockLevel();
  });
  Button* video = UiStyle::AddButton(panel, "Watch video to unlock", {700, UiStyle::kButtonHeight},
                                     UiPalette::purple);
  Place(video->gameObject(), {0, -220});
  video->AddOnClick([] {
    if (auto* levels = BrainPhysics_GameLevelManager::Instance())
      levels->OnCickButtonWatchAdUnlockLevel();
  });
  // From here on the view decides whether the panel shows, from the menu's levelUnlockPanelShown.
  view->unlockPanel = panel;

  // Both paging buttons are handed to the view, which hides either one when the menu says there is
  // no page to offer on that side.
  view->previousButton = AddHoldButton(screen, "<", {-390, -690}, [] {
                           if (auto* levels = BrainPhysics_GameLevelManager::Instance())
                             levels->GoPreviousPage();
                         })->gameObject();
  view->nextButton = AddHoldButton(screen, ">", {390, -690}, [] {
                       if (auto* levels = BrainPhysics_GameLevelManager::Instance())
                         levels->GoNextPage();
                     })->gameObject();

  Handle<PhysicsScreens> flow(screens);
  Button* back =
      UiStyle::AddButton(screen, "Back", {460, UiStyle::kButtonHeight}, UiPalette::primary);
  Place(back->gameObject(), {0, -690});
  screen->AddComponent<BackKeyAction>()->button = back;
  back->AddOnClick([flow] {
    if (flow) flow->GoHome();
  });

  Handle<LevelSelectionView> viewHandle(view);
  // Only marks the view; the redraw waits for LateUpdate. The handle covers a menu that outlives
  // this screen.
  menu->onChanged = [viewHandle] {
    if (viewHandle) viewHandle->dirty = true;
  };
  Handle<GameObject> self(screen);
  // Showing and hiding go through the flow's Open and Close, the same path other screens use,
  // instead of switching this object directly.
  menu->onSetShown = [flow, self](bool show) {
    if (!flow) return;
    if (show) {
      flow->Open(self.get());
    } else {
      flow->Close(self.get());
    }
  };
  return screen;
}

}  // namespace physics_scene
