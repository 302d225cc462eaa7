#include "platform/render/cached_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/texture.h"
#include "platform/render/translucent_fill.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"

namespace {

// Frames running a growing card's content may change and still be drawn into its picture.
constexpr int kChangedFramesDrawnAtOnce = 2;
// Frames the shared canvas may go unused before it goes: a card's size of memory.
constexpr int kCanvasUnusedFrames = 60;
// The pixels a step of a picture made ahead draws or reads back, whatever the view's size (a
// pixel costs the same in any view): a few milliseconds at most on the software renderer,
// spare beside a frame at rest at 540x960 as at 1080x1920. Smaller steps left the wheel's
// card unmade when it was opened a few frames after its screen came.
constexpr int64_t kAheadStepPixels = 1080 * 1920 / 2;

// Where pictures are drawn on the software renderer before they are read back: one target
// kept while pictures are being made (a dialog's card, then its wheel), rather than a
// texture made and freed for each, whose fresh pages cost more than the drawing.
struct Canvas {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0, height = 0;
  int unusedFrames = 0;
};

Canvas& SharedCanvasState() {
  static Canvas canvas;
  return canvas;
}

SDL_Texture* SharedCanvas(SDL_Renderer* renderer, int width, int height) {
  Canvas& c = SharedCanvasState();
  const bool current = c.texture && c.generation == RenderDevice::generation();
  c.unusedFrames = 0;
  if (current && c.width >= width && c.height >= height) return c.texture;
  if (current) SDL_DestroyTexture(c.texture);
  c.width = std::max(width, current ? c.width : 0);
  c.height = std::max(height, current ? c.height : 0);
  c.generation = RenderDevice::generation();
  c.texture =
      SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, c.width, c.height);
  return c.texture;
}

std::vector<CachedLayer::Ahead*>& Aheads() {
  // (never destroyed: pictures held ahead by what is never destroyed either leave it at exit)
  static auto* aheads = new std::vector<CachedLayer::Ahead*>;
  return *aheads;
}

// A canvas no longer wanted (a picture made ahead, taken) kept as the shared one where there is
// none, rather than freed in the frame that took it.
void Share(SDL_Texture* texture, int width, int height) {
  Canvas& c = SharedCanvasState();
  if (c.texture && c.generation == RenderDevice::generation()) {
    SDL_DestroyTexture(texture);
    return;
  }
  c = {texture, RenderDevice::generation(), width, height, 0};
}

bool Near(const Affine2& x, const Affine2& y) {
  constexpr float kLinear = 1e-4f, kPixels = 1.0f / 64;
  return std::fabs(x.a - y.a) < kLinear && std::fabs(x.b - y.b) < kLinear &&
         std::fabs(x.c - y.c) < kLinear && std::fabs(x.d - y.d) < kLinear &&
         std::fabs(x.tx - y.tx) < kPixels && std::fabs(x.ty - y.ty) < kPixels;
}

}  // namespace

Affine2 CachedLayer::Steady(size_t index, const Affine2& map) {
  if (index >= maps_.size()) maps_.resize(index + 1);
  if (!Near(maps_[index], map)) maps_[index] = map;
  return maps_[index];
}

CachedLayer::~CachedLayer() {
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
}

void CachedLayer::Release() {
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  image_ = {};
  drawnHash_ = askedHash_ = 0;
  changedFrames_ = 0;
  maps_.clear();
  inTheView_ = shownAtRest_ = false;
}

