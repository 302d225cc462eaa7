#include "config/popup_update_notice.h"

#include <charconv>

#include "core/dialog_view.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/services/app_info.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "platform/ui/text_fit.h"

namespace {

// The description's box on the card, between the title and the buttons, and the box its
// text is fitted to (a margin for glyphs drawn a little wider at small view sizes).
constexpr Vec2 kDescriptionBox{760, 300};
constexpr Vec2 kDescriptionFit{720, 280};
constexpr float kDescriptionMinSize = 32;

}  // namespace

void PopupUpdateNotice::Show(const VersionData& data) {
  Open();
  PopupUpdateNotice* popup = Instance();
  if (!popup) return;
  // release notes of any length stay inside the card, clear of its buttons
  text_fit::Fit(popup->labelDescription.get(), DescriptionText(data), kDescriptionFit,
                UiStyle::kBodySize, kDescriptionMinSize);
}

std::string PopupUpdateNotice::DescriptionText(const VersionData& data) {
  char version[32];
  auto [end, ec] = std::to_chars(version, version + sizeof(version), data.version);
  std::string shortest = ec == std::errc() ? std::string(version, end) : "?";
  return "Version: " + shortest + "\n" + data.description;
}

void PopupUpdateNotice::Start() {
  backButton = buttonClose;
  Handle<PopupUpdateNotice> self = this;
  if (buttonClose) buttonClose->AddOnClick([] { Hide(); });
  if (buttonUpdate)
    buttonUpdate->AddOnClick([self] {
      if (self) self->OnClickUpdate();
    });
}

void PopupUpdateNotice::OnClickUpdate() {
  AppInfo::OpenStorePage();
  Hide();
}

std::unique_ptr<GameObject> PopupUpdateNotice::BuildView() {
  std::unique_ptr<GameObject> root;
  GameObject* card = NewDialogView(root, "PopupUpdateNotice", {860, 660});
  auto* popup = root->AddComponent<PopupUpdateNotice>();

  Label* title = UiStyle::AddLabel(card, "Update available", UiStyle::kHeadingSize);
  title->bold = true;
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 230};
  Label* text = UiStyle::AddLabel(card, "", UiStyle::kBodySize, UiPalette::text, kDescriptionBox);
  text->GetComponent<RectTransform>()->anchoredPosition = {0, 35};
  text->richText = false;  // the server's notes are shown as written, markup and all
  popup->labelDescription = text;
  Button* close =
      UiStyle::AddButton(card, "Later", {340, UiStyle::kButtonHeight}, UiPalette::textMuted);
  close->GetComponent<RectTransform>()->anchoredPosition = {-190, -210};
  Button* update =
      UiStyle::AddButton(card, "Update", {340, UiStyle::kButtonHeight}, UiPalette::success);
  update->GetComponent<RectTransform>()->anchoredPosition = {190, -210};
  popup->buttonClose = close;
  popup->buttonUpdate = update;
  return root;
}

void PopupUpdateNotice::RegisterTemplate() {
  Templates::Register(kTemplateName, BuildView);
}
