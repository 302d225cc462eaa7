#include "platform/render/backdrop.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/draw_list.h"
#include "platform/render/pixel_format.h"
#include "platform/render/render_device.h"
#include "platform/render/turned_quads.h"

namespace {
// Frames a copy may go unused before it is dropped.
constexpr int kUnusedFrames = 120;
constexpr int kSteadyFrames = 6;
// How many times over the unchanged commands must cover the damaged pixels.
constexpr int64_t kWorthLayers = 4;
// The same for a copy read from the view, which costs one plain copy to make and to put back:
// a frame whose whole view changes under a steady screen (a dialog's dim fading in) pays.
constexpr int kSteadyFramesFromView = 1;
constexpr int64_t kWorthLayersFromView = 2;
// Frames running a copy's commands may change and the copy be drawn again where they did.
constexpr int kRepairsRunning = 3;

// `from` with `color` blended over it, into `to`: as a translucent fill over an opaque view
// (the alpha stays).
void DimmedRow(const uint32_t* from, uint32_t* to, int count, SDL_Color color) {
  const uint32_t a = color.a, keep = 255 - a;
  // per channel c * a + 128, the alpha's as if its colour were opaque
  const uint32_t add[4] = {color.b * a + 128, color.g * a + 128, color.r * a + 128, 255 * a + 128};
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i plus = _mm_setr_epi16(static_cast<short>(add[0]), static_cast<short>(add[1]),
                                      static_cast<short>(add[2]), static_cast<short>(add[3]),
                                      static_cast<short>(add[0]), static_cast<short>(add[1]),
                                      static_cast<short>(add[2]), static_cast<short>(add[3]));
  // x = d * (255 - a) + c * a + 128, then (x + (x >> 8)) >> 8: x / 255 rounded
  auto mix = [&](__m128i d) {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, k), plus);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    const __m128i low = mix(_mm_unpacklo_epi8(d, zero));
    const __m128i high = mix(_mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < count; ++i) {
    const uint32_t d = from[i];
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
      const uint32_t x = ((d >> (8 * c)) & 0xff) * keep + add[c];
      out |= ((x + (x >> 8)) >> 8) << (8 * c);
    }
    to[i] = out;
  }
}

uint32_t* Row(SDL_Surface* view, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(view->pixels) +
                                     static_cast<size_t>(y) * view->pitch);
}
}  // namespace

void Backdrop::Forget() {
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  pixels_ = Texels();
  commands_ = 0;
  shown_.Clear();
  lastUnchanged_ = 0;
  viewCommands_ = 0;
}

void Backdrop::Shows(const DrawList& list, size_t count, uint64_t hash) {
  commands_ = count;
  hash_ = hash;
  shown_ = list;
}

bool Backdrop::Repair(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
                      const std::vector<SDL_Rect>* areas, bool onlyIfItPays) {
  if (pixels_.empty() || !view || !areas || view->w != width_ || view->h != height_) return false;
  std::vector<SDL_Rect> changed;
  if (!list.PrefixDamage(shown_, commands_, width_, height_, changed) || changed.empty())
    return false;
  // what is drawn here is left in the view: it must lie where this frame draws
  int64_t pixels = 0;
  for (const SDL_Rect& rect : changed) {
    const bool within = std::any_of(areas->begin(), areas->end(), [&](const SDL_Rect& area) {
      return rect.x >= area.x && rect.y >= area.y && rect.x + rect.w <= area.x + area.w &&
             rect.y + rect.h <= area.y + area.h;
    });
    if (!within) return false;
    pixels += static_cast<int64_t>(rect.w) * rect.h;
  }
  if (2 * pixels > static_cast<int64_t>(width_) * height_) return false;
  if (onlyIfItPays) {
    // it pays this very frame where the copy's commands lie deeper over the areas drawn
    // than where they changed (a toast sliding in under a dim fading all over the view)
    int64_t underAreas = 0, underChanged = 0;
    for (const SDL_Rect& area : *areas) underAreas += list.CoveredPixels(0, commands_, area);
    for (const SDL_Rect& rect : changed) underChanged += list.CoveredPixels(0, commands_, rect);
    if (underAreas < 2 * underChanged) return false;
  }
  for (const SDL_Rect& rect : changed) list.ReplayRange(renderer, &rect, 0, commands_);
  RenderDevice::DirectView();  // the renderer's queued drawing done
  for (const SDL_Rect& rect : changed) {
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
      std::copy_n(Row(view, y) + rect.x, rect.w,
                  &pixels_[static_cast<size_t>(y) * width_ + rect.x]);
    }
  }
  Shows(list, commands_, list.PrefixHash(commands_));
  viewCommands_ = 0;  // the view holds those alone there now, until this frame draws over them
  return true;
}

