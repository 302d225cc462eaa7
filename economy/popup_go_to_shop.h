#pragma once
// The suggestion to visit the shop. The game that has the shop says how to open it.

#include <functional>

#include "core/dialog.h"

class Button;

class PopupGoToShop : public Dialog<PopupGoToShop> {
 public:
  Handle<Button> buttonAccept;
  Handle<Button> buttonCancel;
  // Opens the shop; set by the game whose scene offers the suggestion.
  static inline std::function<void()> openShop;

  static void Show();
  static void Hide() { Close(); }

 protected:
  void Awake() override;
};
