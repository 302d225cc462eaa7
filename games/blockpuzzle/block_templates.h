#pragma once
// The block puzzle's shipped templates, drawn by code: the board node, and one piece
// template per shape with cells at their offsets. Register() is idempotent.

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

class BlockTemplates {
 public:
  // Layout the templates are drawn for; the board takes the same values.
  static constexpr int kCellPixels = 120;  // node and cell sprites, at 100 pixels a unit
  static constexpr float kNodeScale = 0.5f;
  static constexpr float kSpacePerNode = 0.06f;
  static constexpr float kPitch = kCellPixels / 100.0f * kNodeScale + kSpacePerNode;
  static constexpr float kCellScale = 0.5f;  // template scale of every cell

  static constexpr const char* kNodeTemplate = "blockpuzzle/node";
  static constexpr const char* kNodeLayer = "BoardNode";  // physics layer of the nodes

  struct Shape {
    std::string name;                        // template name
    std::vector<std::pair<int, int>> cells;  // (row, column) offsets
    Color color;
  };

  static void Register();
  // Every piece template, one entry per shape.
  static std::vector<std::string> PieceTemplates();
  static const std::vector<Shape>& Shapes();

  // A raised rounded cell in `color`; grey and light faces for game over and destruction.
  static SpritePtr CellSprite(Color color);
  static SpritePtr GreySprite();
  static SpritePtr FlashSprite();
};

}  // namespace SGameBlockPuzzle
