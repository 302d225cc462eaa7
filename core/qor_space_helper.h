#pragma once

#include <vector>

#include "platform/engine/game_object.h"

class Qor_SpaceHelper {
 public:
  static Qor_SpaceHelper* Instance();
  // Average world (x, y) of the views; the list must not be empty.
  Vec2 GetMediatePosition(const std::vector<GameObject*>& views) const;
};
