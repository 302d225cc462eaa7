#pragma once
// The ball shop's screen: built whole, its entries added when it first starts, or ahead of
// that while the screen offering it is up (BallShopAhead).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/scaled_textures.h"

namespace physics_scene {

class PhysicsScreens;
class BallItemUI;

// Makes the entries when first started (unless made before), then redraws them after each
// change, once a frame at most.
class MenuShopBalls : public Component {
 public:
  Handle<GameObject> panelBalls;
  std::vector<Handle<BallItemUI>> ballItems;
  bool dirty = true;

  // One entry for every skin of the catalogue; does nothing once they are made.
  void AddEntries();
  // Each entry shows the button or mark its skin's state calls for.
  void RefreshEntries();
  // Whether some entry, as refreshed, opens the lucky wheel.
  bool OffersWheel() const;
  // Whether a shop is up.
  static bool AnyOpen() { return open_ > 0; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override {
    --open_;
    copies_.reset();
  }
  void LateUpdate() override;

 private:
  static inline int open_ = 0;
  // what the shop draws, scaled once in its first frame (see CopiesAtOnce)
  std::unique_ptr<ScaledTextures::Held> copies_;
};

// The shop's canvas, active and in no scene; `screens` (may be null) is what its Close closes.
std::unique_ptr<GameObject> NewBallShopScreen(PhysicsScreens* screens);

}  // namespace physics_scene