bool CachedLayer::Record(DrawList& list, const std::vector<UiNode>& nodes, size_t begin, size_t end,
                         float canvasScale) {
  const UiNode& root = nodes[begin];
  if (!RenderDevice::renderer()) return false;
  if (root.alpha <= 0.001f) {
    if (whileAnimating) Release();  // faded out: its picture is of no more use
    return false;
  }
  const Affine2& m = root.toPixels;
  const float scale = std::hypot(m.a, m.b);
  // an animating layer is drawn at its resting size, the canvas's, and its picture scaled
  const float grown = whileAnimating && canvasScale > 0 ? scale / canvasScale : 1.0f;
  const bool atItsSize = std::fabs(grown - 1) < 1e-5f;
  // At rest its graphics are drawn directly and its picture freed; in the frame its fade
  // ends, a picture drawn in the view still holding what they show stands for them (the
  // same pixels for a copy of the view, not the whole screen drawn again).
  const bool atRest = whileAnimating && root.alpha >= 0.999f && atItsSize;
  if (atRest && (shownAtRest_ || !inTheView_ || !RenderDevice::software())) {
    Release();
    return false;
  }
  Planned plan;
  if (!Plan(nodes, begin, end, canvasScale, false, plan)) return false;
  const uint64_t hash = plan.hash;
  const int width = plan.width, height = plan.height;
  // On the software renderer a picture is its own pixels alone, drawn by our own sampler
  // (turned, growing, fading) and made in a canvas all layers share: no texture of its own,
  // a copy of it fewer (megabytes for a wheel). On a GPU it is a texture.
  const bool software = RenderDevice::software();
  const bool havePicture =
      software ? image_.width == width && image_.height == height : texture_ != nullptr;
  const bool stale = !havePicture || generation_ != RenderDevice::generation() ||
                     (!software && targetsEpoch_ != RenderDevice::targetsEpoch()) ||
                     width_ != width || height_ != height || drawnHash_ != hash;
  if (atRest) {
    shownAtRest_ = !stale && plan.left == 0 && plan.top == 0;
    if (!shownAtRest_) Release();
    return false;
  }
  if (software && !whileAnimating && !plan.turned && !plan.scaled && root.alpha >= 0.999f) {
    // Upright, at its size and unfaded, it shows the same drawn directly; its picture is
    // made all the same once it holds still, ready for when it turns.
    const bool held = askedHash_ == hash;
    askedHash_ = hash;
    if (stale && held && Redraw(plan.content, width, height)) drawnHash_ = hash;
    return false;
  }
  if (stale) {
    // What changes every frame is cheaper drawn directly than into a picture used once. A
    // growing card is drawn into its picture at once all the same: drawn directly, its first
    // frames would stretch every graphic, and its text, laid out in its first frame, settles
    // by the next; only a card changing frame after frame goes direct.
    const bool held = askedHash_ == hash;
    askedHash_ = hash;
    changedFrames_ = held ? 0 : changedFrames_ + 1;
    const bool drawnAtOnce = whileAnimating && changedFrames_ <= kChangedFramesDrawnAtOnce;
    if (!(held || drawnAtOnce)) return false;
    if (!TakeAhead(plan.content, width, height) && !Redraw(plan.content, width, height))
      return false;
    drawnHash_ = hash;
  } else {
    changedFrames_ = 0;
  }
  askedHash_ = hash;

  const SDL_Color tint{255, 255, 255, ToSdlColor({1, 1, 1, root.alpha}).a};
  const Affine2& toPixels = plan.toPixels;
  if (software) {
    list.Turned(nullptr, textureId_, &image_, toPixels, width, height, round, tint);
  } else if (plan.scaled) {
    list.Copy(texture_, textureId_, {0, 0, width, height},
              {toPixels.tx, toPixels.ty, static_cast<float>(width) * toPixels.a,
               static_cast<float>(height) * toPixels.d},
              tint, SDL_FLIP_NONE);
  } else if (!plan.turned) {
    list.Copy(texture_, textureId_, {0, 0, width, height},
              {static_cast<float>(plan.left), static_cast<float>(plan.top),
               static_cast<float>(width), static_cast<float>(height)},
              tint, SDL_FLIP_NONE);
  } else {
    list.Turned(texture_, textureId_, nullptr, toPixels, width, height, round, tint);
  }
  return true;
}

