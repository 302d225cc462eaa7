#include "analytics/menu_ask_for_rate.h"

#include "analytics/rate_controller.h"
#include "core/dialog_view.h"
#include "core/pref_keys.h"
#include "platform/engine/templates.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

bool MenuAskForRate::Show(std::function<void()> accept, std::function<void()> cancel) {
  Open();
  if (MenuAskForRate* menu = Instance()) {
    menu->onAccept = std::move(accept);
    menu->onCancel = std::move(cancel);
  }
  return true;
}

void MenuAskForRate::ShowNomal() {
  Open();
}

void MenuAskForRate::Awake() {
  Dialog<MenuAskForRate>::Awake();
  Handle<MenuAskForRate> self = this;
  if (buttonAccept)
    buttonAccept->AddOnClick([self] {
      if (self) self->OnClickAccept();
    });
  if (buttonCancel)
    buttonCancel->AddOnClick([self] {
      if (self) self->OnClickCancel();
    });
  backButton = buttonCancel;
}

void MenuAskForRate::OnClickAccept() {
  RateController::OpenStorePage();
  PlayerPrefs::SetInt(PrefKeys::kIsRated, 1);
  std::function<void()> action = onAccept;
  if (action) action();
  Hide();
}

void MenuAskForRate::OnClickCancel() {
  std::function<void()> action = onCancel;
  if (action) action();
  Hide();
}

std::unique_ptr<GameObject> MenuAskForRate::BuildView() {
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
    star->raycastTarget = false;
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

void MenuAskForRate::RegisterTemplate() {
  Templates::Register(kTemplateName, BuildView);
}
