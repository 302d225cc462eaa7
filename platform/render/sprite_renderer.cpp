/*
 * Places a sprite around its pivot and draws it through the object's transform.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/painter.h"

UiRect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  // 200x100 pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
  Vec2 size = sprite->size();
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(Painter& painter, const Affine2& worldToPixels) {
  if (!sprite || sprite->IsMissing()) return;
  Affine2 map = worldToPixels * Affine2::World(transform());
  painter.SpriteQuad(*sprite, map, LocalBounds(), color, true, 1.0f / sprite->pixelsPerUnit, flipX,
                     flipY);
}