bool CachedLayer::Plan(const std::vector<UiNode>& nodes, size_t begin, size_t end,
                       float canvasScale, bool growing, Planned& out) {
  const UiNode& root = nodes[begin];
  const Affine2& m = root.toPixels;
  const float scale = std::hypot(m.a, m.b);
  const float grown = whileAnimating && canvasScale > 0 ? scale / canvasScale : 1.0f;
  const bool atItsSize = std::fabs(grown - 1) < 1e-5f && !growing;
  const bool turnedRoot = std::fabs(m.b) > 1e-3f * scale || std::fabs(m.c) > 1e-3f * scale;
  if (whileAnimating && turnedRoot) return false;  // turned, its graphics are drawn directly
  // Only fading, at its size and upright (a screen coming in), its picture is in view pixels,
  // shifted: clipped graphics (a scrolling list) keep their clips, and what lies off the view
  // never shows, so the picture holds the view's part alone.
  const bool fading = whileAnimating && atItsSize;
  bool clipped = false;
  for (size_t i = begin; i < end; ++i) clipped = clipped || nodes[i].clipped;
  if (clipped && !fading) return false;  // a clip is in view pixels, which the layer has not
  // The layer's own space: view pixels turned back by the root's angle about its centre,
  // which stays put while it turns, so that the picture is the same at every angle.
  // Whole-pixel offsets keep an unturned layer's pixels exactly where direct drawing puts
  // them, and a texel of margin keeps the filtered edge inside the picture.
  const UiRect& r = root.rect;
  const Vec2 centre = m.Apply({r.x + r.width / 2, r.y + r.height / 2});
  Affine2 aboutCentre = Affine2::Translate(centre.x, centre.y) *
                        Affine2::RotateDegrees(-std::atan2(m.b, m.a) * 180 / 3.14159265f) *
                        Affine2::Scale(1 / grown, 1 / grown) *
                        Affine2::Translate(-centre.x, -centre.y);
  // An animating layer's graphics are placed from its own object down (see Resting): the
  // same floats at every size it grows through, and in its view built aside.
  auto* own = whileAnimating ? gameObject()->GetComponent<RectTransform>() : nullptr;
  const bool resting = own && own->laidOut;
  if (whileAnimating) {
    // the same texel phase at every size, or each frame would ask for another picture
    const Affine2 at = aboutCentre * (resting ? own->toPixels : m);
    aboutCentre =
        Affine2::Translate(std::round(at.tx) - at.tx, std::round(at.ty) - at.ty) * aboutCentre;
  }
  const Affine2 upright = aboutCentre * m;
  if (std::fabs(upright.b) > 1e-3f * scale || std::fabs(upright.c) > 1e-3f * scale)
    return false;  // sheared: no upright picture of it exists
  Vec2 p0 = upright.Apply({r.x, r.y}), p1 = upright.Apply({r.xMax(), r.yMax()});
  float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
  float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
  if (root.graphic->gameObject() != gameObject()) {
    // no graphic of its own: the picture holds every graphic under it
    for (size_t i = begin + 1; i < end; ++i) {
      const Affine2 map = aboutCentre * nodes[i].toPixels;
      const UiRect& n = nodes[i].rect;
      for (Vec2 corner :
           {Vec2{n.x, n.y}, Vec2{n.xMax(), n.y}, Vec2{n.x, n.yMax()}, Vec2{n.xMax(), n.yMax()}}) {
        const Vec2 p = map.Apply(corner);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
    }
  }
  // (edges on whole pixels, as they mostly are, come out a few ulps either side by angle)
  auto down = [](float v) { return static_cast<int>(std::floor(v + 1e-3f)); };
  auto up = [](float v) { return static_cast<int>(std::ceil(v - 1e-3f)); };
  int left = down(x0) - 1, top = down(y0) - 1;
  int width = up(x1) + 1 - left;
  int height = up(y1) + 1 - top;
  const bool inViewPixels = Near(aboutCentre, Affine2{});
  if (clipped && !inViewPixels) return false;
  if (fading && inViewPixels) {
    // nothing of it off the view ever shows (no texel is filtered: no margin either)
    const int right = std::min(left + width, Screen::width()),
              bottom = std::min(top + height, Screen::height());
    left = std::max(left, 0), top = std::max(top, 0);
    width = right - left, height = bottom - top;
  }
  // drawing culls what lies off the view, so the picture may be no larger than the view
  if (width <= 2 || height <= 2 || width > Screen::width() || height > Screen::height())
    return false;
  const Affine2 toLayer =
      Affine2::Translate(-static_cast<float>(left), -static_cast<float>(top)) * aboutCentre;
  // Upright at the canvas's scale, its own object's origin on a whole pixel of the picture.
  std::optional<Affine2> layerAt;
  Placements placed;
  if (resting) {
    const Affine2 at = toLayer * own->toPixels;
    const float k = canvasScale;
    if (std::fabs(at.a - k) < 1e-3f * k && std::fabs(at.d + k) < 1e-3f * k &&
        std::fabs(at.b) < 1e-3f * k && std::fabs(at.c) < 1e-3f * k)
      layerAt = Affine2{k, 0, 0, -k, std::round(at.tx), std::round(at.ty)};
    if (layerAt) placed[gameObject()] = {*layerAt, own->rect()};
  }

  DrawList& content = out.content;
  Painter painter(content);
  // a growing card's first picture is its last: its scaled copies made at once, as it will
  // draw them at rest
  std::optional<ScaledTextures::AtOnce> atOnce;
  if (whileAnimating) atOnce.emplace();
  for (size_t i = begin; i < end; ++i) {
    const UiNode& node = nodes[i];
    if (clipped) {
      SDL_Rect clip = node.clip;
      clip.x -= left, clip.y -= top;
      painter.SetClip(node.clipped ? &clip : nullptr);
    }
    Affine2 map;
    if (!layerAt || !Resting(node.graphic->gameObject(), placed, map))
      map = Steady(i - begin, toLayer * node.toPixels);
    node.graphic->Draw({painter, map, node.rect, node.alpha / root.alpha, canvasScale});
  }
  painter.SetClip(nullptr);
  out.hash =
      content.Hash() ^ (static_cast<uint64_t>(width) << 40) ^ (static_cast<uint64_t>(height) << 20);
  if (!toLayer.Invert(out.toPixels)) return false;
  out.scaled = std::fabs(grown - 1) > 1e-5f;
  out.turned =
      !out.scaled && (std::fabs(out.toPixels.b) >= 1e-6f || std::fabs(out.toPixels.c) >= 1e-6f);
  out.left = left, out.top = top, out.width = width, out.height = height;
  return true;
}

bool CachedLayer::Resting(GameObject* object, Placements& placed, Affine2& out) const {
  // laid out as the UI tree does, down from the nearest object placed already (this one at
  // first)
  std::vector<GameObject*> path;
  GameObject* o = object;
  auto found = placed.end();
  for (; o; o = o->parent()) {
    found = placed.find(o);
    if (found != placed.end()) break;
    path.push_back(o);
  }
  if (!o) return false;
  Affine2 map = found->second.map;
  UiRect rect = found->second.rect;
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    const Transform& t = (*step)->transform();
    const Vec3 offset = t.localPosition();
    Vec2 pivot{};
    if (auto* rt = (*step)->GetComponent<RectTransform>()) {
      UiRect inner;
      RectTransform::Resolve(*rt, rect, inner, pivot);
      rect = inner;
    } else {
      rect.x -= offset.x;
      rect.y -= offset.y;
    }
    map = map * Affine2::Local({pivot.x + offset.x, pivot.y + offset.y, 0}, t.localEulerAngles().z,
                               t.localScale());
    placed[*step] = {map, rect};
  }
  out = map;
  return true;
}

