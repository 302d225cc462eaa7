#pragma once
// After a hint replay: watch it again, or stop and play.

#include "core/dialog.h"
#include "platform/engine/object.h"

class Button;

namespace Game_UnblockSlide {

class UnBlock_PopupReplayHint : public Dialog<UnBlock_PopupReplayHint> {
 public:
  Handle<Button> buttonReplay;
  Handle<Button> buttonStop;

  // Opens the popup and stops a running replay.
  static void Show();
  void OnBackPressed() override { Stop(); }
  void Replay();
  void Stop();

 protected:
  void Start() override;
};

}  // namespace Game_UnblockSlide
