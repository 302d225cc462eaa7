#pragma once
// The orthographic camera that world renderers are seen through. Screen points are pixels of
// the game view with the origin at the bottom-left, y up (as Input::mousePosition()).

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/render/affine.h"

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view's height, in world units
  Color backgroundColor{0.96f, 0.94f, 0.90f, 1};
  // Width over height of the world area the camera must show; 0 follows the view. On a view
  // narrower than this the picture shrinks until the whole width fits (nothing authored for
  // it falls off the sides); on a wider one it shows more at the sides, as without it.
  float aspect = 0;

  // The enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
  static Camera* main();

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // World units to drawing pixels (y down) for the current view size.
  Affine2 WorldToPixels() const;
  float PixelsPerUnit() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
