#pragma once
// The list of the other games, opened from the block puzzle's home screen: scene-change
// buttons and a cancel button.

#include "core/dialog.h"

class Button;

class PopupGameList : public SimpleMenu<PopupGameList> {
 public:
  Handle<Button> buttonCancel;

 protected:
  void Start() override;
};
