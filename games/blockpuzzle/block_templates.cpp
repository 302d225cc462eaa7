#include "games/blockpuzzle/block_templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/blockpuzzle/block_child.h"
#include "games/blockpuzzle/block_parent.h"
#include "games/blockpuzzle/board_node.h"
#include "platform/engine/templates.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/style.h"

namespace SGameBlockPuzzle {

namespace {

constexpr int kOrderNode = 0;
constexpr int kOrderFace = 1;
constexpr int kOrderOverlay = 2;

unsigned char Byte(float v) {
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255);
}

// Coverage of a rounded square of side n and corner radius r at pixel (x, y).
float Coverage(int x, int y, int n, float r) {
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float size = static_cast<float>(n);
  const float cx = std::clamp(px, r, size - r), cy = std::clamp(py, r, size - r);
  const float d = std::hypot(px - cx, py - cy);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

SpritePtr MakeCell(const std::string& name, Color color) {
  if (Sprites::Has(name)) return Sprites::Get(name);
  const int n = BlockTemplates::kCellPixels;
  const float radius = 22;
  const float bevel = 10;
  std::vector<unsigned char> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      Color c = color;
      // A light rim on top, a darker rim below: the cell reads as a raised tile.
      const float fy = static_cast<float>(y);
      if (fy < bevel) {
        c = Color::Lerp(color, Color::White(), 0.35f);
      } else if (fy > static_cast<float>(n) - bevel) {
        c = UiPalette::Darken(color, 0.8f);
      } else if (fy < n * 0.45f && x > bevel && x < n - bevel) {
        c = Color::Lerp(color, Color::White(), 0.12f);
      }
      const size_t i = static_cast<size_t>((y * n + x) * 4);
      px[i] = Byte(c.r);
      px[i + 1] = Byte(c.g);
      px[i + 2] = Byte(c.b);
      px[i + 3] = Byte(Coverage(x, y, n, radius) * c.a);
    }
  }
  return Sprites::FromPixels(name, n, n, px.data());
}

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
  const float side = BlockTemplates::kCellPixels / 100.0f;
  node->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = Vec2{side, side}, .isTrigger = true});
  auto* boardNode = node->AddComponent<BoardNode>();
  auto face = GameObject::New("Face");
  auto* faceRenderer = face->AddComponent<SpriteRenderer>();
  faceRenderer->sortingOrder = kOrderFace;
  faceRenderer->color = {1, 1, 1, 0.5f};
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
    cell->transform().SetLocalPosition({BlockTemplates::kPitch * static_cast<float>(column),
                                        -BlockTemplates::kPitch * static_cast<float>(row), 0});
    cell->transform().SetLocalScale(BlockTemplates::kCellScale);
    cell->AddComponent<SpriteRenderer>()->sprite = face;
    cell->AddComponent<BlockChild>()->boardPosition = {row, column};
    piece->AddChild(std::move(cell));
  }
  return piece;
}

}  // namespace

SpritePtr BlockTemplates::CellSprite(Color color) {
  return MakeCell("blockpuzzle/cell/" + Hex(color), color);
}

SpritePtr BlockTemplates::GreySprite() {
  return MakeCell("blockpuzzle/cell/grey", Rgb(0xB4BCCB));
}

SpritePtr BlockTemplates::FlashSprite() {
  return MakeCell("blockpuzzle/cell/flash", Rgb(0xFFF4D6));
}

const std::vector<BlockTemplates::Shape>& BlockTemplates::Shapes() {
  static const std::vector<Shape> shapes = [] {
    const Color blue = UiPalette::primary, orange = UiPalette::accent, green = UiPalette::success;
    const Color yellow = UiPalette::warning, red = UiPalette::danger, purple = UiPalette::purple;
    const Color teal = Rgb(0x2EC4C9);
    return std::vector<Shape>{
        {"single", {{0, 0}}, yellow},
        {"line2h", {{0, 0}, {0, 1}}, teal},
        {"line2v", {{0, 0}, {1, 0}}, teal},
        {"line3h", {{0, 0}, {0, 1}, {0, 2}}, orange},
        {"line3v", {{0, 0}, {1, 0}, {2, 0}}, orange},
        {"line4h", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, red},
        {"line4v", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, red},
        {"line5h", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, purple},
        {"line5v", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, purple},
        {"square2", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, blue},
        {"square3",
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         green},
        {"corner_a", {{0, 0}, {1, 0}, {1, 1}}, green},
        {"corner_b", {{0, 1}, {1, 0}, {1, 1}}, green},
        {"corner_c", {{0, 0}, {0, 1}, {1, 0}}, blue},
        {"corner_d", {{0, 0}, {0, 1}, {1, 1}}, blue},
        {"ell_a", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, orange},
        {"ell_b", {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, orange},
        {"ell_c", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, red},
        {"ell_d", {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, red},
        {"tee", {{0, 0}, {0, 1}, {0, 2}, {1, 1}}, purple},
    };
  }();
  return shapes;
}

std::vector<std::string> BlockTemplates::PieceTemplates() {
  std::vector<std::string> names;
  for (const Shape& shape : Shapes()) names.push_back("blockpuzzle/piece/" + shape.name);
  return names;
}

void BlockTemplates::Register() {
  Templates::Register(kNodeTemplate, BuildNode);
  for (const Shape& shape : Shapes()) {
    Templates::Register("blockpuzzle/piece/" + shape.name, [shape] { return BuildPiece(shape); });
  }
}

}  // namespace SGameBlockPuzzle
