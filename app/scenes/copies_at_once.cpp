#include "app/scenes/copies_at_once.h"

#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace CopiesAtOnce {

void Draw(const std::vector<UiNode>& nodes, size_t& next, size_t count, bool oneCopy,
          ScaledTextures::Held& copies) {
  DrawList scratch;
  Painter painter(scratch);
  const size_t before = copies.count();
  const float canvasScale = Canvas::ScaleFactor();
  copies.Collect([&] {
    for (size_t drawn = 0; next < nodes.size() && drawn < count; ++drawn) {
      const UiNode& node = nodes[next++];
      node.graphic->Draw({painter, node.toPixels, node.rect, node.alpha, canvasScale});
      if (oneCopy && copies.count() != before) break;
    }
  });
}

std::unique_ptr<ScaledTextures::Held> Of(GameObject* canvas) {
  auto copies = std::make_unique<ScaledTextures::Held>();
  if (!canvas || !RenderDevice::renderer()) return copies;
  const std::vector<UiNode> nodes = UiTree::CollectFrom(canvas);
  size_t next = 0;
  Draw(nodes, next, nodes.size(), false, *copies);
  return copies;
}

}  // namespace CopiesAtOnce
