/*
 * Records a frame's drawing as commands, compares such lists and replays them into the renderer.
 * SetClip() leaves a clip that Add() copies into the commands that follow; the recording method
 * then fills in its fields and calls Finish() last, which works out the command's bounds and hash.
 * Comparisons between lists rest on those hashes, not on the fields, so whatever changes a
 * command's pixels has to enter its hash. DamageOf() turns the differences into rectangles, and
 * ReplayCommands() uses the bounds to skip commands outside the area being redrawn.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/render/render_device.h"
#include "platform/render/translucent_fill.h"
#include "platform/render/turned_quads.h"
#include "platform/render/view_fill.h"

namespace {

// Takes the running hash as `h`, so calls can be chained; the order of the bytes matters, and so
// does the order of the calls.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
  // FNV-1a: cheap, and commands are a few dozen bytes
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Hashes the bytes of the object itself, so T should have no padding and no pointers that differ
// between frames: equal values would then hash differently.
template <typename T>
uint64_t MixValue(uint64_t h, const T& value) {
  return Mix(h, &value, sizeof(T));
}

// Rectangles that only share an edge do not overlap: one over x 0 to 10 and one starting at x 10
// stay apart.
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Merges overlapping rectangles; past a handful, one rectangle around them all is cheaper to
// redraw than the same commands again and again.
void Merge(std::vector<SDL_Rect>& rects) {
  constexpr size_t kMaxRects = 6;
  // Apart this many at once, they end as the one rectangle anyway: a list's rows scrolled
  // are thousands of commands, whose pairs are not worth comparing.
  constexpr size_t kApartAtMost = 64;
  std::vector<SDL_Rect> apart;
  for (const SDL_Rect& r : rects) {
    SDL_Rect grown = r;
    // (grown, it may reach those passed over before: they are looked at again)
    for (size_t k = 0; k < apart.size();) {
      if (Overlaps(apart[k], grown)) {
        grown = Union(grown, apart[k]);
        // The order of `apart` does not matter, so the last entry fills the gap instead of
        // shifting the rest.
        apart[k] = apart.back();
        apart.pop_back();
        // A at x 0-10, y 0-10 is passed over by a rectangle at x 0-22, y 30-40. Joined with B at x
        // 20-30, y 5-40, that one becomes x 0-30, y 5-40 and now reaches A, hence the restart.
        k = 0;
      } else {
        ++k;
      }
    }
    apart.push_back(grown);
    // Stopping early loses nothing: with 65 entries the branch below is certain to run, and it
    // goes over `rects`, not the unfinished `apart`.
    if (apart.size() > kApartAtMost) break;
  }
  if (apart.size() > kMaxRects) {
    SDL_Rect all = rects[0];
    for (const SDL_Rect& r : rects) all = Union(all, r);
    apart = {all};
  }
  rects = std::move(apart);
}

// The pixels the software renderer fills for `dst`: its edges truncated.
SDL_Rect SoftwareFillPixels(const SDL_FRect& dst) {
  // Position and size are truncated separately: x 3.7 with width 2.6 gives pixels 3 and 4, though
  // the right edge lies at 6.3. A size below 1 still takes one pixel.
  return {static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
          std::max(static_cast<int>(dst.h), 1)};
}

// Commands after a fill searched for an opaque one over it.
constexpr size_t kCoverLookAhead = 16;

}  // namespace

// The first opaque fill that spans the width of `visible` and meets it in height decides the
// answer; later ones are not combined with it. A return of 0 means that the fill is wholly hidden
// and need not be drawn.
int DrawList::UncoveredBands(size_t index, size_t end, const SDL_Rect& visible,
                             SDL_Rect bands[2]) const {
  for (size_t j = index + 1; j < end && j <= index + kCoverLookAhead; ++j) {
    const Command& o = commands_[j];
    if (o.kind != Kind::Fill || o.color.a != 255) continue;
    SDL_Rect cover = SoftwareFillPixels(o.dst);
    if (o.clipped && !SDL_IntersectRect(&cover, &o.clip, &cover)) continue;
    // across the whole width: what stays is a band above and one below
    if (cover.x > visible.x || cover.x + cover.w < visible.x + visible.w) continue;
    // With `visible` over y 10 to 50 and a cover over y 20 to 40, the bands are y 10 to 20 and y
    // 40 to 50.
    const int top = std::max(visible.y, cover.y);
    const int bottom = std::min(visible.y + visible.h, cover.y + cover.h);
    if (bottom <= top) continue;
    int count = 0;
    if (top > visible.y) bands[count++] = {visible.x, visible.y, visible.w, top - visible.y};
    if (bottom < visible.y + visible.h)
      bands[count++] = {visible.x, bottom, visible.w, visible.y + visible.h - bottom};
    return count;
  }
  // No cover was found, so the one band is all of `visible`.
  bands[0] = visible;
  return 1;
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  // clip_ may keep its old value: it is copied into commands, but neither hashed nor applied while
  // `clipped` is false.
  clipped_ = false;
  shownBy_ = nullptr;
  shownCount_ = 0;
}

void DrawList::SetClip(const SDL_Rect* rect) {
  clipped_ = rect != nullptr;
  if (rect) clip_ = *rect;
}

// The reference points into commands_, so it is good only until the next Add(), which may move the
// vector's storage.
DrawList::Command& DrawList::Add(Kind kind) {
  Command& c = commands_.emplace_back();
  c.kind = kind;
  c.clipped = clipped_;
  c.clip = clip_;
  return c;
}

// Call it once the command's fields are set and its vertices and indices are stored, as the hash
// reads them. x0 to y1 are the unclipped edges in pixels.
void DrawList::Finish(Command& c, float x0, float y0, float x1, float y1) {
  // a pixel of margin for filtering and for edges the rasteriser rounds outwards
  int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  // Edges 10.2 and 20.5 become 9 and 22, a width of 13. A command that its clip hides entirely
  // gets empty bounds, which the comparisons and sums skip by their zero width.
  c.bounds = {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
  if (c.clipped && !SDL_IntersectRect(&c.bounds, &c.clip, &c.bounds)) c.bounds = {0, 0, 0, 0};
  uint64_t h = 1469598103934665603ull;
  h = MixValue(h, c.kind);
  h = MixValue(h, c.color);
  // The id stands in for the texture and image pointers, which are left out so that the same
  // picture matches across frames even when its pointers change.
  h = MixValue(h, c.textureId);
  h = MixValue(h, c.src);
  h = MixValue(h, c.dst);
  h = MixValue(h, c.flip);
  h = MixValue(h, c.clipped);
  if (c.clipped) h = MixValue(h, c.clip);
  if (c.kind == Kind::Turned) {
    h = MixValue(h, c.map);
    h = MixValue(h, c.round);
  }
  if (c.vertexCount > 0) {
    // The contents are hashed, not firstVertex and firstIndex: those offsets shift whenever
    // earlier geometry grows or shrinks, which would make unchanged triangles look changed.
    h = Mix(h, &vertices_[c.firstVertex], sizeof(SDL_Vertex) * c.vertexCount);
    h = Mix(h, &indices_[c.firstIndex], sizeof(int) * c.indexCount);
  }
  c.hash = h;
}

void DrawList::Fill(const SDL_FRect& dst, SDL_Color color) {
  Command& c = Add(Kind::Fill);
  c.color = color;
  c.dst = dst;
  Finish(c, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
}

void DrawList::Copy(SDL_Texture* texture, uint64_t textureId, const SDL_Rect& src,
                    const SDL_FRect& dst, SDL_Color color, SDL_RendererFlip flip) {
  Command& c = Add(Kind::Copy);
  c.texture = texture;
  c.textureId = textureId;
  c.src = src;
  c.dst = dst;
  c.color = color;
  c.flip = flip;
  Finish(c, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
}

void DrawList::Geometry(SDL_Texture* texture, uint64_t textureId, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount) {
  // Returning before Add() leaves no empty command behind, and the bounds below can rely on
  // vertices[0].
  if (vertexCount <= 0 || indexCount <= 0) return;
  Command& c = Add(Kind::Geometry);
  c.texture = texture;
  c.textureId = textureId;
  // Offsets are kept rather than pointers, as later insertions may move the storage of both
  // vectors.
  c.firstVertex = static_cast<int>(vertices_.size());
  c.vertexCount = vertexCount;
  c.firstIndex = static_cast<int>(indices_.size());
  c.indexCount = indexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // The indices stay relative to this command's own first vertex; replay passes the address of
  // that vertex as the base.
  indices_.insert(indices_.end(), indices, indices + indexCount);
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 1; i < vertexCount; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  Finish(c, x0, y0, x1, y1);
}

void DrawList::Turned(SDL_Texture* texture, uint64_t textureId, const TurnedImage* image,
                      const Affine2& texelToPixels, int width, int height, bool round,
                      SDL_Color color) {
  if (width <= 0 || height <= 0) return;
  Command& c = Add(Kind::Turned);
  c.texture = texture;
  c.textureId = textureId;
  c.image = image;
  c.map = texelToPixels;
  // Replay and OpaquePicture() read the picture's size back from src.
  c.src = {0, 0, width, height};
  c.round = round;
  c.color = color;
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  float x0, y0, x1, y1;
  if (round) {
    // a turned disc covers the same pixels at any angle
    Vec2 centre = c.map.Apply({w / 2, h / 2});
    // The scale comes from `a` and `b` alone, so both axes must be scaled alike. With a = 0.3 and
    // b = 0.4 it is 0.5, and a picture 100 wide gets a radius of 25.
    float radius = std::max(w, h) / 2 * std::hypot(c.map.a, c.map.b);
    x0 = centre.x - radius, x1 = centre.x + radius, y0 = centre.y - radius, y1 = centre.y + radius;
  } else {
    // Once turned, a different corner may be the outermost on each side, so all four are compared.
    const Vec2 corners[4] = {c.map.Apply({0, 0}), c.map.Apply({w, 0}), c.map.Apply({0, h}),
                             c.map.Apply({w, h})};
    x0 = x1 = corners[0].x, y0 = y1 = corners[0].y;
    for (const Vec2& p : corners) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  Finish(c, x0, y0, x1, y1);
}

uint64_t DrawList::Hash() const {
  return PrefixHash(commands_.size());
}

// Hashes the commands' stored hashes in order, so swapping two different commands changes the
// result. A count past the end is cut to the list's size.
uint64_t DrawList::PrefixHash(size_t count) const {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < count && i < commands_.size(); ++i) h = MixValue(h, commands_[i].hash);
  return h;
}

uint64_t DrawList::RangeHash(size_t begin, size_t end) const {
  // The start position is mixed in, so the same commands found at another place in the list give
  // another hash.
  uint64_t h = MixValue(1469598103934665603ull, begin);
  for (size_t i = begin; i < end && i < commands_.size(); ++i) h = MixValue(h, commands_[i].hash);
  return h;
}

// Pixels under several commands count once for each: two 10 x 10 commands on one spot give 200,
// since both would be drawn.
int64_t DrawList::CoveredPixels(size_t begin, size_t end, const SDL_Rect& area) const {
  int64_t pixels = 0;
  for (size_t i = begin; i < end && i < commands_.size(); ++i) {
    SDL_Rect overlap;
    if (commands_[i].bounds.w > 0 && SDL_IntersectRect(&commands_[i].bounds, &area, &overlap))
      pixels += static_cast<int64_t>(overlap.w) * overlap.h;
  }
  return pixels;
}

SDL_Rect DrawList::Bounds(size_t begin, size_t end) const {
  SDL_Rect all{0, 0, 0, 0};
  for (size_t i = begin; i < end && i < commands_.size(); ++i) {
    const SDL_Rect& b = commands_[i].bounds;
    if (b.w <= 0 || b.h <= 0) continue;
    // A width of 0 marks that nothing has been found yet, so the first non-empty bounds start the
    // union.
    all = all.w > 0 ? Union(all, b) : b;
  }
  return all;
}

bool DrawList::OpaqueFill(size_t index, const SDL_Rect& rect) const {
  if (index >= commands_.size()) return false;
  const Command& c = commands_[index];
  if (c.kind != Kind::Fill || c.color.a != 255) return false;
  // The test uses the pixels really filled, after truncation and clipping, not the bounds, whose
  // margin of a pixel would claim too much.
  SDL_Rect pixels = SoftwareFillPixels(c.dst);
  if (c.clipped && !SDL_IntersectRect(&pixels, &c.clip, &pixels)) return false;
  return pixels.x <= rect.x && pixels.y <= rect.y && pixels.x + pixels.w >= rect.x + rect.w &&
         pixels.y + pixels.h >= rect.y + rect.h;
}

bool DrawList::OpaquePicture(size_t index, const SDL_Rect& rect) const {
  if (index >= commands_.size()) return false;
  const Command& c = commands_[index];
  if (c.kind != Kind::Turned || !c.image || !c.image->opaque || c.clipped) return false;
  const Affine2& m = c.map;
  // A turned, skewed or mirrored map is refused, because the edge test below takes tx, ty as the
  // top-left corner and a, d as plain scales.
  if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f || m.a <= 0 || m.d <= 0) return false;
  constexpr float kNoise = 1e-3f;  // (the maps of whole-pixel pictures are a few ulps off)
  // For a rect starting at x 0, a tx of 0.0005 still passes and one of 0.01 does not.
  return m.tx <= static_cast<float>(rect.x) + kNoise &&
         m.ty <= static_cast<float>(rect.y) + kNoise &&
         m.tx + m.a * static_cast<float>(c.src.w) >= static_cast<float>(rect.x + rect.w) - kNoise &&
         m.ty + m.d * static_cast<float>(c.src.h) >= static_cast<float>(rect.y + rect.h) - kNoise;
}

bool DrawList::TranslucentFillPixels(size_t index, SDL_Rect& pixels, SDL_Color& color) const {
  if (index >= commands_.size()) return false;
  const Command& c = commands_[index];
  if (c.kind != Kind::Fill || c.color.a == 255 || c.color.a == 0) return false;
  pixels = SoftwareFillPixels(c.dst);
  // A fill hidden by its clip still returns true, with empty pixels: it is a translucent fill that
  // blends over nothing.
  if (c.clipped && !SDL_IntersectRect(&pixels, &c.clip, &pixels)) pixels = {0, 0, 0, 0};
  color = c.color;
  return true;
}

size_t DrawList::CommonPrefix(const DrawList& other) const {
  size_t n = 0;
  while (n < commands_.size() && n < other.commands_.size() &&
         commands_[n].hash == other.commands_[n].hash)
    ++n;
  return n;
}

size_t DrawList::CommonRun(const DrawList& other, size_t begin) const {
  size_t n = begin;
  while (n < commands_.size() && n < other.commands_.size() &&
         commands_[n].hash == other.commands_[n].hash)
    ++n;
  // A `begin` past the end of either list gives 0, as the loop never runs.
  return n - std::min(n, begin);
}

bool DrawList::HoldsRun(const DrawList& other, size_t begin, size_t count, size_t at) const {
  // Runs that reach past either list are refused first, which keeps the indexing below in range.
  if (at + count > commands_.size() || begin + count > other.commands_.size()) return false;
  for (size_t i = 0; i < count; ++i) {
    if (commands_[at + i].hash != other.commands_[begin + i].hash) return false;
  }
  return true;
}

bool DrawList::Damage(const DrawList& previous, int width, int height,
                      std::vector<SDL_Rect>& out) const {
  return DamageOf(previous, commands_.size(), previous.commands_.size(), width, height, out);
}

bool DrawList::PrefixDamage(const DrawList& other, size_t count, int width, int height,
                            std::vector<SDL_Rect>& out) const {
  // Cleared before the size check, so a false return leaves no rectangles from an earlier call.
  out.clear();
  if (count > commands_.size() || count > other.commands_.size()) return false;
  return DamageOf(other, count, count, width, height, out);
}

bool DrawList::DamageOf(const DrawList& previous, size_t count, size_t previousCount, int width,
                        int height, std::vector<SDL_Rect>& out) const {
  out.clear();
  // Commands found in both frames cancel out; the rest changed their pixels. What both share
  // must be drawn in the same order, else a pixel could show another command on top.
  std::unordered_map<uint64_t, int> counts;
  // Counted rather than merely noted, because a frame can hold identical commands: two before and
  // three now pair up twice, and the third counts as changed.
  for (size_t i = 0; i < previousCount; ++i) ++counts[previous.commands_[i].hash];
  std::vector<bool> keptNew(count, false);
  for (size_t i = 0; i < count; ++i) {
    auto it = counts.find(commands_[i].hash);
    if (it != counts.end() && it->second > 0) {
      --it->second;
      keptNew[i] = true;
    } else if (commands_[i].bounds.w > 0) {
      out.push_back(commands_[i].bounds);
    }
  }
  // counts now holds how many of each old command went unmatched
  std::vector<uint64_t> keptOld;
  keptOld.reserve(previousCount);
  const auto oldEnd = previous.commands_.begin() + static_cast<std::ptrdiff_t>(previousCount);
  // Going backwards charges the unmatched copies to the last ones, so the earliest are kept, just
  // as the loop over the new commands keeps its earliest. For old A A B and new A B, the second A
  // is damaged and A B remains on both sides.
  for (auto it = std::make_reverse_iterator(oldEnd); it != previous.commands_.rend(); ++it) {
    auto left = counts.find(it->hash);
    // The lookup cannot fail, as every old hash was entered in `counts` above.
    if (left->second > 0) {
      --left->second;
      if (it->bounds.w > 0) out.push_back(it->bounds);
    } else {
      keptOld.push_back(it->hash);
    }
  }
  std::reverse(keptOld.begin(), keptOld.end());
  size_t k = 0;
  for (size_t i = 0; i < count; ++i) {
    if (!keptNew[i]) continue;
    // Old A B against new B A matches every command yet fails here at the first one. `out` is then
    // neither cut to the view nor merged, and is not a usable answer.
    if (k >= keptOld.size() || keptOld[k] != commands_[i].hash) return false;
    ++k;
  }
  SDL_Rect view{0, 0, width, height};
  std::erase_if(out, [&](SDL_Rect& r) { return !SDL_IntersectRect(&r, &view, &r); });
  // Merging after the cut to the view keeps parts outside it from joining rectangles or counting
  // towards the limit.
  Merge(out);
  return true;
}

void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect* area, bool firstReplaces) const {
  ReplayCommands(renderer, area, firstReplaces, 0, commands_.size());
}

void DrawList::ReplayRange(SDL_Renderer* renderer, const SDL_Rect* area, size_t begin, size_t end,
                           bool firstReplaces) const {
  ReplayCommands(renderer, area, firstReplaces, begin, std::min(end, commands_.size()));
}

void DrawList::ReplayCommands(SDL_Renderer* renderer, const SDL_Rect* area, bool firstReplaces,
                              size_t begin, size_t end) const {
  for (size_t i = begin; i < end; ++i) {
    const Command& c = commands_[i];
    // Tied to the list's first command, not the range's: a range that begins later replaces
    // nothing.
    const bool replaces = firstReplaces && i == 0;
    SDL_Rect clip;
    if (area) {
      // The bounds already respect the command's clip and include the margin, so a command skipped
      // here has no pixels in the area.
      if (!Overlaps(c.bounds, *area)) continue;
      clip = *area;
      if (c.clipped && !SDL_IntersectRect(&clip, &c.clip, &clip)) continue;
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr);
    }
    switch (c.kind) {
      case Kind::Fill: {
        auto fill = [&](const SDL_Rect* within) {
          // Each special path returns true when it has drawn the fill; otherwise the next is
          // tried, and SDL's own fill comes last.
          if (!replaces && TranslucentFill::Draw(renderer, c.dst, c.color, within)) return;
          if ((replaces || c.color.a == 255) && ViewFill::Draw(renderer, c.dst, c.color, within))
            return;
          // an opaque fill needs no blending, which the software renderer pays per pixel
          SDL_SetRenderDrawBlendMode(
              renderer, c.color.a == 255 || replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
          SDL_RenderFillRectF(renderer, &c.dst);
          RenderDevice::CountDrawCalls();
        };
        // Matches the clip just set on the renderer, for the drawing helpers that take it as an
        // argument.
        const SDL_Rect* within = area ? &clip : (c.clipped ? &c.clip : nullptr);
        if (replaces || !RenderDevice::software()) {
          fill(within);
          break;
        }
        // A fill under an opaque one (a panel's shadow, a card's face under its lock) is
        // drawn only where it shows: on the software renderer every pixel costs.
        SDL_Rect visible = SoftwareFillPixels(c.dst), parts[2];
        if (within && !SDL_IntersectRect(&visible, within, &visible)) break;
        // The search stops at this replay's `end`: a cover beyond it is not drawn now, and leaving
        // pixels out for it would leave a hole.
        const int count = UncoveredBands(i, end, visible, parts);
        for (int part = 0; part < count; ++part) {
          // The fill still passes its whole dst, so the clip is what confines it to the band. The
          // next command sets its own clip, so this one need not be undone.
          SDL_RenderSetClipRect(renderer, &parts[part]);
          fill(&parts[part]);
        }
        break;
      }
      case Kind::Copy:
        // The tint belongs to the texture and outlasts the call, so each copy sets its own.
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (replaces) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(renderer, c.texture, &c.src, &c.dst, 0, nullptr, c.flip);
        RenderDevice::CountDrawCalls();
        // Blending is put back because the mode stays with the texture, and later copies of it do
        // not set one.
        if (replaces) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        break;
      case Kind::Turned:
        TurnedQuads::DrawImage(renderer, c.texture, c.image, c.map, c.src.w, c.src.h, c.round,
                               c.color, area ? &clip : (c.clipped ? &c.clip : nullptr));
        break;
      case Kind::Geometry:
        // True means the triangles are already drawn; otherwise they go to SDL_RenderGeometry
        // below.
        if (TurnedQuads::Draw(renderer, c.texture, &vertices_[c.firstVertex], c.vertexCount,
                              &indices_[c.firstIndex], c.indexCount,
                              area ? &clip : (c.clipped ? &c.clip : nullptr))) {
          break;
        }
        if (c.texture) {
          // Clears the tint an earlier copy may have left on this texture; here the colours come
          // with the vertices.
          SDL_SetTextureColorMod(c.texture, 255, 255, 255);
          SDL_SetTextureAlphaMod(c.texture, 255);
        } else {
          // untextured triangles take the draw blend mode, which the last fill may have left
          // off: translucent vertices must blend, not overwrite the target's pixels
          bool opaque = true;
          for (int v = 0; v < c.vertexCount && opaque; ++v) {
            opaque = vertices_[c.firstVertex + v].color.a == 255;
          }
          SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        RenderDevice::CountDrawCalls();
        SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], c.vertexCount,
                           &indices_[c.firstIndex], c.indexCount);
        break;
    }
  }
  // Leaves the renderer without a clip, whatever it had before, so drawing after the replay is not
  // cut to the last command's.
  SDL_RenderSetClipRect(renderer, nullptr);
}
