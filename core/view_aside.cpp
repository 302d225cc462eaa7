#include "core/view_aside.h"

#include <utility>

#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

}  // namespace

void ViewAside::Start(std::unique_ptr<GameObject> view, const std::vector<SpritePtr>& pictures) {
  Reset();
  view_ = std::move(view);
  if (!view_) return;
  nodes_ = UiTree::CollectFrom(view_.get());
  for (const SpritePtr& picture : pictures) {
    if (picture && picture->texture && !picture->texture->painted()) pictures_.push_back(picture);
  }
  copies_ = std::make_unique<ScaledTextures::Held>();
}

bool ViewAside::Step() {
  if (nextPicture_ < pictures_.size()) {
    // a picture painted now, as its first drawing would
    pictures_[nextPicture_++]->texture->surface();
    return false;
  }
  if (nextNode_ < nodes_.size()) {
    DrawIntoNothing(nodes_, nextNode_, kGraphicsPerStep, true, *copies_);
    return false;
  }
  nodes_.clear();  // (their pointers go stale once the view changes)
  nextNode_ = 0;
  return true;
}

void ViewAside::Reset() {
  nodes_.clear();
  nextNode_ = 0;
  pictures_.clear();
  nextPicture_ = 0;
  // the view goes before the copies it drew: both only hold
  view_.reset();
  copies_.reset();
}

void ViewAside::DrawIntoNothing(const std::vector<UiNode>& nodes, size_t& next, size_t count,
                                bool oneCopy, ScaledTextures::Held& copies) {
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