bool Backdrop::Worth(const DrawList& list, size_t unchanged, const std::vector<SDL_Rect>* areas,
                     int width, int height, int64_t layers) const {
  // A copy is a view of memory; it pays when what lies under the change is layers deep (a
  // dialog over a screen), not a background and a card or two (a button pulsing on the hub).
  const std::vector<SDL_Rect> view{{0, 0, width, height}};
  int64_t covered = 0, damaged = 0;
  for (const SDL_Rect& area : areas ? *areas : view) {
    covered += list.CoveredPixels(0, unchanged, area);
    damaged += static_cast<int64_t>(area.w) * area.h;
  }
  return covered >= layers * damaged;
}

void Backdrop::Unused() {
  if ((texture_ || !pixels_.empty()) && ++unusedFrames_ > kUnusedFrames) Forget();
}

void Backdrop::ReplayAreas(SDL_Renderer* renderer, const DrawList& list, size_t begin,
                           const std::vector<SDL_Rect>* areas) const {
  if (!areas) {
    list.ReplayRange(renderer, nullptr, begin, list.size());
    return;
  }
  for (const SDL_Rect& area : *areas) list.ReplayRange(renderer, &area, begin, list.size());
}

bool Backdrop::ReplayNewcomersOverView(SDL_Renderer* renderer, const DrawList& list,
                                       const DrawList& previous, size_t unchanged,
                                       const std::vector<SDL_Rect>& areas, int width,
                                       int height) const {
  const size_t shown = previous.size();
  if (viewCommands_ != shown || viewHash_ != previous.Hash()) return false;
  std::vector<SDL_Rect> changed;
  if (list.size() <= shown || !previous.PrefixDamage(list, shown, width, height, changed))
    return false;
  // what each way costs, in pixels drawn
  const SDL_Rect since = previous.Bounds(unchanged, shown);
  int64_t alone = 0, over = 0;
  for (const SDL_Rect& area : areas) {
    alone += list.CoveredPixels(shown, list.size(), area);
    for (const SDL_Rect& rect : changed) {
      SDL_Rect both;
      if (SDL_IntersectRect(&rect, &area, &both)) alone += list.CoveredPixels(0, shown, both);
    }
    SDL_Rect both;
    if (since.w > 0 && SDL_IntersectRect(&since, &area, &both)) {
      over += list.CoveredPixels(0, list.size(), both) +
              list.CoveredPixels(unchanged, list.size(), area) -
              list.CoveredPixels(unchanged, list.size(), both);
    } else {
      over += list.CoveredPixels(unchanged, list.size(), area);
    }
  }
  if (alone >= over) return false;
  for (const SDL_Rect& area : areas) {
    for (const SDL_Rect& rect : changed) {
      SDL_Rect both;
      if (SDL_IntersectRect(&rect, &area, &both)) list.ReplayRange(renderer, &both, 0, shown);
    }
  }
  for (const SDL_Rect& area : areas) list.ReplayRange(renderer, &area, shown, list.size());
  return true;
}

