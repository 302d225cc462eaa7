/*
 * Measures what an object draws: a mesh with vertices comes first, then a sprite that is set,
 * otherwise there is no value.
 */
#include "platform/physics2d/shape_fit.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

std::optional<UiRect> DrawnBounds(const GameObject& object) {
  if (auto* mesh = object.GetComponent<MeshRenderer>(); mesh && !mesh->vertices.empty()) {
    // Starting at a real vertex keeps the origin out of the box.
    Vec2 lo = mesh->vertices[0], hi = mesh->vertices[0];
    for (Vec2 v : mesh->vertices) {
      lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
      hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    return UiRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  if (auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
    return sprite->LocalBounds();
  }
  return std::nullopt;
}
