/*
 * Builds a message box, a list of other puzzles and a rating prompt, and registers each builder
 * under its template name. A builder has NewDialogView fill `root` and return the card, puts the
 * popup's component on the root and the visible parts on the card, then stores pointers to the
 * parts in the component. The accept and cancel buttons get no click handler here; the component
 * only receives them. The returned root owns the component.
 */
#include "app/scenes/dialog_templates.h"

#include "analytics/menu_ask_for_rate.h"
#include "app/hub/popup_game_list.h"
#include "app/scenes/scene_kit.h"
#include "core/dialog_view.h"
#include "core/popup_common.h"
#include "platform/engine/templates.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace dialog_templates {

namespace {

std::unique_ptr<GameObject> BuildPopupCommon() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupCommon", {860, 620});
  auto* popup = root->AddComponent<PopupCommon>();
  // Starts empty: the wording belongs to whoever shows the popup, reached through
  // labelDescription.
  Label* text = UiStyle::AddLabel(card, "", UiStyle::kBodySize, UiPalette::text, {740, 300});
  text->GetComponent<RectTransform>()->anchoredPosition = {0, 90};
  popup->labelDescription = text;
  Button* cancel =
      UiStyle::AddButton(card, "Cancel", {340, UiStyle::kButtonHeight}, UiPalette::textMuted);
  // At -190 and 190 with a width of 340, the two buttons leave a gap of 40 between them and reach
  // 360 of the card's 430 half width.
  cancel->GetComponent<RectTransform>()->anchoredPosition = {-190, -190};
  Button* accept =
      UiStyle::AddButton(card, "OK", {340, UiStyle::kButtonHeight}, UiPalette::success);
  accept->GetComponent<RectTransform>()->anchoredPosition = {190, -190};
  popup->buttonAccept = accept;
  popup->buttonCancel = cancel;
  return root;
}

std::unique_ptr<GameObject> BuildPopupGameList() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupGameList", {860, 900});
  auto* popup = root->AddComponent<PopupGameList>();
  Label* title = UiStyle::AddLabel(card, "Other puzzles", UiStyle::kHeadingSize);
  title->bold = true;
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 330};
  // The scene buttons are given their target scene right here, so the popup component needs a
  // pointer to Close alone.
  scene_kit::AddSceneButton(card, "Hub", {0, 170}, {620, UiStyle::kButtonHeight},
                            UiPalette::primary, GameScenes::Scene_StartGame);
  scene_kit::AddSceneButton(card, "Physics Draw", {0, -10}, {620, UiStyle::kButtonHeight},
                            UiPalette::purple, GameScenes::Game_BrainPhysics);
  Button* cancel =
      UiStyle::AddButton(card, "Close", {400, UiStyle::kButtonHeight}, UiPalette::textMuted);
  cancel->GetComponent<RectTransform>()->anchoredPosition = {0, -300};
  popup->buttonCancel = cancel;
  return root;
}

// The rating prompt: five stars, a line, Later and Rate.
std::unique_ptr<GameObject> BuildMenuAskForRate() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "MenuAskForRate", {860, 760});
  auto* menu = root->AddComponent<MenuAskForRate>();

  Label* title = UiStyle::AddLabel(card, "Enjoying the game?", UiStyle::kHeadingSize);
  title->bold = true;
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 270};
  // five stars, drawn as gold dots with a white star-like shine
  for (int i = 0; i < 5; ++i) {
    Image* star =
        UiStyle::AddImage(card, "Star", {96, 96}, UiPalette::warning, Sprites::Circle(128));
    // The stars are decoration: they take no press, and the menu gets no pointer to them.
    star->raycastTarget = false;
    // Steps of 120 from -240 to 240 centre the five on the card, with 24 units between circles 96
    // wide.
    star->GetComponent<RectTransform>()->anchoredPosition = {-240.f + 120.f * i, 120};
  }
  Label* line = UiStyle::AddLabel(card, "Rate us in the store: it helps a lot!", UiStyle::kBodySize,
                                  UiPalette::textMuted, {740, 170});
  line->GetComponent<RectTransform>()->anchoredPosition = {0, -40};
  Button* cancel =
      UiStyle::AddButton(card, "Later", {340, UiStyle::kButtonHeight}, UiPalette::textMuted);
  cancel->GetComponent<RectTransform>()->anchoredPosition = {-190, -250};
  Button* accept =
      UiStyle::AddButton(card, "Rate", {340, UiStyle::kButtonHeight}, UiPalette::success);
  accept->GetComponent<RectTransform>()->anchoredPosition = {190, -250};
  menu->buttonAccept = accept;
  menu->buttonCancel = cancel;
  return root;
}

}  // namespace

void Register() {
  Templates::Register(kPopupCommon, BuildPopupCommon);
  // This name comes from the menu's own class, while the other two are declared in this module's
  // header.
  Templates::Register(MenuAskForRate::kTemplateName, BuildMenuAskForRate);
  Templates::Register(kPopupGameList, BuildPopupGameList);
}

}  // namespace dialog_templates
