#pragma once
// Prepares what the ball shop draws while the screen offering it is up, in a few steps a
// frame (AheadWork): a shop is built aside with every entry, never shown, and its graphics are
// drawn once into nothing, which makes their scaled copies, opens their fonts and lays out
// their text. The frame that opens the shop then finds them made. What is made is what that
// frame would make itself, so no frame depends on how far the work got. Skins the worker is
// painting are waited for, not painted here; once the shop is made, the wheel its Spin rows
// open is prepared too. Main thread only.

#include <cstddef>

#include "platform/engine/game_object.h"

namespace physics_scene {

class BallShopAhead {
 public:
  // A screen offering the shop is up. Pairs with Drop.
  static void Request();
  // That screen is gone: when no other still wants it, the work stops and what it holds goes.
  static void Drop();
  // Whether a screen offering the shop is up.
  static bool Wanted();
  // Whether every step is done.
  static bool Done();
  // Scaled copies held for the shop.
  static size_t HeldCopies();
};

// On a button that opens the ball shop: asks for it to be prepared while the button is up.
class BallShopOffered : public Component {
 protected:
  void OnEnable() override { BallShopAhead::Request(); }
  void OnDisable() override { BallShopAhead::Drop(); }
};

}  // namespace physics_scene
