#include "platform/render/cached_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
#include "platform/ui/ui_tree.h"

namespace {

// Frames running a growing card's content may change and still be drawn into its picture.
constexpr int kChangedFramesDrawnAtOnce = 2;
// Frames the shared canvas may go unused before it goes: a card's size of memory.
constexpr int kCanvasUnusedFrames = 60;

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
  const bool turnedRoot = std::fabs(m.b) > 1e-3f * scale || std::fabs(m.c) > 1e-3f * scale;
  // At rest its graphics are drawn directly and its picture freed; in the frame its fade
  // ends, a picture drawn in the view still holding what they show stands for them (the
  // same pixels for a copy of the view, not the whole screen drawn again).
  const bool atRest = whileAnimating && root.alpha >= 0.999f && atItsSize;
  if (atRest && (shownAtRest_ || !inTheView_ || !RenderDevice::software())) {
    Release();
    return false;
  }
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
  if (whileAnimating) {
    // the same texel phase at every size, or each frame would ask for another picture
    const Affine2 at = aboutCentre * m;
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

  DrawList content;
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
    node.graphic->Draw({painter, Steady(i - begin, toLayer * node.toPixels), node.rect,
                        node.alpha / root.alpha, canvasScale});
  }
  painter.SetClip(nullptr);
  uint64_t hash =
      content.Hash() ^ (static_cast<uint64_t>(width) << 40) ^ (static_cast<uint64_t>(height) << 20);
  Affine2 toPixels;
  if (!toLayer.Invert(toPixels)) return false;
  const bool scaled = std::fabs(grown - 1) > 1e-5f;
  const bool turned = !scaled && (std::fabs(toPixels.b) >= 1e-6f || std::fabs(toPixels.c) >= 1e-6f);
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
    shownAtRest_ = !stale && left == 0 && top == 0;
    if (!shownAtRest_) Release();
    return false;
  }
  if (software && !whileAnimating && !turned && !scaled && root.alpha >= 0.999f) {
    // Upright, at its size and unfaded, it shows the same drawn directly; its picture is
    // made all the same once it holds still, ready for when it turns.
    const bool held = askedHash_ == hash;
    askedHash_ = hash;
    if (stale && held && Redraw(content, width, height)) drawnHash_ = hash;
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
    if (!(held || drawnAtOnce) || !Redraw(content, width, height)) return false;
    drawnHash_ = hash;
  } else {
    changedFrames_ = 0;
  }
  askedHash_ = hash;

  const SDL_Color tint{255, 255, 255, ToSdlColor({1, 1, 1, root.alpha}).a};
  if (software) {
    list.Turned(nullptr, textureId_, &image_, toPixels, width, height, round, tint);
  } else if (scaled) {
    list.Copy(texture_, textureId_, {0, 0, width, height},
              {toPixels.tx, toPixels.ty, static_cast<float>(width) * toPixels.a,
               static_cast<float>(height) * toPixels.d},
              tint, SDL_FLIP_NONE);
  } else if (!turned) {
    list.Copy(texture_, textureId_, {0, 0, width, height},
              {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
               static_cast<float>(height)},
              tint, SDL_FLIP_NONE);
  } else {
    list.Turned(texture_, textureId_, nullptr, toPixels, width, height, round, tint);
  }
  return true;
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
