/*
 * Places a mesh by its object's transform and hands it to Painter.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/painter.h"

void MeshRenderer::Draw(Painter& painter, const Affine2& worldToPixels) {
  painter.Mesh(worldToPixels * Affine2::World(transform()), vertices, colors, triangles, color);
}
