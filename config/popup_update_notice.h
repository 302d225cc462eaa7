#pragma once
// Tells the player that a newer version is published and leads to the application's store
// page.

#include <functional>
#include <memory>
#include <string>

#include "config/version_data.h"
#include "core/dialog.h"

class Label;
class Button;

class PopupUpdateNotice : public Dialog<PopupUpdateNotice> {
 public:
  static constexpr const char* kTemplateName = "dialogs/PopupUpdateNotice";

  Handle<Label> labelDescription;
  Handle<Button> buttonUpdate;
  Handle<Button> buttonClose;

  // Opens the dialog with "Version: <version>\n<description>".
  static void Show(const VersionData& data);
  static void Hide() { Close(); }

  // The text shown for a record: the version in its shortest decimal form, then the notes.
  static std::string DescriptionText(const VersionData& data);

  // The dialog's view, and its registration as the template of kTemplateName.
  static std::unique_ptr<GameObject> BuildView();
  static void RegisterTemplate();

 protected:
  void Start() override;

 private:
  void OnClickUpdate();
};
