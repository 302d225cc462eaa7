#pragma once
// The unblock board's art, drawn by code in the shared palette, and the view templates
// "blockout/sprite/blocks1" ... "blocks5" and "blockout/sprite/exitarea".
//
// A block view is one cell per world unit before the builder scales it: a sprite whose pivot
// is its lower-left corner, a pointer hit box over the sprite and a drag controller.

#include <string>

#include "platform/engine/math.h"
#include "platform/render/sprite.h"

namespace Game_UnblockSlide {

class UnBlock_BlockViews {
 public:
  // Registers the five block templates and the exit area (again after Sprites::Clear).
  static void RegisterTemplates();

  // Face colour of a block kind (the key block is the only red one).
  static Color ColorOf(int kind);
  // Block sprite of a kind: w x h cells, 128 pixels a cell, pivot at the lower-left.
  static SpritePtr BlockSprite(int kind);
  // A block of `kind` in `color` with a pattern: 0 grips, 1 smile, 2 sleepy face, 3 stripes,
  // 4 dots, 5 sparkle. Registered under `name`, made once.
  static SpritePtr FaceSprite(const std::string& name, int kind, Color color, int pattern);
  static SpritePtr ExitSprite();

  // Board pieces, `size` world units wide: the outer rim, the plate that spans exactly the
  // cells (its width is the frame width the builder divides), and the cell pattern of an
  // n x n board.
  static SpritePtr BoardRimSprite(float size, float rim);
  static SpritePtr BoardPlateSprite(float size);
  static SpritePtr BoardCellsSprite(float size, int cells);

  static constexpr int kBlockSortingOrder = 4;
  static constexpr int kExitSortingOrder = 2;
};

}  // namespace Game_UnblockSlide
