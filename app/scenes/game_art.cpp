/*
 * Draws three small game pictures out of rounded shapes: sliding pieces, a grid of coloured cells,
 * and a ball above a bucket. Each function adds a square backing first and its shapes after it, as
 * children of the given parent. Sizes and places mostly scale with `size`, and positions count
 * from the centre with y pointing up.
 */
#include "app/scenes/game_art.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace game_art {

namespace {

Image* Block(GameObject* parent, Vec2 center, Vec2 size, Color color, float radius) {
  Image* image = UiStyle::AddImage(parent, "Shape", size, color, UiStyle::RoundedSprite(radius));
  image->GetComponent<RectTransform>()->anchoredPosition = center;
  image->raycastTarget = false;
  return image;
}

// Cell (col, row) of a grid of `cells` centred in a square of `size`, as a centre point.
Vec2 Cell(float size, int cells, float col, float row) {
  float step = size / static_cast<float>(cells);
  // Rows count downwards while y points up, hence the minus. For size 100 and 4 cells the step is
  // 25 and cell (0, 0) is centred at (-37.5, 37.5).
  return {-size / 2 + step * (col + 0.5f), size / 2 - step * (row + 0.5f)};
}

}  // namespace

void AddUnblockArt(GameObject* parent, float size) {
  Block(parent, {0, 0}, {size, size}, Rgb(0x3B4A6B), size * 0.12f);
  float inner = size * 0.84f, step = inner / 4;
  auto piece = [&](float col, float row, float w, float h, Color color) {
    // A piece is centred midway between its first and last cells: one covering columns 0 and 1 is
    // centred on the line between them. Taking 8 off each side length leaves a gap between
    // neighbours.
    Vec2 a = Cell(inner, 4, col, row), b = Cell(inner, 4, col + w - 1, row + h - 1);
    Block(parent, {(a.x + b.x) / 2, (a.y + b.y) / 2}, {step * w - 8, step * h - 8}, color,
          step * 0.22f);
  };
  piece(0, 1, 2, 1, UiPalette::danger);  // the key block
  piece(2, 0, 1, 2, UiPalette::warning);
  piece(3, 1, 1, 3, UiPalette::primary);
  piece(0, 3, 3, 1, UiPalette::success);
  piece(1, 2, 1, 1, UiPalette::purple);
  // the exit on the right edge of the key row
  Block(parent, {size / 2 + 6, Cell(inner, 4, 0, 1).y}, {14, step * 0.8f}, UiPalette::warning,
        6);
}

void AddBlockPuzzleArt(GameObject* parent, float size) {
  Block(parent, {0, 0}, {size, size}, Rgb(0x2F3B57), size * 0.12f);
  float inner = size * 0.84f, step = inner / 5;
  // One letter a cell, top row first; a dot keeps the empty cell's colour set in the loop.
  const char* pattern[5] = {"..Y..", ".YYB.", "GG.B.", "GGBBB", "RRRRR"};
  const Color colors[] = {UiPalette::warning, UiPalette::primary, UiPalette::success,
                          UiPalette::danger};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      char c = pattern[row][col];
      Color color = Rgb(0x46567A);
      if (c == 'Y') color = colors[0];
      if (c == 'B') color = colors[1];
      if (c == 'G') color = colors[2];
      if (c == 'R') color = colors[3];
      Block(parent, Cell(inner, 5, static_cast<float>(col), static_cast<float>(row)),
            {step - 8, step - 8}, color, step * 0.2f);
    }
  }
}

void AddPhysicsArt(GameObject* parent, float size) {
  Block(parent, {0, 0}, {size, size}, Rgb(0xDCEBFA), size * 0.12f);
  float u = size / 10;
  // a bucket of three walls
  Color bucket = UiPalette::success;
  Block(parent, {u * 2.2f, -u * 3.2f}, {u * 3.6f, u * 0.7f}, bucket, u * 0.3f);
  // The side walls reach down to -3.5u, past the floor's top edge at -2.85u, so the three join
  // without a gap.
  Block(parent, {u * 0.6f, -u * 2.1f}, {u * 0.7f, u * 2.8f}, bucket, u * 0.3f);
  Block(parent, {u * 3.8f, -u * 2.1f}, {u * 0.7f, u * 2.8f}, bucket, u * 0.3f);
  // the drawn stroke the ball rolls down
  Image* stroke = Block(parent, {-u * 1.2f, u * 0.2f}, {u * 6.2f, u * 0.55f}, Rgb(0x2E3A59),
                        u * 0.27f);
  // A negative angle turns the stroke clockwise, lowering its right end towards the bucket.
  stroke->transform().SetLocalEulerAngles({0, 0, -24});
  Image* ball = Block(parent, {-u * 3.0f, u * 2.6f}, {u * 1.9f, u * 1.9f}, UiPalette::danger,
                      u * 0.95f);
  // Replaces the rounded rectangle's sprite with a circle; the equal sides keep it round.
  ball->sprite = Sprites::Circle(64);
}

}  // namespace game_art
