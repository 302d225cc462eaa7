/*
 * Draws the widget's rectangle as a flat colour or as a sprite, and skips it when nearly
 * transparent.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/painter.h"

void Image::Draw(const UiDrawArgs& args) {
  Color c = DrawColor(args.alpha);
  if (c.a <= 0.001f) return;
  UiRect r = args.rect;
  if (!sprite) {
    args.painter.Quad(nullptr, {}, args.toPixels, r, c);
    return;
  }
  // A missing sprite draws nothing, unlike a null one, which gives the flat rectangle.
  if (sprite->IsMissing()) return;
  if (preserveAspect && sprite->rect.w > 0 && sprite->rect.h > 0 && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(sprite->rect.w) / sprite->rect.h;
    // A 200x100 sprite in a 300x300 rect has aspect 2: w = min(300, 600) = 300, h = 150, and y
    // moves up by 75.
    float w = std::min(r.width, r.height * aspect);
    float h = w / aspect;
    r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
  }
  // sprite pixels map to canvas units one to one at 100 pixels per unit
  args.painter.SpriteQuad(*sprite, args.toPixels, r, c, true, 100.0f / sprite->pixelsPerUnit);
}
