/*
 * Turns quads, sliced sprites and meshes in local units into draw list entries in pixels.
 * SpriteQuad cuts a sprite into at most nine cells and passes each to Quad. For an axis-aligned
 * map Quad records a fill or a copy, from a scaled texture where one serves; for other maps it
 * records two triangles. Mesh builds its vertices in scratch buffers that are reused between
 * calls.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/screen.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/texture.h"

SDL_Color ToSdlColor(Color c) {
  auto byte = [](float v) {
    // Clamped before the cast, so 1.2 gives 255 instead of wrapping round; 0.5 gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Painter::SetClip(const SDL_Rect* rect) {
  list_.SetClip(rect);
}

void Painter::Quad(Texture* texture, const SpriteRect& src, const Affine2& map, const UiRect& r,
                   Color color, bool flipX, bool flipY) {
  if (color.a <= 0.001f || r.width == 0 || r.height == 0) return;
  SDL_Color c = ToSdlColor(color);
  if (map.IsAxisAligned()) {
    // Two opposite corners are enough without rotation. A negative scale swaps them, which the min
    // and max below undo.
    Vec2 p0 = map.Apply({r.x, r.y});
    Vec2 p1 = map.Apply({r.xMax(), r.yMax()});
    // whole-pixel edges, so neighbouring slices meet without seams
    float left = std::round(std::min(p0.x, p1.x)), right = std::round(std::max(p0.x, p1.x));
    float top = std::round(std::min(p0.y, p1.y)), bottom = std::round(std::max(p0.y, p1.y));
    // A quad thinner than a pixel can round to nothing: edges at 5.1 and 5.4 both become 5.
    if (right <= left || bottom <= top) return;
    // off the view (a scrolled list's far rows) nothing shows, and nothing need be cached
    if (right <= 0 || bottom <= 0 || left >= static_cast<float>(Screen::width()) ||
        top >= static_cast<float>(Screen::height()))
      return;
    SDL_FRect dst{left, top, right - left, bottom - top};
    if (!texture) {
      list_.Fill(dst, c);
      return;
    }
    // y up locally: a map with d < 0 already puts the top row on top
    bool flipH = (map.a < 0) != flipX;
    // With a > 0, d < 0 and no flips asked for, both flags are false; flipY then sets only the
    // vertical one.
    bool flipV = (map.d > 0) != flipY;
    int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect s{src.x, src.y, src.w, src.h};
    if (uint8_t px[4]; texture->Uniform(s, px)) {
      // a flat part of a shape (a panel's middle) is a fill of its tinted colour
      auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
      // Each channel is scaled by the tint and rounded down: 200 tinted by 128 gives 100.
      list_.Fill(dst, {times(px[0], c.r), times(px[1], c.g), times(px[2], c.b), times(px[3], c.a)});
      return;
    }
    int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    // A 64x64 source drawn at 48x48 comes here; at its own size and untinted it takes the plain
    // copy below, as do flipped quads.
    if (flip == 0 && (w != s.w || h != s.h || (tinted && RenderDevice::software()))) {
      // drawn only scaled or tinted, the source itself never needs to be on the renderer
      SDL_Color tint = RenderDevice::software() ? c : SDL_Color{255, 255, 255, 255};
      ScaledTexture scaled = ScaledTextures::Get(*texture, s, w, h, tint);
      if (scaled.texture) {
        // Either `tint` or `rest` carries the colour, never both, or it would be applied twice.
        // Off the software renderer the scaled texture is asked for in white, so the request is
        // the same for every colour.
        SDL_Color rest = RenderDevice::software() ? SDL_Color{255, 255, 255, 255} : c;
        list_.Copy(scaled.texture, scaled.id, {0, 0, w, h}, dst, rest, SDL_FLIP_NONE);
        return;
      }
    }
    SDL_Texture* tex = texture->Get();
    if (!tex) return;
    list_.Copy(tex, texture->id(), s, dst, c, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  SDL_Texture* tex = texture ? texture->Get() : nullptr;
  // Without this, a texture that gives no SDL texture would be drawn as a flat coloured quad.
  if (texture && !tex) return;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  if (tex) {
    // Geometry takes texture coordinates as fractions: x 64 and width 32 in a texture 256 wide
    // give 0.25 to 0.375.
    u0 = static_cast<float>(src.x) / texture->width();
    u1 = static_cast<float>(src.x + src.w) / texture->width();
    v0 = static_cast<float>(src.y) / texture->height();
    v1 = static_cast<float>(src.y + src.h) / texture->height();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
  }
  auto vertex = [&](float x, float y, float u, float v) {
    Vec2 p = map.Apply({x, y});
    return SDL_Vertex{{p.x, p.y}, c, {u, v}};
  };
  // Local y points up, so the yMax corners take v0, the texture's top row.
  SDL_Vertex v[4] = {vertex(r.x, r.yMax(), u0, v0), vertex(r.xMax(), r.yMax(), u1, v0),
                     vertex(r.xMax(), r.y, u1, v1), vertex(r.x, r.y, u0, v1)};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  list_.Geometry(tex, texture ? texture->id() : 0, v, 4, idx, 6);
}

void Painter::SpriteQuad(const Sprite& sprite, const Affine2& map, const UiRect& r, Color color,
                         bool sliced, float borderScale, bool flipX, bool flipY) {
  if (sprite.IsMissing()) return;
  Texture* tex = sprite.texture.get();
  if (!sliced || sprite.border.IsZero()) {
    Quad(tex, sprite.rect, map, r, color, flipX, flipY);
    return;
  }
  const SpriteBorder& b = sprite.border;
  float l = b.left * borderScale, rt = b.right * borderScale;
  float bt = b.bottom * borderScale, tp = b.top * borderScale;
  // a rect smaller than its corners shrinks them, as the art would be squashed otherwise
  if (l + rt > r.width && l + rt > 0) {
    // Both sides shrink by one factor: borders of 30 and 10 in a width of 20 become 15 and 5, and
    // the middle column, now empty, is skipped below.
    float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.height && bt + tp > 0) {
    float k = r.height / (bt + tp);
    bt *= k;
    tp *= k;
  }
  const SpriteRect& s = sprite.rect;
  float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.yMax(), r.yMax() - tp, r.y + bt, r.y};  // top to bottom
  // The source is cut at the unscaled border: at borderScale 0.5 a border of 12 takes 12 texels
  // and covers 6 local units.
  int us[4] = {s.x, s.x + static_cast<int>(b.left), s.x + s.w - static_cast<int>(b.right),
               s.x + s.w};
  int vs[4] = {s.y, s.y + static_cast<int>(b.top), s.y + s.h - static_cast<int>(b.bottom),
               s.y + s.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // ys runs downwards from the top, so a cell's lower edge is ys[row + 1] and its height is
      // the upper edge less the lower.
      UiRect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      SpriteRect part{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      // A side without a border gives cells of no size, and so does a middle squeezed out by the
      // corners.
      if (cell.width <= 0 || cell.height <= 0 || part.w <= 0 || part.h <= 0) continue;
      Quad(tex, part, map, cell, color, flipX, flipY);
    }
  }
}

void Painter::Mesh(const Affine2& map, const std::vector<Vec2>& vertices,
                   const std::vector<Color>& colors, const std::vector<int>& indices, Color tint) {
  if (vertices.empty() || indices.size() < 3) return;
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Color c = i < colors.size() ? colors[i] : Color::White();
    Vec2 p = map.Apply(vertices[i]);
    scratch_[i] = {
        {p.x, p.y}, ToSdlColor({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}), {0, 0}};
  }
  // an out-of-range index would read past the vertices: drop such triangles
  scratchIndices_.clear();
  int n = static_cast<int>(vertices.size());
  // An incomplete triangle at the end is left out: 7 indices give two triangles.
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    int a = indices[t], b = indices[t + 1], c = indices[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    scratchIndices_.insert(scratchIndices_.end(), {a, b, c});
  }
  if (scratchIndices_.empty()) return;
  list_.Geometry(nullptr, 0, scratch_.data(), n, scratchIndices_.data(),
                 static_cast<int>(scratchIndices_.size()));
}
