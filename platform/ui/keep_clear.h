#pragma once
// Widgets that floating panels laid over every screen (the native ad panel) must leave
// uncovered, such as the coin balance and the sound switch: each marks itself with this
// component, and a panel asks how far it must move to clear the marked widgets in sight.
// A panel also keeps off what the dialog in front of the player shows: its buttons, texts
// and pictures.

#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/ui_rect.h"

class KeepClear : public Component {
 public:
  // The marked widgets in sight, as the last frame laid them out: rectangles in canvas
  // units of the whole view, origin at its bottom-left, y up.
  static std::vector<UiRect> Areas();
  // The vertical move (canvas units) that takes `panel` (same units) off every area: down
  // past them for a panel in the upper half of the view, up for one in the lower half; 0 when
  // it covers none.
  static float ClearingMove(const UiRect& panel, float gap = 16);
  // The same against the given areas; when the preferred way would leave the view, the other
  // way is taken, and when both would, there is no such move.
  static std::optional<float> ClearingMove(const UiRect& panel, const std::vector<UiRect>& areas,
                                           float gap = 16);
  // What the front dialog shows (the top root canvas drawn below `belowOrder` that has a
  // button in sight): `content`, its buttons, texts and pictures, and `cards`, the grounds
  // they stand on (stretched images inside the canvas, the full-view dim excepted).
  struct DialogAreas {
    std::vector<UiRect> content, cards;
  };
  static DialogAreas FrontDialogAreas(int belowOrder);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// On a panel placed on a root canvas with point anchors: each frame, moves it up or down off
// every KeepClear widget in sight and off the front dialog's content, from the place it was
// given. A panel that lands on no content stays (a card's free slot); one that must move
// leaves the dialog's cards whole when the view has room for it.
class StayOffKeepClear : public Component {
 public:
  // Applies the move now (also done every frame).
  void Refresh();

 protected:
  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  bool based_ = false;
  Vec2 baseAnchored_{};
};
