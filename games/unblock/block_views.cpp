/*
 * Paints the unblock game's sprites in code and registers the templates that build its blocks and
 * exit. Shapes are drawn on a PixelCanvas, which turns a distance to the outline into smooth edge
 * coverage and blends it in. Sprites are shared by name, so a name must stand for one look; block
 * and board pictures are painted when needed, the exit at once. Shape sizes here have to agree
 * with the kinds used by the board grid and the drag code.
 */
#include "games/unblock/block_views.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/unblock/block_on_mouse_drag.h"
#include "games/unblock/block_type_face.h"
#include "games/unblock/blockout.h"
#include "games/unblock/exit_area.h"
#include "games/unblock/game_manager.h"
#include "platform/engine/templates.h"
#include "platform/input/pointer_collider_2d.h"
#include "platform/render/paint_ahead.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/style.h"

namespace Game_UnblockSlide {

namespace {

// Serves as both the painted size of a cell and the sprites' pixels per unit, so one cell measures
// one unit before scaling.
constexpr int kCellPixels = 128;

// A small anti-aliased painter in y-up pixel coordinates.
class PixelCanvas {
 public:
  // Four zero bytes per pixel, so the canvas starts fully transparent.
  PixelCanvas(int width, int height) : w_(width), h_(height), px_(width * height * 4, 0) {}

  void RoundedRect(float x0, float y0, float x1, float y1, float radius, Color c) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // Without the cap a large radius would turn the straight sides negative. A square with a
    // radius of half its side becomes a circle, which is how dots are drawn.
    radius = std::min({radius, hx, hy});
    Shade(x0, y0, x1, y1, c, [&](float px, float py) {
      const float qx = std::abs(px - cx) - (hx - radius);
      const float qy = std::abs(py - cy) - (hy - radius);
      const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
      // Signed distance to the outline, negative inside. Three pixels to the right of a straight
      // side, ox is radius + 3 and oy is 0, which gives 3.
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - radius;
    });
  }

  // A thick segment with round ends.
  void Line(float ax, float ay, float bx, float by, float thickness, Color c) {
    const float r = thickness / 2;
    Shade(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r, c,
          [&](float px, float py) {
            const float dx = bx - ax, dy = by - ay;
            const float len2 = dx * dx + dy * dy;
            // Position of the nearest point along the segment; the clamp gives the round ends, and
            // a segment of no length becomes a dot.
            float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
            t = std::clamp(t, 0.f, 1.f);
            const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
            return std::sqrt(ex * ex + ey * ey) - r;
          });
  }

  // Moves the pixels out, so it has to be the last call on a canvas.
  std::vector<unsigned char> TakePixels() { return std::move(px_); }

  SpritePtr Make(const std::string& name, float pixelsPerUnit, Vec2 pivot) const {
    SpritePtr base = Sprites::FromPixels(name, w_, h_, px_.data());
    auto sprite = std::make_shared<Sprite>(*base);
    // The scale and pivot are set on a copy, leaving the base sprite as it was, and the copy is
    // then registered under the name.
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    Sprites::Register(name, sprite);
    return sprite;
  }

 private:
  // Visits the pixels of the given box plus a one-pixel margin for the soft edge, cut to the
  // canvas so that shapes may run over its border.
  template <class Distance>
  void Shade(float x0, float y0, float x1, float y1, Color c, Distance distance) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(w_, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y < iy1; ++y) {
      for (int x = ix0; x < ix1; ++x) {
        // Measured at the pixel's centre: a distance of -0.5 gives full coverage, 0 gives half and
        // 0.5 gives none.
        const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
        if (coverage <= 0) continue;
        Blend(x, y, c, coverage * c.a);
      }
    }
  }

