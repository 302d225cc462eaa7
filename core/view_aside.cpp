#include "core/view_aside.h"

#include <cstdint>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace {

// Graphics drawn in one step at most, when none of them makes anything.
constexpr size_t kGraphicsPerStep = 24;

// Whether the last frame drew most of the view (a screen coming in, a dim fading): such
// frames keep their time.
bool MostOfTheViewDrawn() {
  if (FrameRenderer::lastDrawCalls() == 0) return false;
  const std::vector<SDL_Rect>* areas = FrameRenderer::lastDrawnAreas();
  if (!areas) return true;
  int64_t drawn = 0;
  for (const SDL_Rect& area : *areas) drawn += static_cast<int64_t>(area.w) * area.h;
  return 2 * drawn >= static_cast<int64_t>(Screen::width()) * Screen::height();
}

}  // namespace

void ViewAside::Start(std::unique_ptr<GameObject> view, const std::vector<SpritePtr>& pictures,
                      bool layerPictures) {
  Reset();
  layerPictures_ = layerPictures;
  view_ = std::move(view);
  if (!view_) return;
  nodes_ = UiTree::CollectFrom(view_.get());
  for (const SpritePtr& picture : pictures) {
    if (picture && picture->texture && !picture->texture->painted()) pictures_.push_back(picture);
  }
  copies_ = std::make_unique<ScaledTextures::Held>();
}

bool ViewAside::Step() {
  // one whose card's picture is made too, the heaviest work ahead there is, is prepared
  // beside frames at rest or changing in places only
  if (layerPictures_ && MostOfTheViewDrawn()) return false;
  while (nextPicture_ < pictures_.size()) {
    // a picture painted now, as its first drawing would; one painted since (named twice,
    // drawn by its screen) takes no step
    Texture& texture = *pictures_[nextPicture_++]->texture;
    if (texture.painted()) continue;
    texture.surface();
    return false;
  }
  if (nextNode_ < nodes_.size()) {
    DrawIntoNothing(nodes_, nextNode_, kGraphicsPerStep, true, *copies_);
    return false;
  }
  if (layerPictures_ && !layersPlanned_) {
    PlanLayerPictures();
    return false;
  }
  nodes_.clear();  // (their pointers go stale once the view changes)
  nextNode_ = 0;
  while (nextLayer_ < layers_.size()) {
    if (!layers_[nextLayer_]->Step()) return false;
    ++nextLayer_;
  }
  return true;
}

void ViewAside::PlanLayerPictures() {
  layersPlanned_ = true;
  const float canvasScale = Canvas::ScaleFactor();
  for (CachedLayer* layer : view_->GetComponentsInChildren<CachedLayer>(true)) {
    if (!layer->whileAnimating || !layer->enabled()) continue;
    // its graphics: the run of nodes under its object, as the frame finds them
    GameObject* object = layer->gameObject();
    auto under = [&](size_t i) {
      for (GameObject* o = nodes_[i].graphic->gameObject(); o; o = o->parent()) {
        if (o == object) return true;
      }
      return false;
    };
    size_t begin = 0;
    while (begin < nodes_.size() && !under(begin)) ++begin;
    size_t end = begin;
    while (end < nodes_.size() && under(end)) ++end;
    auto ahead = std::make_unique<CachedLayer::Ahead>();
    // the copies its drawing makes are held with the view's
    bool planned = false;
    copies_->Collect([&] { planned = ahead->Start(*layer, nodes_, begin, end, canvasScale); });
    if (planned) layers_.push_back(std::move(ahead));
  }
}

size_t ViewAside::readyLayerPictures() const {
  size_t ready = 0;
  for (const auto& layer : layers_) ready += layer->ready() ? 1 : 0;
  return ready;
}

size_t ViewAside::layerPictureBytes() const {
  size_t bytes = 0;
  for (const auto& layer : layers_) bytes += layer->bytes();
  return bytes;
}

void ViewAside::Reset() {
  nodes_.clear();
  nextNode_ = 0;
  pictures_.clear();
  nextPicture_ = 0;
  layers_.clear();  // (their pictures drew on the view's text and copies)
  nextLayer_ = 0;
  layersPlanned_ = layerPictures_ = false;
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