bool CachedLayer::TakeAhead(const DrawList& content, int width, int height) {
  if (!whileAnimating || !RenderDevice::software()) return false;
  for (Ahead* ahead : Aheads()) {
    if (!ahead->ready_ || ahead->width_ != width || ahead->height_ != height ||
        ahead->generation_ != RenderDevice::generation())
      continue;
    // It holds the picture of the view aside: where the view opened shows otherwise (a
    // prize drawn at random, a button for the state it opens in), that is drawn again.
    std::vector<SDL_Rect> damage;
    if (!content.Damage(ahead->content_, width, height, damage)) continue;
    int64_t damaged = 0;
    for (const SDL_Rect& rect : damage) damaged += static_cast<int64_t>(rect.w) * rect.h;
    if (2 * damaged > static_cast<int64_t>(width) * height) continue;  // no cheaper than anew
    if (!ahead->Patch(content, damage)) {
      ahead->Clear();  // (its picture may be drawn over in part)
      continue;
    }
    if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    image_ = std::move(ahead->image_);
    // its canvas kept as the shared one, not freed in this frame
    Share(std::exchange(ahead->canvas_, nullptr), width, height);
    ahead->Clear();
    inTheView_ = false;
    generation_ = RenderDevice::generation();
    width_ = width;
    height_ = height;
    textureId_ = Texture::NewId();
    ++takenAhead_;
    return true;
  }
  return false;
}