void Backdrop::ReplayOverView(SDL_Renderer* renderer, const DrawList& list,
                              const DrawList& previous, size_t unchanged,
                              const std::vector<SDL_Rect>* areas, int width, int height) const {
  if (viewCommands_ != previous.size() || viewHash_ != previous.Hash()) {
    ReplayAreas(renderer, list, 0, areas);
    return;
  }
  const std::vector<SDL_Rect> whole{{0, 0, width, height}};
  // A panel over most of the view on a screen that changed in a spot as it came (the loading
  // panel's dim over the hub, whose pressed button let go): the screen is drawn again only
  // in that spot, the panel over the view.
  if (ReplayNewcomersOverView(renderer, list, previous, unchanged, areas ? *areas : whole, width,
                              height))
    return;
  if (unchanged == 0) {
    ReplayAreas(renderer, list, 0, areas);
    return;
  }
  const SDL_Rect since = previous.Bounds(unchanged, previous.size());
  for (const SDL_Rect& area : areas ? *areas : whole) {
    SDL_Rect both;
    if (since.w <= 0 || !SDL_IntersectRect(&since, &area, &both)) {
      list.ReplayRange(renderer, &area, unchanged, list.size());
      continue;
    }
    // there all of it in one pass (a fill under a later opaque one drawn only where it
    // shows), and around it the later commands alone: up to four bands
    list.ReplayRange(renderer, &both, 0, list.size());
    const int right = area.x + area.w, bottom = area.y + area.h;
    const SDL_Rect bands[4] = {{area.x, area.y, area.w, both.y - area.y},
                               {area.x, both.y + both.h, area.w, bottom - (both.y + both.h)},
                               {area.x, both.y, both.x - area.x, both.h},
                               {both.x + both.w, both.y, right - (both.x + both.w), both.h}};
    for (const SDL_Rect& band : bands) {
      if (band.w > 0 && band.h > 0) list.ReplayRange(renderer, &band, unchanged, list.size());
    }
  }
}

void Backdrop::Draw(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous,
                    const std::vector<SDL_Rect>* areas, int width, int height) {
  // (drawn over some areas only, the view is the frame where it showed the last one; one
  // area over the whole view draws every pixel, as a frame drawn whole does)
  const bool shownBefore = !areas ||
                           (areas->size() == 1 && areas->front().x <= 0 && areas->front().y <= 0 &&
                            areas->front().x + areas->front().w >= width &&
                            areas->front().y + areas->front().h >= height) ||
                           (viewCommands_ == previous.size() && viewHash_ == previous.Hash());
  // (a dim blended on the way back rounds a step apart from the renderer's: the view is then
  // near the frame, not the same)
  const bool exact = DrawExact(renderer, list, previous, areas, width, height) && shownBefore;
  viewCommands_ = exact ? list.size() : 0;
  viewHash_ = exact ? list.Hash() : 0;
}

