/*
 * Builds the board node and the pieces in code, paints their cell sprites pixel by pixel and reads
 * the shape catalogue. Pieces() loads the catalogue on first use and keeps it, falling back to
 * built-in shapes. Register() gives each shape a template that BuildPiece fills, and
 * PieceTemplates() lists the names to draw from. Cell sprites are named after their colour, so
 * shapes of one colour share a sprite, and their pixels are computed later by a stored painter.
 */
#include "games/blockpuzzle/block_templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/board_node.h"
#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/paint_ahead.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/style.h"

namespace SGameBlockPuzzle {

namespace {

// Drawing order within one node, from back to front: the node itself, the landing preview, the
// overlay.
constexpr int kOrderNode = 0;
constexpr int kOrderFace = 1;
constexpr int kOrderOverlay = 2;

unsigned char Byte(float v) {
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255);
}

// Coverage of a rounded square of side n and corner radius r at pixel (x, y).
float Coverage(int x, int y, int n, float r) {
  // Measures from the pixel's centre to the nearest point of the square inset by r. Coverage falls
  // from 1 to 0 between r - 0.5 and r + 0.5, a soft edge one pixel wide. With n = 120 and r = 22,
  // pixel (60, 0) has d = 21.5 and coverage 1, while pixel (0, 0) has d of about 30.4 and coverage
  // 0.
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float size = static_cast<float>(n);
  const float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
  // off the corners one term is zero and the distance is the other, exactly as hypot gives it
  const float dx = std::fabs(px - cx), dy = std::fabs(py - cy);
  const float d = dx > 0 && dy > 0 ? std::hypot(dx, dy) : dx + dy;
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// Returns RGBA bytes, row by row from the top. The rim shading is chosen first and a style may
// then replace it, so a plain tile is what remains where no style rule applies.
std::vector<unsigned char> CellPixels(Color color, int style) {
  const int n = BlockTemplates::kCellPixels;
  const float radius = 22;
  const float bevel = 10;
  std::vector<unsigned char> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      Color c = color;
      // A light rim on top, a darker rim below: the cell reads as a raised tile.
      const float fy = static_cast<float>(y);
      // With n = 120 the light rim covers rows 0 to 9 and the dark one rows 111 to 119; the faint
      // sheen fills rows 10 to 53 between columns 11 and 109.
      if (fy < bevel) {
        c = Color::Lerp(color, Color::White(), 0.35f);
      } else if (fy > static_cast<float>(n) - bevel) {
        c = UiPalette::Darken(color, 0.8f);
      } else if (fy < n * 0.45f && x > bevel && x < n - bevel) {
        c = Color::Lerp(color, Color::White(), 0.12f);
      }
      const float fx = static_cast<float>(x), half = static_cast<float>(n) / 2;
      if (style == 1) {
        // gem: four facets, lit from the top left
        const float dx = fx - half, dy = fy - half;
        const float inner = std::abs(dx) + std::abs(dy);
        // The sum of both distances makes the centre a diamond, reaching 33 pixels from the
        // middle. Outside it the top facet is lightened and the right one darkened; the left and
        // bottom ones keep the tile shading.
        if (inner < half * 0.55f) {
          c = Color::Lerp(color, Color::White(), 0.3f);
        } else if (dy < 0 && std::abs(dy) > std::abs(dx)) {
          c = Color::Lerp(color, Color::White(), 0.18f);
        } else if (dx > 0 && std::abs(dx) > std::abs(dy)) {
          c = UiPalette::Darken(color, 0.85f);
        }
      } else if (style == 2) {
        // dot: a light disc in the middle
        if (std::hypot(fx - half, fy - half) < half * 0.38f) {
          c = Color::Lerp(color, Color::White(), 0.45f);
        }
      }
      const size_t i = static_cast<size_t>((y * n + x) * 4);
      px[i] = Byte(c.r);
      px[i + 1] = Byte(c.g);
      px[i + 2] = Byte(c.b);
      // Rounding goes into alpha alone; the colour bytes are not multiplied by it.
      px[i + 3] = Byte(Coverage(x, y, n, radius) * c.a);
    }
  }
  return px;
}

// Painted when first drawn (the skins shop names a cell of every skin and colour), or ahead
// by a screen leading to the board.
SpritePtr MakeCell(const std::string& name, Color color, int style = 0) {
  // An existing sprite is returned whatever colour and style are passed, so the name has to
  // identify both.
  if (Sprites::Has(name)) return Sprites::Get(name);
  const int n = BlockTemplates::kCellPixels;
  // The painter runs later, so it holds its own copies of colour and style.
  return PaintAhead::Deferred(name, n, n, 100, {0.5f, 0.5f},
                              [color, style] { return CellPixels(color, style); });
}

