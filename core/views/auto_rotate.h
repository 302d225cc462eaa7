#pragma once
// Spins its view about z at a steady speed.

#include "platform/engine/game_object.h"

class AutoRotate : public Component {
 public:
  float speed = 0;  // degrees per second
  bool isIgnoreTimeScale = true;
  Vec3 angle;

 protected:
  void Start() override;
  void Update() override;
};

// Turns its view about y at 100 degrees per second of game time.
class Rotate : public Component {
 public:
  Vec3 angle;

 protected:
  void Start() override;
  void Update() override;
};
