/*
 * Builds a transform's local-to-world map recursively, applying its own level first and its
 * ancestors' after.
 */
#include "platform/render/affine.h"

#include "platform/engine/game_object.h"

Affine2 Affine2::World(const Transform& transform) {
  Affine2 local =
      Local(transform.localPosition(), transform.localEulerAngles().z, transform.localScale());
  Transform* parent = transform.parent();
  return parent ? World(*parent) * local : local;
}