bool Backdrop::DrawExact(SDL_Renderer* renderer, const DrawList& list, const DrawList& previous,
                         const std::vector<SDL_Rect>* areas, int width, int height) {
  size_t unchanged = list.CommonPrefix(previous);
  if (const TurnedImage* picture = list.shownBy()) {
    SDL_Surface* view = RenderDevice::DirectView();
    if (view && view->w == width && view->h == height && picture->width == width &&
        picture->height == height && list.shownCount() <= list.size()) {
      // the picture is what the first commands draw: its pixels put in their place
      Forget();
      const std::vector<SDL_Rect> whole{{0, 0, width, height}};
      for (const SDL_Rect& area : areas ? *areas : whole) {
        for (int y = area.y; y < area.y + area.h; ++y) {
          std::copy_n(&picture->pixels[static_cast<size_t>(y) * width + area.x], area.w,
                      Row(view, y) + area.x);
        }
        RenderDevice::CountDrawCalls();
      }
      ReplayAreas(renderer, list, list.shownCount(), areas);
      // (the same colours; its alpha made opaque where the blender's fell a step short, which
      // in an opaque view shows nowhere)
      return true;
    }
  }
  // Under a picture opaque over the whole view (a screen fading in, itself a view of memory)
  // no copy is kept: the screen under it is drawn again each frame instead.
  for (size_t i = unchanged; i < list.size(); ++i) {
    if (!list.OpaquePicture(i, {0, 0, width, height})) continue;
    Forget();
    ReplayAreas(renderer, list, 0, areas);
    return true;
  }
  SDL_Surface* view = RenderDevice::DirectView();
  if (view && (view->w != width || view->h != height)) view = nullptr;
  // read from the view when most of it changes (a dialog's dim fading in as it grows): the
  // frame is then drawn whole, little more than it costs anyway
  int64_t damaged = 0;
  if (areas) {
    for (const SDL_Rect& area : *areas) damaged += static_cast<int64_t>(area.w) * area.h;
  }
  const bool fromView = view && (!areas || 2 * damaged >= static_cast<int64_t>(width) * height);
  CatchUp(view, list, previous);
  const bool current = width_ == width && height_ == height &&
                       generation_ == RenderDevice::generation() &&
                       (texture_ || (!pixels_.empty() && view));
  // A copy whose commands changed a little since is drawn again only where they did, for a
  // frame or two running (a countdown's label ticking, then laid out again), or where that
  // pays in the frame itself: one changing frame after frame where the frame draws anyway (a
  // dragged block lighting the cells under it) is cheaper drawn without.
  const bool usableAsIs =
      current && commands_ > 0 && commands_ <= list.size() && list.PrefixHash(commands_) == hash_;
  if (usableAsIs) repairsRunning_ = 0;
  const bool repaired = !usableAsIs && current && commands_ > 0 && commands_ <= list.size() &&
                        Repair(renderer, view, list, areas, repairsRunning_ >= kRepairsRunning);
  if (repaired) ++repairsRunning_;
  const bool usable = usableAsIs || repaired;
  // A copy drawn again where a few of its commands changed (a label flying off under a
  // dialog's dim) shows this frame's first commands all the same: the commands after it
  // that hold still (the screen the dialog opened over) may grow it, as if none had changed.
  // Their steadiness is theirs alone, not that of the commands the copy was repaired for.
  // (with none holding still after it, the copy's own steadiness counts, as it did)
  uint64_t steadiness = 0;
  if (repaired && unchanged < commands_ && commands_ <= previous.size()) {
    if (const size_t still = list.CommonRun(previous, commands_); still > 0) {
      unchanged = commands_ + still;
      steadiness = list.RangeHash(commands_, unchanged);
    }
  }
  // A copy is made once the same commands have stayed unchanged under a change for a few
  // frames running, and remade when more of them have (a dialog that finished growing in):
  // making one costs a frame drawn whole, which a change that moves from layer to layer (a
  // piece dragged over a board that lights its cells) would pay again and again.
  const uint64_t unchangedHash = list.PrefixHash(unchanged);
  if (!steadiness) steadiness = unchangedHash;
  if (unchanged == lastUnchanged_ && steadiness == lastUnchangedHash_) {
    ++steadyFrames_;
  } else {
    steadyFrames_ = 0;
  }
  const bool steady =
      unchanged > 0 && unchanged < list.size() &&
      steadyFrames_ >= (fromView ? kSteadyFramesFromView : kSteadyFrames) &&
      Worth(list, unchanged, areas, width, height, fromView ? kWorthLayersFromView : kWorthLayers);
  lastUnchanged_ = unchanged;
  lastUnchangedHash_ = steadiness;
  // (a copy in memory grown by a few commands where they touch, and then put back as it is
  // every frame: one pass over the view with a dim on the way, not a put back, the commands
  // drawn and the dim blended in passes of their own)
  const bool grownInPlace = steady && usable && view && unchanged > commands_ &&
                            GrowInPlace(renderer, view, list, unchanged, unchangedHash, areas);
  if (!grownInPlace && (!usable || (steady && unchanged > commands_))) {
    if (!usable) Unused();
    // (where the view's pixels are ours, the copy is always read from it: its memory is
    // reused from copy to copy, where textures would be made and freed)
    if (steady && view) {
      // (a panel's first frame over a screen that changed in a spot: drawn alone it costs
      // less than reading a copy, which waits for the next frame)
      if (!usable &&
          ReplayNewcomersOverView(renderer, list, previous, unchanged,
                                  areas ? *areas : std::vector<SDL_Rect>{{0, 0, width, height}},
                                  width, height))
        return true;
      KeepFromView(renderer, view, list, previous, unchanged, unchangedHash, usable);
      return true;
    }
    if (!steady || !Keep(renderer, list, unchanged, unchangedHash, width, height)) {
      ReplayOverView(renderer, list, previous, unchanged, areas, width, height);
      return true;
    }
  }
  unusedFrames_ = 0;
  // A dim right above the copy (a dialog's, fading in) is blended on the way back: one pass
  // over the view rather than two.
  SDL_Color dim{};
  SDL_Rect dimmed{};
  const bool fused = !pixels_.empty() && list.TranslucentFillPixels(commands_, dimmed, dim);
  PutBack(renderer, view, areas, fused ? &dim : nullptr, dimmed);
  ReplayAreas(renderer, list, commands_ + (fused ? 1 : 0), areas);
  return !fused;
}

