#pragma once
// Multiplies the opacity of everything under it and gates its input: with blocksRaycasts
// false presses pass through to what lies behind, with interactable false widgets under it
// take no input. ignoreParentGroups starts afresh, ignoring groups further up.

#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"

class CanvasGroup : public Component, public Fadable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  // Whether widgets on `object` may take input, given every group above it.
  static bool IsInteractable(const GameObject* object);
};
