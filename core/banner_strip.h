#pragma once
// Keeps a screen's bottom controls clear of the bottom banner ad: while one shows, the object
// (anchored to the bottom of its screen) is raised by the banner's height, and it goes back
// when the banner leaves. Add it to each bottom row of controls (a picker, a button row, the
// block puzzle's holders).

#include <vector>

#include "platform/engine/game_object.h"

class BannerStrip : public Component {
 public:
  // The banner's height in canvas units (of the 1080x1920 reference view).
  static float Height();
  // Whether a banner shows at the bottom of the view now.
  static bool BottomBannerShowing();
  // The lift applied now: Height() while a bottom banner shows, else 0.
  float lift() const { return applied_; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Apply(float lift);
  float applied_ = 0;
};

// The same for a world area (a board with its holders): while a bottom banner shows, the main
// camera zooms out and moves just enough that the world rows `worldBottom`..`worldTop` stand
// between `freeBottom` and `freeTop` (canvas units from the view's bottom), above the raised
// controls. Moving the camera, not the board, keeps every world position the game stored
// (cells, snap targets) valid and pointer input lands where it is drawn. World decorations
// that belong to the screen rather than the board (`pinned`) keep their place on screen.
// Put it on an object that is active only while its screen shows; disabling it restores the
// camera.
class BannerStripCamera : public Component {
 public:
  float worldBottom = 0;
  float worldTop = 0;
  float freeBottom = 0;
  float freeTop = 0;
  std::vector<Handle<GameObject>> pinned;

  // How much the camera is zoomed out now (1: not at all).
  float zoom() const { return zoom_; }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Kept {
    Handle<GameObject> object;
    Vec3 position;
    Vec3 scale;
  };
  void MakeRoom();
  void Restore();
  bool active_ = false;
  float zoom_ = 1;
  float halfHeight_ = 0;  // the camera's own, kept while zoomed
  Vec3 cameraPosition_{};
  std::vector<Kept> kept_;
};
