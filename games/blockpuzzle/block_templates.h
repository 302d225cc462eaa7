#pragma once
// The block puzzle's templates: the board node, drawn by code, and one piece template per
// shape of the shipped catalogue (assets/blockpuzzle/pieces.json). Register() is idempotent.

#include <optional>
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

  // The shapes and the dealing list, where a shape listed n times is drawn n times as often.
  struct Catalogue {
    std::vector<Shape> shapes;
    std::vector<std::string> deal;
  };
  static constexpr const char* kPiecesFile = "blockpuzzle/pieces.json";
  static constexpr const char* kPiecePrefix = "blockpuzzle/piece/";

  static void Register();
  // The dealing list as template names (repeats kept: they are the weights).
  static std::vector<std::string> PieceTemplates();
  static const std::vector<Shape>& Shapes();
  // The shipped catalogue, read once; a missing or broken file is logged and a few basic
  // shapes are dealt instead.
  static const Catalogue& Pieces();
  static std::optional<Catalogue> ParseCatalogue(const std::string& text, std::string* error);

  // A raised rounded cell in `color`; grey and light faces for game over and destruction.
  static SpritePtr CellSprite(Color color);
  // Asks for the cells of the shipped shapes to be painted ahead (PaintAhead): the board's
  // first frame deals them.
  static void PaintCellsAhead();
  // A skin's face: "tile" (as the pieces), "gem" (facets) or "dot" (a light disc).
  static SpritePtr SkinSprite(Color color, const std::string& style);
  // The preview of the skin that keeps each shape's colour: four colours in a square.
  static SpritePtr ClassicPreview();
  static SpritePtr GreySprite();
  static SpritePtr FlashSprite();
};

}  // namespace SGameBlockPuzzle
