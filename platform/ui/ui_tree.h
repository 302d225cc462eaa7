#pragma once
// One walk over every canvas of the loaded scenes: lays out the rectangles and lists the
// graphics in drawing order (back to front), with what input needs to hit-test them. The
// renderer draws this list; the pointer router walks it backwards.

#include <SDL2/SDL_rect.h>

#include <vector>

#include "platform/engine/object.h"
#include "platform/render/affine.h"
#include "platform/render/ui_rect.h"

class GameObject;
class Graphic;

struct UiNode {
  Graphic* graphic = nullptr;
  Affine2 toPixels;  // local space to drawing pixels (y down)
  UiRect rect;
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;
  SDL_Rect clip{};  // pixels, when clipped
};

class UiTree {
 public:
  // Lays out and lists the graphics for the current view size. The pointers are good until
  // objects are next destroyed or changed.
  static std::vector<UiNode> Collect();
  // The same for one tree not in any scene (a canvas built ahead to see what it will draw),
  // laid out as if it were a scene's root.
  static std::vector<UiNode> CollectFrom(GameObject* root);
  // Whether a point in drawing pixels (y down) hits the node's rectangle and clip.
  static bool Hits(const UiNode& node, Vec2 pixel);
};
