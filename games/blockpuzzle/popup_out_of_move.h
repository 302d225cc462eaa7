#pragma once
// The out-of-moves notice: closes itself after 2 s of game time, then runs its action.

#include <functional>

#include "core/dialog.h"
#include "platform/engine/sequence.h"

namespace SGameBlockPuzzle {

class PopupOutOfMove : public Dialog<PopupOutOfMove> {
 public:
  std::function<void()> onHideComplete;
  static constexpr float kShowSeconds = 2;

  static void Show(std::function<void()> onHideComplete);
  void OnCompleteClose() override;

 private:
  Sequence CloseLater();
};

}  // namespace SGameBlockPuzzle