// Alpha is left out, so colours that differ in alpha alone get the same text, and with it the same
// sprite name.
std::string Hex(Color c) {
  char text[16];
  std::snprintf(text, sizeof text, "%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b));
  return text;
}

std::unique_ptr<GameObject> BuildNode() {
  auto node = GameObject::New("Node");
  auto* renderer = node->AddComponent<SpriteRenderer>();
  renderer->sprite =
      Sprites::RoundedRect(BlockTemplates::kCellPixels, BlockTemplates::kCellPixels, 22);
  renderer->sortingOrder = kOrderNode;
  // A trigger on the nodes' layer: the helper items find the nodes in their reach by it.
  node->SetLayer(LayerMask::Register(BlockTemplates::kNodeLayer));
  // 120 pixels at 100 a unit make a side of 1.2 units, the size of the sprite before the board
  // scales the node.
  const float side = BlockTemplates::kCellPixels / 100.0f;
  node->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{side, side}, .isTrigger = true});
  auto* boardNode = node->AddComponent<BoardNode>();
  auto face = GameObject::New("Face");
  auto* faceRenderer = face->AddComponent<SpriteRenderer>();
  faceRenderer->sortingOrder = kOrderFace;
  faceRenderer->color = {1, 1, 1, 0.5f};
  // Face and overlay start hidden. BoardNode keeps references to them, while the node owns them as
  // children.
  face->SetActive(false);
  boardNode->face = node->AddChild(std::move(face));
  auto overlay = GameObject::New("FaceOverLay");
  auto* overlayRenderer = overlay->AddComponent<SpriteRenderer>();
  overlayRenderer->sprite = renderer->sprite;
  overlayRenderer->sortingOrder = kOrderOverlay;
  overlayRenderer->color = {1, 1, 1, 0.55f};
  overlay->SetActive(false);
  boardNode->faceOverLay = node->AddChild(std::move(overlay));
  return node;
}

std::unique_ptr<GameObject> BuildPiece(const BlockTemplates::Shape& shape) {
  auto piece = GameObject::New("Piece");
  auto* parent = piece->AddComponent<BlockParent>();
  parent->destroySprite = BlockTemplates::FlashSprite();
  parent->GameOverSprite = BlockTemplates::GreySprite();
  SpritePtr face = BlockTemplates::CellSprite(shape.color);
  for (auto [row, column] : shape.cells) {
    auto cell = GameObject::New("Cell");
    // kPitch is 1.2 * 0.5 + 0.06 = 0.66, so cell (1, 2) sits at x = 1.32, y = -0.66. Rows grow
    // downwards, as on the board.
    cell->transform().SetLocalPosition({BlockTemplates::kPitch * static_cast<float>(column),
                                        -BlockTemplates::kPitch * static_cast<float>(row), 0});
    cell->transform().SetLocalScale(BlockTemplates::kCellScale);
    cell->AddComponent<SpriteRenderer>()->sprite = face;
    // The fit test reads this offset while a drop uses the cell's real position, so the two have
    // to describe the same place.
    cell->AddComponent<BlockChild>()->boardPosition = {row, column};
    piece->AddChild(std::move(cell));
  }
  return piece;
}

}  // namespace

SpritePtr BlockTemplates::CellSprite(Color color) {
  return MakeCell("blockpuzzle/cell/" + Hex(color), color);
}

void BlockTemplates::PaintCellsAhead() {
  // CellSprite runs first so that the sprite is known by name when its painting is requested.
  for (const Shape& shape : Pieces().shapes) PaintAhead::Request(CellSprite(shape.color)->name);
}

SpritePtr BlockTemplates::SkinSprite(Color color, const std::string& style) {
  // Any other style text paints the plain tile, still under a name of its own.
  const int id = style == "gem" ? 1 : style == "dot" ? 2 : 0;
  return MakeCell("blockpuzzle/skin/" + style + "/" + Hex(color), color, id);
}

SpritePtr BlockTemplates::ClassicPreview() {
  const std::string name = "blockpuzzle/skin/classic";
  if (Sprites::Has(name)) return Sprites::Get(name);
  const int n = kCellPixels;
  return Sprites::Deferred(name, n, n, 100, {0.5f, 0.5f}, [] {
    const Color colors[4] = {UiPalette::warning, UiPalette::accent, UiPalette::primary,
                             UiPalette::success};
    std::vector<unsigned char> px(static_cast<size_t>(n * n * 4));
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Integer division splits the picture into quarters: pixel x = 90, y = 30 gives 0 * 2 + 1,
        // the second colour, at the top right.
        const Color c = colors[(y * 2 / n) * 2 + x * 2 / n];
        const size_t i = static_cast<size_t>((y * n + x) * 4);
        px[i] = Byte(c.r);
        px[i + 1] = Byte(c.g);
        px[i + 2] = Byte(c.b);
        px[i + 3] = Byte(Coverage(x, y, n, 22));
      }
    }
    return px;
  });
}