bool CachedLayer::Redraw(const DrawList& content, int width, int height) {
  SDL_Renderer* renderer = RenderDevice::renderer();
  const bool software = RenderDevice::software();
  inTheView_ = software && whileAnimating && DrawnInTheView(content, width, height);
  if (inTheView_) {
    ++redraws_;
    return true;
  }
  SDL_Texture* canvas = nullptr;
  if (software) {
    if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    canvas = SharedCanvas(renderer, width, height);
  } else {
    if (!texture_ || generation_ != RenderDevice::generation() || width_ != width ||
        height_ != height) {
      if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
      texture_ =
          SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
      if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
      }
    }
    canvas = texture_;
  }
  generation_ = RenderDevice::generation();
  width_ = width;
  height_ = height;
  if (!canvas) {
    image_ = {};
    return false;
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, canvas) != 0) return false;
  const TranslucentFill::KeepingAlpha keepingAlpha;
  // (the corner of a shared canvas this picture takes)
  const SDL_Rect part{0, 0, width, height};
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &part);
  RenderDevice::CountDrawCalls();
  // the background goes in as it is, edges and all, so the picture blends like it would
  content.ReplayRange(renderer, nullptr, 0, 1, true);
  bool ok = true;
  if (!software) {
    content.ReplayRange(renderer, nullptr, 1, content.size());
  } else if (whileAnimating) {
    // (a picture shown only while it fades and grows may let the screen through by a step
    // or two: not worth two more copies of it in memory)
    content.ReplayRange(renderer, nullptr, 1, content.size());
    // scaled by our own sampler from its pixels: SDL's software renderer makes a scaled
    // copy in a new buffer for every blended stretch, a card's size of memory each frame
    Texels& argb = image_.pixels;
    argb.resize(static_cast<size_t>(width) * height);
    ok = SDL_RenderReadPixels(renderer, &part, kDrawPixelFormat, argb.data(), width * 4) == 0;
    if (ok) image_.Assign(argb.data(), width, height, width * 4);
  } else {
    // The software blender takes an opaque pixel's alpha down a step for every graphic
    // blended over it; so shown, the picture would let the screen through. Where the
    // background is opaque the picture is.
    // (read back into the turned picture's own pixels, and only the background's alpha
    // kept aside: a wheel's picture is megabytes, every copy of it counts)
    const size_t count = static_cast<size_t>(width) * height;
    Texels& argb = image_.pixels;
    argb.resize(count);
    ok = SDL_RenderReadPixels(renderer, &part, kDrawPixelFormat, argb.data(), width * 4) == 0;
    std::vector<uint8_t> backgroundAlpha(count);
    for (size_t i = 0; i < count; ++i) backgroundAlpha[i] = static_cast<uint8_t>(argb[i] >> 24);
    content.ReplayRange(renderer, nullptr, 1, content.size());
    ok = ok && SDL_RenderReadPixels(renderer, &part, kDrawPixelFormat, argb.data(), width * 4) == 0;
    if (ok) {
      for (size_t i = 0; i < count; ++i) {
        if (backgroundAlpha[i] > (argb[i] >> 24))
          argb[i] = (argb[i] & 0xffffffu) | (static_cast<uint32_t>(backgroundAlpha[i]) << 24);
      }
      image_.Assign(argb.data(), width, height, width * 4);  // premultiplied in place
    }
  }
  if (software && !ok) image_ = {};
  SDL_SetRenderTarget(renderer, target);
  targetsEpoch_ = RenderDevice::targetsEpoch();
  textureId_ = Texture::NewId();
  ++redraws_;
  return ok;
}

