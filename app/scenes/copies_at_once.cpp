/*
 * Collects a canvas's UI nodes and draws them all in one step. A null canvas or a missing renderer
 * gives an empty holder, not a null pointer.
 */
#include "app/scenes/copies_at_once.h"

#include <vector>

#include "core/view_aside.h"
#include "platform/render/render_device.h"

namespace CopiesAtOnce {

std::unique_ptr<ScaledTextures::Held> Of(GameObject* canvas) {
  auto copies = std::make_unique<ScaledTextures::Held>();
  if (!canvas || !RenderDevice::renderer()) return copies;
  const std::vector<UiNode> nodes = UiTree::CollectFrom(canvas);
  size_t next = 0;
  ViewAside::DrawIntoNothing(nodes, next, nodes.size(), false, *copies);
  return copies;
}

}  // namespace CopiesAtOnce