SpritePtr BlockTemplates::GreySprite() {
  return MakeCell("blockpuzzle/cell/grey", Rgb(0xB4BCCB));
}

SpritePtr BlockTemplates::FlashSprite() {
  return MakeCell("blockpuzzle/cell/flash", Rgb(0xFFF4D6));
}

namespace {

// Takes the form #RRGGBB. A wrong length or text that stoi rejects throws, and ParseCatalogue
// turns that into its error result.
Color ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') throw std::runtime_error("colour " + text);
  return Rgb(std::stoi(text.substr(1), nullptr, 16));
}

// The shapes a missing or broken catalogue falls back to, so that the game still deals.
BlockTemplates::Catalogue Fallback() {
  BlockTemplates::Catalogue catalogue;
  catalogue.shapes = {{"single", {{0, 0}}, UiPalette::warning},
                      {"line3h", {{0, 0}, {0, 1}, {0, 2}}, UiPalette::accent},
                      {"line3v", {{0, 0}, {1, 0}, {2, 0}}, UiPalette::accent},
                      {"square2", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, UiPalette::primary}};
  // Each basic shape is listed once, so they are drawn equally often.
  for (const auto& shape : catalogue.shapes) catalogue.deal.push_back(shape.name);
  return catalogue;
}

}  // namespace

// All or nothing: a bad entry throws, and the single catch covers JSON errors as well as the
// checks here, so a half-read catalogue is not returned. The error pointer may be null.
std::optional<BlockTemplates::Catalogue> BlockTemplates::ParseCatalogue(const std::string& text,
                                                                        std::string* error) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    Catalogue catalogue;
    std::set<std::string> names;
    for (const auto& entry : json.at("shapes")) {
      Shape shape;
      shape.name = entry.at("name").get<std::string>();
      shape.color = ParseColor(entry.at("color").get<std::string>());
      for (const auto& cell : entry.at("cells")) {
        const int row = cell.at(0).get<int>(), column = cell.at(1).get<int>();
        if (row < 0 || column < 0 || row > 4 || column > 4) {
          throw std::runtime_error("shape " + shape.name + " has a cell outside 5 x 5");
        }
        shape.cells.emplace_back(row, column);
      }
      if (shape.cells.empty()) throw std::runtime_error("shape " + shape.name + " has no cell");
      // The name becomes the template name in Register(), so two shapes may not share one.
      if (!names.insert(shape.name).second)
        throw std::runtime_error("shape " + shape.name + " twice");
      catalogue.shapes.push_back(std::move(shape));
    }
    for (const auto& name : json.at("deal")) {
      const std::string n = name.get<std::string>();
      // Checked against the shapes read above, so a dealt name has a template behind it. Repeats
      // are allowed, since they act as weights.
      if (!names.count(n)) throw std::runtime_error("deal names unknown shape " + n);
      catalogue.deal.push_back(n);
    }
    if (catalogue.deal.empty()) throw std::runtime_error("empty deal list");
    return catalogue;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

const BlockTemplates::Catalogue& BlockTemplates::Pieces() {
  // A function-local static runs this once, on the first call; later changes to the file are not
  // seen.
  static const Catalogue catalogue = [] {
    const std::string path = AssetLocator::Path(kPiecesFile);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Preset for a file that does not open; otherwise ParseCatalogue supplies the text. An empty
    // file reaches the parser, which rejects it.
    std::string error = in ? std::string() : "cannot read it";
    if (in) {
      if (auto parsed = ParseCatalogue(text.str(), &error)) return *parsed;
    }
    Log::Error("Block puzzle pieces " + path + ": " + error + "; dealing the basic shapes");
    return Fallback();
  }();
  return catalogue;
}

const std::vector<BlockTemplates::Shape>& BlockTemplates::Shapes() {
  return Pieces().shapes;
}

std::vector<std::string> BlockTemplates::PieceTemplates() {
  std::vector<std::string> names;
  for (const std::string& name : Pieces().deal) names.push_back(kPiecePrefix + name);
  return names;
}

void BlockTemplates::Register() {
  Templates::Register(kNodeTemplate, BuildNode);
  for (const Shape& shape : Shapes()) {
    // The builder keeps its own copy of the shape, because it is called long after this loop.
    Templates::Register(kPiecePrefix + shape.name, [shape] { return BuildPiece(shape); });
  }
}

}  // namespace SGameBlockPuzzle