bool CachedLayer::DrawnInTheView(const DrawList& content, int width, int height) {
  // Opaque over the whole view (a screen coming in), the picture is drawn in the view itself,
  // which the frame then draws again whole: no canvas to clear, draw and read back.
  SDL_Surface* view = RenderDevice::DirectView();
  if (!view || view->w != width || view->h != height || width != Screen::width() ||
      height != Screen::height() || !content.OpaqueFill(0, {0, 0, width, height}))
    return false;
  SDL_Renderer* renderer = RenderDevice::renderer();
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  content.ReplayRange(renderer, nullptr, 0, content.size());
  RenderDevice::DirectView();          // the renderer's queued drawing done
  FrameRenderer::ReleaseKeptScreen();  // none is kept under this picture: its memory is ours
  image_.AssignOpaque(view->pixels, width, height, view->pitch);
  generation_ = RenderDevice::generation();
  width_ = width;
  height_ = height;
  textureId_ = Texture::NewId();
  return true;
}

void CachedLayer::EndFrame() {
  Canvas& c = SharedCanvasState();
  if (c.texture && ++c.unusedFrames > kCanvasUnusedFrames) {
    if (c.generation == RenderDevice::generation()) SDL_DestroyTexture(c.texture);
    c = {};
  }
}

CachedLayer::Ahead::Ahead() {
  Aheads().push_back(this);
}

CachedLayer::Ahead::~Ahead() {
  DropCanvas();
  std::erase(Aheads(), this);
}

