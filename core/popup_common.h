#pragma once
// The shared confirmation dialog: a description with accept and cancel buttons.

#include <functional>
#include <string>

#include "core/dialog.h"

class Label;
class Button;

class PopupCommon : public Dialog<PopupCommon> {
 public:
  Handle<Label> labelDescription;
  Handle<Button> buttonAccept;
  Handle<Button> buttonCancel;

  // Opens the dialog with the text and keeps the two callbacks (either may be empty).
  static void Show(const std::string& description, std::function<void()> onAccept,
                   std::function<void()> onCancel);

 protected:
  void Start() override;

 private:
  void OnClickAccept();
  void OnClickCancel();
  std::function<void()> onAccept_;
  std::function<void()> onCancel_;
};