  void Blend(int x, int y, Color c, float alpha) {
    unsigned char* p = &px_[((h_ - 1 - y) * w_ + x) * 4];  // rows are stored top first
    // A shape's inside is the same blend over the same pixel again and again: the last
    // result is reused, exactly as computed.
    if (alpha == last_.alpha && std::equal(p, p + 4, last_.under) && c.r == last_.color.r &&
        c.g == last_.color.g && c.b == last_.color.b) {
      // The colour's own alpha needs no comparison, as it is already multiplied into `alpha` and
      // BlendPixel does not read it.
      std::copy_n(last_.over, 4, p);
      return;
    }
    last_.alpha = alpha;
    last_.color = c;
    // Has to be saved before BlendPixel overwrites the pixel in place.
    std::copy_n(p, 4, last_.under);
    BlendPixel(p, c, alpha);
    std::copy_n(p, 4, last_.over);
  }

  // Source-over blending with colours not multiplied by alpha, hence the division by the resulting
  // alpha. White at 0.5 over opaque black gives 128 with alpha 255; over an empty pixel it stays
  // 255 with alpha 128.
  static void BlendPixel(unsigned char* p, Color c, float alpha) {
    const float da = p[3] / 255.f;
    const float oa = alpha + da * (1 - alpha);
    auto mix = [&](unsigned char dst, float src) {
      if (oa <= 0) return static_cast<unsigned char>(0);
      const float v = (src * alpha + dst / 255.f * da * (1 - alpha)) / oa;
      return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = static_cast<unsigned char>(std::lround(oa * 255));
  }

  int w_, h_;
  std::vector<unsigned char> px_;
  struct {
    float alpha = -1;  // none yet
    Color color;
    unsigned char under[4] = {}, over[4] = {};
  } last_;
};

// Moves each channel the fraction k of the way to white: 0.5 with k = 0.28 becomes 0.64.
Color Lighten(Color c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// Width and height in cells. The longer side must equal BlockOutData::LengthOf for the kind, or
// the picture would not match the cells it takes; kinds 1 and 2 use the default.
Vec2 CellsOf(int kind) {
  switch (kind) {
    case 3:
      return {1, 2};
    case 4:
      return {3, 1};
    case 5:
      return {1, 3};
    default:
      return {2, 1};
  }
}

std::unique_ptr<GameObject> BuildBlock(int kind) {
  auto block = GameObject::New("block" + std::to_string(kind));
  auto* renderer = block->AddComponent<SpriteRenderer>();
  renderer->sprite = UnBlock_BlockViews::BlockSprite(kind);
  renderer->sortingOrder = UnBlock_BlockViews::kBlockSortingOrder;
  const Vec2 cells = CellsOf(kind);
  auto* body = block->AddComponent<PointerCollider2D>();
  body->size = cells;
  // The body is centred half its size from the origin because block sprites have their pivot at
  // the lower left corner.
  body->offset = cells * 0.5f;
  block->AddComponent<BlockOnMouseDrag>();
  if (kind != 1) {  // the key block keeps its own look, so it is always found at a glance
    auto* face = block->AddComponent<UnBlock_BlockTypeFace>();
    face->spriteRenderer = renderer;
    face->blockFaceType = kind == 3   ? BlockFaceType::TwoTall
                          : kind == 5 ? BlockFaceType::ThreeTall
                          : kind == 4 ? BlockFaceType::ThreeWide
                                      : BlockFaceType::TwoWide;
  }
  return block;
}

std::unique_ptr<GameObject> BuildExitArea() {
  auto area = GameObject::New("exitarea");
  // The key block's drag controller passes this layer to OnExitAreaEnter, which ignores layers
  // outside the manager's exit mask.
  area->SetLayer(UnBlock_GameManager::kExitLayer);
  auto* renderer = area->AddComponent<SpriteRenderer>();
  renderer->sprite = UnBlock_BlockViews::ExitSprite();
  renderer->sortingOrder = UnBlock_BlockViews::kExitSortingOrder;
  area->AddComponent<UnBlock_ExitArea>();
  return area;
}

}  // namespace

Color UnBlock_BlockViews::ColorOf(int kind) {
  switch (kind) {
    case 1:
      return UiPalette::danger;
    case 3:
      return UiPalette::warning;
    case 4:
      return UiPalette::success;
    case 5:
      return UiPalette::purple;
    default:
      return UiPalette::primary;
  }
}

namespace {

// A raised rounded block of `kind` in `face`, with its pattern (see FaceSprite).
std::vector<unsigned char> PaintBlockPixels(int kind, Color face, int pattern) {
  // Lengths below are fractions of P, with y pointing up. At 128 pixels a cell the margin is 7.68,
  // the lift 10.24 and the corner radius 25.6.
  const Vec2 cells = CellsOf(kind);
  const float P = kCellPixels;
  const int w = static_cast<int>(cells.x * P), h = static_cast<int>(cells.y * P);
  PixelCanvas canvas(w, h);
  const float m = 0.06f * P, lift = 0.08f * P, radius = 0.2f * P;
  // A darker base under a raised face, as the style kit's buttons.
  canvas.RoundedRect(m, m, w - m, h - m, radius, UiPalette::Darken(face));
  // Starts `lift` higher than the base, which leaves a dark strip visible along the bottom; the
  // order of the two calls matters.
  canvas.RoundedRect(m, m + lift, w - m, h - m, radius, face);
  canvas.RoundedRect(m + 0.1f * P, h - m - 0.2f * P, w - m - 0.1f * P, h - m - 0.1f * P, 0.05f * P,
                     Lighten(face, 0.28f));
  // Centre of the raised face rather than of the canvas: 69.12 instead of 64 on a block one cell
  // high.
  const float cx = w / 2.f, cy = (m + lift + h - m) / 2;
  const bool vertical = cells.y > cells.x;
  const Color ink = Rgb(0x2E3A59, 0.85f);
  const Color light = Lighten(face, 0.45f);
  auto dot = [&](float x, float y, float r, Color c) {
    canvas.RoundedRect(x - r, y - r, x + r, y + r, r, c);
  };
  switch (pattern) {
    // The key block's pattern, passed by BlockSprite for kind 1. Each x is the tip of a chevron
    // whose arms reach back to the left.
    case -1: {
      // Two chevrons pointing at the exit.
      const float a = 0.16f * P, t = 0.09f * P;
      for (float x : {w / 2 - 0.12f * P, w / 2 + 0.2f * P}) {
        canvas.Line(x - a, cy + a, x, cy, t, Rgb(0xFFFFFF, 0.95f));
        canvas.Line(x, cy, x - a, cy - a, t, Rgb(0xFFFFFF, 0.95f));
      }
      break;
    }
    case 1:    // a smile
    case 2: {  // a sleepy face
      const float e = 0.17f * P;
      const float ex = vertical ? 0 : e, ey = vertical ? e * 0.6f : 0.06f * P;
      // The eyes sit 0.17 P to either side of the centre on both shapes; a vertical block just has
      // them higher, at 0.102 P instead of 0.06 P.
      const Vec2 left{cx - (vertical ? e : ex), cy + ey}, right{cx + (vertical ? e : ex), cy + ey};
      if (pattern == 1) {
        dot(left.x, left.y, 0.07f * P, ink);
        dot(right.x, right.y, 0.07f * P, ink);
        // The glints go on after the eyes, which would otherwise cover them.
        dot(left.x + 0.025f * P, left.y + 0.025f * P, 0.022f * P, Rgb(0xFFFFFF));
        dot(right.x + 0.025f * P, right.y + 0.025f * P, 0.022f * P, Rgb(0xFFFFFF));
        const float my = cy - 0.12f * P, mw = 0.14f * P;
        // Three segments that share their end points form the mouth, with the outer ends raised.
        canvas.Line(cx - mw, my + 0.04f * P, cx - mw * 0.45f, my - 0.02f * P, 0.045f * P, ink);
        canvas.Line(cx - mw * 0.45f, my - 0.02f * P, cx + mw * 0.45f, my - 0.02f * P, 0.045f * P,
                    ink);
        canvas.Line(cx + mw * 0.45f, my - 0.02f * P, cx + mw, my + 0.04f * P, 0.045f * P, ink);
        dot(cx - 0.27f * P, cy - 0.06f * P, 0.05f * P, Rgb(0xFF7A8A, 0.55f));
        dot(cx + 0.27f * P, cy - 0.06f * P, 0.05f * P, Rgb(0xFF7A8A, 0.55f));
      } else {
        for (Vec2 eye : {left, right}) {
          canvas.Line(eye.x - 0.06f * P, eye.y, eye.x + 0.06f * P, eye.y, 0.04f * P,
                      Rgb(0xFFFFFF, 0.9f));
        }
        dot(cx, cy - 0.12f * P, 0.045f * P, Rgb(0xFFFFFF, 0.9f));
      }
      break;
    }
    case 3: {  // diagonal stripes
      // Starts a full height left of the margin so that stripes entering through the left side are
      // included.
      for (float x = m - h; x < w; x += 0.34f * P) {
        const float x0 = std::max(x, m + 0.14f * P), x1 = std::min(x + h, w - m - 0.14f * P);
        if (x1 <= x0) continue;
        // The stripes rise at 45 degrees, so y moves as far as x was clipped. On a block of 256 by
        // 128, x = 10.24 is clipped to 25.6 and y0 becomes 51.2; the top at 84.48 then ends the
        // line at x = 58.88.
        const float y0 = m + lift + 0.14f * P + (x0 - x), y1 = m + lift + 0.14f * P + (x1 - x);
        const float top = h - m - 0.28f * P;
        if (y0 >= top) continue;
        const float clip = std::min(y1, top);
        canvas.Line(x0, y0, x0 + (clip - y0), clip, 0.08f * P, light);
      }
      break;
    }
    case 4: {  // dots
      // The limits keep the dots below the highlight and off the sides: a block two cells wide
      // gets two rows of five.
      for (float y = m + lift + 0.22f * P; y < h - m - 0.25f * P; y += 0.3f * P) {
        for (float x = m + 0.24f * P; x < w - m - 0.15f * P; x += 0.3f * P)
          dot(x, y, 0.06f * P, light);
      }
      break;
    }
    case 5: {  // a sparkle
      const float a = 0.2f * P, b = 0.09f * P;
      canvas.Line(cx - a, cy, cx + a, cy, 0.06f * P, Rgb(0xFFFFFF, 0.95f));
      canvas.Line(cx, cy - a, cx, cy + a, 0.06f * P, Rgb(0xFFFFFF, 0.95f));
      canvas.Line(cx - b, cy - b, cx + b, cy + b, 0.045f * P, Rgb(0xFFFFFF, 0.8f));
      canvas.Line(cx - b, cy + b, cx + b, cy - b, 0.045f * P, Rgb(0xFFFFFF, 0.8f));
      break;
    }
    // Taken by 0, the plain block, and by numbers without a case of their own.
    default: {
      // Grip lines across the sliding axis tell which way the block goes.
      const Color grip = UiPalette::Darken(face, 0.86f);
      const float half = 0.16f * P, t = 0.05f * P;
      for (int k = -1; k <= 1; ++k) {
        const float d = k * 0.11f * P;
        if (vertical) {
          canvas.Line(cx - half, cy + d, cx + half, cy + d, t, grip);
        } else {
          canvas.Line(cx + d, cy - half, cx + d, cy + half, t, grip);
        }
      }
    }
  }
  return canvas.TakePixels();
}

// Painted when first drawn (or ahead): the shop's catalogue names every face on every shape,
// and a screen shows a few of them.
SpritePtr PaintBlock(const std::string& name, int kind, Color face, int pattern) {
  // This size must equal the one PaintBlockPixels works out from the same kind, because the pixels
  // it returns later have to fill the sprite announced here.
  const Vec2 cells = CellsOf(kind);
  const int w = static_cast<int>(cells.x * kCellPixels),
            h = static_cast<int>(cells.y * kCellPixels);
  // Captured by value, since the painting may run after this call has returned.
  return PaintAhead::Deferred(name, w, h, kCellPixels, {0, 0}, [kind, face, pattern] {
    return PaintBlockPixels(kind, face, pattern);
  });
}

}  // namespace

SpritePtr UnBlock_BlockViews::BlockSprite(int kind) {
  const std::string name = "unblock/block" + std::to_string(kind);
  if (Sprites::Has(name)) return Sprites::Get(name);
  return PaintBlock(name, kind, ColorOf(kind), kind == 1 ? -1 : 0);
}

SpritePtr UnBlock_BlockViews::FaceSprite(const std::string& name, int kind, Color color,
                                         int pattern) {
  // The name alone decides: asking again with another kind, colour or pattern returns the first
  // sprite, so callers need a separate name for each combination.
  if (Sprites::Has(name)) return Sprites::Get(name);
  return PaintBlock(name, kind, color, pattern);
}

SpritePtr UnBlock_BlockViews::ExitSprite() {
  const std::string name = "unblock/exit";
  if (Sprites::Has(name)) return Sprites::Get(name);
  const float P = kCellPixels;
  PixelCanvas canvas(kCellPixels, kCellPixels);
  // A bright gate over the rim beside the exit row.
  canvas.RoundedRect(0, 0.1f * P, 0.2f * P, 0.9f * P, 0.08f * P, UiPalette::warning);
  return canvas.Make(name, P, {0, 0});
}

namespace {

// A board piece `px` pixels square, painted when first drawn (a level shows one of the three
// cell grids), and made once: the shadow and the rim share one, and a board built again
// finds it.
SpritePtr BoardPiece(const std::string& name, int px, std::function<void(PixelCanvas&)> paint) {
  if (Sprites::Has(name)) {
    SpritePtr known = Sprites::Get(name);
    // A sprite of another size is not reused; the piece is then made anew under the same name.
    if (known->rect.w == px && known->rect.h == px) return known;
  }
  // The 100 pixels per unit undo the factor of 100 in the callers, so pieces come out at the size
  // asked for in units, centred on their pivot.
  return Sprites::Deferred(name, px, px, 100, {0.5f, 0.5f}, [px, paint = std::move(paint)] {
    PixelCanvas canvas(px, px);
    paint(canvas);
    return canvas.TakePixels();
  });
}

}  // namespace

SpritePtr UnBlock_BlockViews::BoardRimSprite(float size, float rim) {
  // The rim is added on both sides: size 6 with rim 0.2 gives 640 pixels and a corner radius of
  // 32.
  const int px = static_cast<int>(std::lround((size + 2 * rim) * 100));
  const float radius = rim * 100 * 1.6f;
  return BoardPiece("unblock/board_rim", px, [px, radius](PixelCanvas& canvas) {
    canvas.RoundedRect(0, 0, static_cast<float>(px), static_cast<float>(px), radius, Rgb(0x3B4A6B));
  });
}

SpritePtr UnBlock_BlockViews::BoardPlateSprite(float size) {
  const int px = static_cast<int>(std::lround(size * 100));
  return BoardPiece("unblock/board_plate", px, [px](PixelCanvas& canvas) {
    canvas.RoundedRect(0, 0, static_cast<float>(px), static_cast<float>(px), 12, Rgb(0x46567A));
  });
}

SpritePtr UnBlock_BlockViews::BoardCellsSprite(float size, int cells) {
  const int px = static_cast<int>(std::lround(size * 100));
  // The cell count is part of the name because grids of equal size but different counts would
  // otherwise share one picture.
  return BoardPiece(
      "unblock/board_cells" + std::to_string(cells), px, [px, cells](PixelCanvas& canvas) {
        // With 600 pixels and 6 cells, step is 100 and inset 7, so squares are 86 wide with gaps
        // of 14.
        const float step = static_cast<float>(px) / static_cast<float>(cells), inset = step * 0.07f;
        for (int row = 0; row < cells; ++row) {
          for (int col = 0; col < cells; ++col) {
            canvas.RoundedRect(col * step + inset, row * step + inset, (col + 1) * step - inset,
                               (row + 1) * step - inset, step * 0.14f, Rgb(0x52648C));
          }
        }
      });
}

void UnBlock_BlockViews::RegisterTemplates() {
  for (int kind = 1; kind <= 5; ++kind) {
    // Registers a builder, not a finished block. The kind is captured by value because the loop
    // variable is gone when the builder runs later.
    Templates::Register(blockout::BlockTemplateName(kind), [kind] { return BuildBlock(kind); });
  }
  Templates::Register(blockout::kExitAreaTemplate, [] { return BuildExitArea(); });
}

}  // namespace Game_UnblockSlide