void Backdrop::CatchUp(SDL_Surface* view, const DrawList& list, const DrawList& previous) {
  if (pixels_.empty() || !view || view->w != width_ || view->h != height_ ||
      generation_ != RenderDevice::generation() || viewCommands_ != previous.size() ||
      viewHash_ != previous.Hash() || commands_ == 0 || commands_ >= previous.size() ||
      previous.PrefixHash(commands_) != hash_)
    return;
  // (commands inserted under them, at most as many as the list grew by, shift them)
  constexpr size_t kMostShift = 16;
  const size_t lacking = previous.size() - commands_;
  const size_t grown = list.size() > previous.size() ? list.size() - previous.size() : 0;
  bool held = false;
  for (size_t shift = 0; shift <= std::min(grown, kMostShift) && !held; ++shift)
    held = list.HoldsRun(previous, commands_, lacking, commands_ + shift);
  if (!held) return;
  const SDL_Rect whole{0, 0, view->w, view->h};
  SDL_Rect touched = previous.Bounds(commands_, previous.size());
  if (touched.w > 0 && SDL_IntersectRect(&touched, &whole, &touched)) {
    for (int y = touched.y; y < touched.y + touched.h; ++y) {
      std::copy_n(Row(view, y) + touched.x, touched.w,
                  &pixels_[static_cast<size_t>(y) * width_ + touched.x]);
    }
  }
  Shows(previous, previous.size(), previous.Hash());
}

void Backdrop::PutBack(SDL_Renderer* renderer, SDL_Surface* view,
                       const std::vector<SDL_Rect>* areas, const SDL_Color* dim,
                       const SDL_Rect& dimmed) {
  const std::vector<SDL_Rect> whole{{0, 0, width_, height_}};
  if (!pixels_.empty()) {
    for (const SDL_Rect& area : areas ? *areas : whole) {
      SDL_Rect under{0, 0, 0, 0};  // the part of the area under the dim
      if (dim && !SDL_IntersectRect(&area, &dimmed, &under)) under = {0, 0, 0, 0};
      for (int y = area.y; y < area.y + area.h; ++y) {
        const uint32_t* from = &pixels_[static_cast<size_t>(y) * width_];
        uint32_t* to = Row(view, y);
        if (under.w > 0 && y >= under.y && y < under.y + under.h) {
          std::copy(from + area.x, from + under.x, to + area.x);
          DimmedRow(from + under.x, to + under.x, under.w, *dim);
          std::copy(from + under.x + under.w, from + area.x + area.w, to + under.x + under.w);
        } else {
          std::copy_n(from + area.x, area.w, to + area.x);
        }
      }
      RenderDevice::CountDrawCalls(under.w > 0 ? 2 : 1);
    }
    return;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  if (!areas) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    RenderDevice::CountDrawCalls();
    return;
  }
  for (const SDL_Rect& area : *areas) {
    SDL_RenderSetClipRect(renderer, &area);
    SDL_RenderCopy(renderer, texture_, &area, &area);
    RenderDevice::CountDrawCalls();
  }
}

bool Backdrop::GrowInPlace(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
                           size_t unchanged, uint64_t hash, const std::vector<SDL_Rect>* areas) {
  if (pixels_.empty()) return false;
  const SDL_Rect whole{0, 0, view->w, view->h};
  SDL_Rect touched = list.Bounds(commands_, unchanged);
  if (touched.w <= 0 || !SDL_IntersectRect(&touched, &whole, &touched)) touched = {0, 0, 0, 0};
  if (2 * static_cast<int64_t>(touched.w) * touched.h > static_cast<int64_t>(whole.w) * whole.h)
    return false;  // most of the view: read from it whole
  if (touched.w > 0 && areas) {
    // what it leaves in the view must be drawn over in this frame
    bool within = false;
    for (const SDL_Rect& area : *areas) {
      SDL_Rect both;
      within = within || (SDL_IntersectRect(&touched, &area, &both) && both.x == touched.x &&
                          both.y == touched.y && both.w == touched.w && both.h == touched.h);
    }
    if (!within) return false;
  }
  if (touched.w > 0) {
    const std::vector<SDL_Rect> there{touched};
    PutBack(renderer, view, &there);
    list.ReplayRange(renderer, &touched, commands_, unchanged);
    RenderDevice::DirectView();  // the renderer's queued drawing done
    for (int y = touched.y; y < touched.y + touched.h; ++y) {
      std::copy_n(Row(view, y) + touched.x, touched.w,
                  &pixels_[static_cast<size_t>(y) * width_ + touched.x]);
    }
  }
  Shows(list, unchanged, hash);
  return true;
}

