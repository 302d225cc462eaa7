#pragma once
// Keeps a screen's bottom controls clear of the bottom banner ad: while one shows, the object
// (anchored to the bottom of its screen) is raised by the banner's height, and it goes back
// when the banner leaves. Add it to each bottom row of controls (a picker, a button row, the
// block puzzle's holders).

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
