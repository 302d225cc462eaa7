#pragma once
// Suggests the ball shop once per installation, after a few completed levels.

namespace GameBrainPhysics {

class BrainPhysics_PopupGuideShop {
 public:
  static void Show();
};

}  // namespace GameBrainPhysics
