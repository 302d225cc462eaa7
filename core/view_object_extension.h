#pragma once
// Operations on views shared by the games.

#include "platform/engine/game_object.h"

class ViewObjectExtension {
 public:
  // Collects the direct children first, then destroys each at once.
  static void RemoveAllChild(GameObject* parent);
  // The object's layer, and its direct children's (not deeper) when asked.
  static void SetLayer(GameObject* parent, int layer, bool includeChild);
};

class TransformExtension {
 public:
  // Keeps the world x and y, sets the world z to depth.
  static void ModifyDepth(Transform& transform, float depth);
};