void Backdrop::KeepFromView(SDL_Renderer* renderer, SDL_Surface* view, const DrawList& list,
                            const DrawList& previous, size_t unchanged, uint64_t hash,
                            bool usable) {
  // the copy there is, grown by the commands since: only what they touch is read again
  const bool grown = usable && !pixels_.empty();
  size_t from = grown ? commands_ : 0;
  // The view shows the last frame, whose first `unchanged` commands these are (a dialog
  // opening over a screen at rest): it holds them already but where the last frame's later
  // ones drew, and only there need they be drawn again, when that costs less than the copy
  // put back and grown.
  const SDL_Rect whole{0, 0, view->w, view->h};
  SDL_Rect since = previous.Bounds(unchanged, previous.size());
  if (since.w <= 0 || !SDL_IntersectRect(&since, &whole, &since)) since = {0, 0, 0, 0};
  const bool shown = viewCommands_ == previous.size() && viewHash_ == previous.Hash() &&
                     list.CoveredPixels(0, unchanged, since) <
                         (usable ? static_cast<int64_t>(whole.w) * whole.h : 0) +
                             list.CoveredPixels(usable ? commands_ : 0, unchanged, whole);
  if (shown) {
    if (since.w > 0) {
      list.ReplayRange(renderer, &since, 0, unchanged);
      RenderDevice::DirectView();  // the renderer's queued drawing done
    }
  } else {
    if (usable) {
      PutBack(renderer, view, nullptr);
      from = commands_;
    }
    list.ReplayRange(renderer, nullptr, from, unchanged);
    RenderDevice::DirectView();  // the renderer's queued drawing done
  }
  if (texture_ && generation_ == RenderDevice::generation()) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  SDL_Rect read{0, 0, view->w, view->h};
  if (grown) {
    const SDL_Rect touched = list.Bounds(from, unchanged);
    if (!SDL_IntersectRect(&touched, &read, &read)) read = {0, 0, 0, 0};
  } else if (pixels_.empty() || width_ != view->w || height_ != view->h) {
    // (left unset: every pixel is written next; in huge pages where there are some, whose
    // few faults cost far less than a view's worth of small ones on the opening frame)
    pixels_ = Texels();
    pixels_.resize(static_cast<size_t>(view->w) * view->h);
  }
  generation_ = RenderDevice::generation();
  width_ = view->w;
  height_ = view->h;
  for (int y = read.y; y < read.y + read.h; ++y) {
    std::copy_n(Row(view, y) + read.x, read.w, &pixels_[static_cast<size_t>(y) * width_ + read.x]);
  }
  Shows(list, unchanged, hash);
  unusedFrames_ = 0;
  list.ReplayRange(renderer, nullptr, unchanged, list.size());
}

bool Backdrop::Keep(SDL_Renderer* renderer, const DrawList& list, size_t unchanged, uint64_t hash,
                    int width, int height) {
  // drawn into the copy, not the view, so the view still gets only its damaged pixels
  if (!texture_ || generation_ != RenderDevice::generation() || width_ != width ||
      height_ != height) {
    Forget();
    texture_ =
        SDL_CreateTexture(renderer, kDrawPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture_) return false;
    generation_ = RenderDevice::generation();
    width_ = width;
    height_ = height;
  }
  pixels_ = Texels();
  commands_ = 0;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
  list.ReplayRange(renderer, nullptr, 0, unchanged);
  SDL_SetRenderTarget(renderer, target);
  Shows(list, unchanged, hash);
  return true;
}