void CachedLayer::Ahead::DropCanvas() {
  if (canvas_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
}

size_t CachedLayer::Ahead::bytes() const {
  return (canvas_ ? static_cast<size_t>(width_) * height_ * 4 : 0) +
         (image_.pixels.size() + band_.pixels.size()) * 4;
}

bool CachedLayer::Ahead::Start(CachedLayer& layer, const std::vector<UiNode>& nodes, size_t begin,
                               size_t end, float canvasScale) {
  Clear();
  // (a round picture's middle is found by a pass over all of it, which patching it would not
  // keep true)
  if (!layer.whileAnimating || layer.round || !RenderDevice::software() || begin >= end ||
      end > nodes.size())
    return false;
  Planned plan;
  if (!layer.Plan(nodes, begin, end, canvasScale, true, plan) || plan.content.size() == 0)
    return false;
  content_ = std::move(plan.content);
  width_ = plan.width;
  height_ = plan.height;
  generation_ = RenderDevice::generation();
  return true;
}

void CachedLayer::Ahead::Count(uint32_t texel, int64_t sign) {
  clear_ += texel == 0 ? sign : 0;
  notOpaque_ += (texel >> 24) != 255 ? sign : 0;
}

bool CachedLayer::Ahead::Patch(const DrawList& content, const std::vector<SDL_Rect>& areas) {
  SDL_Renderer* renderer = RenderDevice::renderer();
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (!canvas_ || SDL_SetRenderTarget(renderer, canvas_) != 0) return false;
  bool ok = true;
  {
    const TranslucentFill::KeepingAlpha keepingAlpha;
    for (const SDL_Rect& area : areas) {
      // the area drawn anew, as Redraw draws the whole picture
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderFillRect(renderer, &area);
      content.ReplayRange(renderer, &area, 0, content.size(), true);
      Texels argb(static_cast<size_t>(area.w) * area.h);
      ok = ok &&
           SDL_RenderReadPixels(renderer, &area, kDrawPixelFormat, argb.data(), area.w * 4) == 0;
      if (!ok) break;
      TurnedImage part;
      part.Assign(argb.data(), area.w, area.h, area.w * 4);  // premultiplied as the whole is
      for (int y = 0; y < area.h; ++y) {
        uint32_t* row = &image_.pixels[static_cast<size_t>(area.y + y) * width_ + area.x];
        const uint32_t* from = &part.pixels[static_cast<size_t>(y) * area.w];
        for (int x = 0; x < area.w; ++x) {
          Count(row[x], -1);
          Count(from[x], 1);
          row[x] = from[x];
        }
      }
    }
  }
  SDL_SetRenderTarget(renderer, target);
  if (!ok) return false;
  // What a whole picture's Assign finds, but the distances from its middle: a picture made
  // ahead is never round, and those count only for a round one.
  image_.opaque = notOpaque_ == 0;
  image_.mostlyClear =
      2 * clear_ >= static_cast<int64_t>(image_.pixels.size()) && !image_.pixels.empty();
  return true;
}

void CachedLayer::Ahead::Clear() {
  DropCanvas();
  content_.Clear();
  width_ = height_ = 0;
  next_ = 0;
  bandTop_ = 0;
  readRows_ = 0;
  ready_ = false;
  image_ = {};
  band_ = {};
}

bool CachedLayer::Ahead::Step() {
  if (ready_ || content_.size() == 0) return true;  // made, or nothing to make
  SDL_Renderer* renderer = RenderDevice::renderer();
  if (!renderer || generation_ != RenderDevice::generation()) {
    Clear();
    return true;
  }
  if (!canvas_) {
    // a canvas of its own, not the one layers share: pictures are made there between steps
    canvas_ =
        SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!canvas_) Clear();
    return !canvas_;
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, canvas_) != 0) {
    Clear();
    return true;
  }
  // Drawn as Redraw draws a growing layer's picture, in steps of about as many pixels, then
  // read back and premultiplied a band of rows a step.
  const TranslucentFill::KeepingAlpha keepingAlpha;
  const SDL_Rect part{0, 0, width_, height_};
  const int64_t budget = kAheadStepPixels;
  int64_t spent = 0;
  if (next_ == 0) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &part);
    content_.ReplayRange(renderer, nullptr, 0, 1, true);
    spent = static_cast<int64_t>(width_) * height_ + content_.CoveredPixels(0, 1, part);
    next_ = 1;
  }
  if (next_ < content_.size()) {
    const int64_t first = content_.CoveredPixels(next_, next_ + 1, part);
    if (spent == 0 && first > budget) {
      // one command over the budget (a card-wide blend): a band of rows a step, clipped to
      // it, as the frame draws only the areas it changed
      const int rows = std::clamp(static_cast<int>(budget * height_ / first), 1,
                                  height_ - bandTop_);
      const SDL_Rect band{0, bandTop_, width_, rows};
      content_.ReplayRange(renderer, &band, next_, next_ + 1);
      SDL_RenderSetClipRect(renderer, nullptr);
      bandTop_ += rows;
      if (bandTop_ >= height_) {
        bandTop_ = 0;
        ++next_;
      }
    } else {
      size_t last = next_;
      for (; last < content_.size(); ++last) {
        const int64_t cost = content_.CoveredPixels(last, last + 1, part);
        if (spent > 0 && spent + cost > budget) break;  // (one command a step at least)
        spent += cost;
      }
      content_.ReplayRange(renderer, nullptr, next_, last);
      next_ = last;
    }
    SDL_SetRenderTarget(renderer, target);
    return false;
  }
  // (the picture's pages are first touched band by band, each in its step)
  if (readRows_ == 0) {
    image_.pixels.resize(static_cast<size_t>(width_) * height_);
    clear_ = notOpaque_ = 0;
  }
  const int rows = std::clamp(static_cast<int>(budget / std::max(width_, 1)), 1,
                              height_ - readRows_);
  const SDL_Rect band{0, readRows_, width_, rows};
  Texels& argb = band_.pixels;
  argb.resize(static_cast<size_t>(width_) * rows);
  const bool read =
      SDL_RenderReadPixels(renderer, &band, kDrawPixelFormat, argb.data(), width_ * 4) == 0;
  SDL_SetRenderTarget(renderer, target);
  if (!read) {
    Clear();
    return true;
  }
  band_.Assign(argb.data(), width_, rows, width_ * 4);  // in place, as the whole picture's is
  uint32_t* out = &image_.pixels[static_cast<size_t>(readRows_) * width_];
  for (const uint32_t texel : band_.pixels) {
    Count(texel, 1);
    *out++ = texel;
  }
  readRows_ += rows;
  if (readRows_ < height_) return false;
  band_ = {};
  // What a whole picture's Assign finds, but the distances from its middle: a picture made
  // ahead is never round, and those count only for a round one.
  image_.width = width_;
  image_.height = height_;
  image_.opaque = notOpaque_ == 0;
  image_.mostlyClear = 2 * clear_ >= static_cast<int64_t>(image_.pixels.size());
  ready_ = true;
  return true;
}
