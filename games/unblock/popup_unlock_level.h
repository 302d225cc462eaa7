#pragma once
// Offers a locked level for a rewarded video.

#include <functional>

#include "core/dialog.h"
#include "platform/engine/object.h"

class Button;

namespace Game_UnblockSlide {

class UnBlock_PopupUnlockLevel : public Dialog<UnBlock_PopupUnlockLevel> {
 public:
  Handle<Button> buttonUnlock;
  Handle<Button> buttonCancel;
  std::function<void()> onAcceptUnlock;

  static void Show(std::function<void()> onAccept);
  void OnBackPressed() override { Close(); }

 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
