#pragma once
// The rating prompt: accepting opens the store page and ends the prompts for good.

#include <functional>
#include <memory>

#include "core/dialog.h"

class Button;

class MenuAskForRate : public Dialog<MenuAskForRate> {
 public:
  // Its view is one of the shared dialog templates.
  static constexpr const char* kTemplateName = "analytics/MenuAskForRate";

  Handle<Button> buttonAccept;
  Handle<Button> buttonCancel;
  std::function<void()> onAccept;
  std::function<void()> onCancel;
  int showTime = 0;  // not used

  // Opens and keeps the two actions (either may be empty); always true.
  static bool Show(std::function<void()> onAccept, std::function<void()> onCancel);
  // Opens and keeps the actions it had.
  static void ShowNomal();
  static void Hide() { Close(); }

 protected:
  void Awake() override;

 private:
  void OnClickAccept();
  void OnClickCancel();
};
