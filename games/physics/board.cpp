/*
 * Assembles the game's objects in code and hands back the game manager that ties them together.
 * The root carries the level manager, the generator and the game manager; the board below it
 * carries walls, guides and the holders for shapes. Small helpers make the coloured rectangles,
 * and BuildBoard then stores the finished objects in the fields of the manager, the walls and the
 * pen.
 */
#include "games/physics/board.h"

#include "games/physics/game_level_manager.h"
#include "games/physics/game_manager.h"
#include "games/physics/level_generator.h"
#include "games/physics/pen.h"
#include "games/physics/tags.h"
#include "games/physics/walls.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/render/mesh_renderer.h"

namespace GameBrainPhysics {

namespace {

constexpr Color kWallColor{0.23f, 0.25f, 0.31f, 1};
constexpr Color kHighlight{0.99f, 0.79f, 0.22f, 1};

// The rectangle is centred on the object's origin, so positions below are centres: a size of 2 by
// 1 runs from (-1, -0.5) to (1, 0.5). Two triangles share the diagonal from corner 0 to corner 2.
MeshRenderer* AddRectangle(GameObject* object, Vec2 size, Color color) {
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->vertices = {{-size.x / 2, -size.y / 2},
                    {size.x / 2, -size.y / 2},
                    {size.x / 2, size.y / 2},
                    {-size.x / 2, size.y / 2}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->color = color;
  return mesh;
}

BrainPhysics_Wall* AddWall(GameObject* parent, const char* name, const char* tag, Vec2 at,
                           Vec2 size) {
  GameObject* wall = GameObject::Create(name, parent);
  wall->SetTag(tag);
  wall->transform().SetLocalPosition({at.x, at.y, 0});
  AddRectangle(wall, size, kWallColor);
  // The collider takes the same size as the picture, so the ball bounces where the wall is seen to
  // end.
  wall->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size});
  auto* component = wall->AddComponent<BrainPhysics_Wall>();
  // the outline: a bright edge along the wall's inner side, shown when the ball hits it
  GameObject* outline = GameObject::Create("Outline", wall);
  AddRectangle(outline, size, kHighlight)->sortingOrder = 1;
  // Hidden at first; the wall keeps a pointer to it in outlineImage to show it later.
  outline->SetActive(false);
  component->outlineImage = outline;
  return component;
}

// A guide is only a translucent strip without a collider, so it cannot touch the ball. It starts
// hidden.
GameObject* AddGuide(GameObject* parent, const char* name, Vec2 at, Vec2 size) {
  GameObject* guide = GameObject::Create(name, parent);
  guide->transform().SetLocalPosition({at.x, at.y, 0});
  AddRectangle(guide, size, Color{kHighlight.r, kHighlight.g, kHighlight.b, 0.55f})->sortingOrder =
      2;
  guide->SetActive(false);
  return guide;
}

}  // namespace

BrainPhysics_GameManager* BuildBoard() {
  // drawn shapes collide with everything; their layer only keeps them apart in queries
  LayerMask::Register("Shape");

  GameObject* root = GameObject::Create("Game");
  auto* levels = root->AddComponent<BrainPhysics_GameLevelManager>();
  auto* generator = root->AddComponent<BrainPhysics_LevelGenerator>();
  generator->levelTemplates = ShippedLevelFiles();
  // The level count follows the list of templates, so a level added there needs no second change
  // here.
  levels->TotalLevels = static_cast<int>(generator->levelTemplates.size());
  auto* manager = root->AddComponent<BrainPhysics_GameManager>();

  GameObject* board = GameObject::Create("Board", root);
  const float w = BoardSize::kHalfWidth, h = BoardSize::kHalfHeight;
  const float t = BoardSize::kWallThickness;
  auto* walls = board->AddComponent<BrainPhysics_WallsManager>();
  // Walls lie outside the field, half a thickness beyond its edge: with w = 5 and t = 1 the centre
  // is at -5.5 and the inner face at -5. The height of 2 * 7 + 2 * 1 = 16 also closes the corners
  // beside the ceiling and the floor.
  walls->BrainPhysicsWallLeft = AddWall(board, "WallLeft", BrainPhysics_Tags::wallLeftTag,
                                        {-w - t / 2, 0}, {t, 2 * h + 2 * t});
  walls->BrainPhysicsWallRight = AddWall(board, "WallRight", BrainPhysics_Tags::wallRightTag,
                                         {w + t / 2, 0}, {t, 2 * h + 2 * t});
  walls->ceiling =
      AddWall(board, "Ceiling", BrainPhysics_Tags::wallUpTag, {0, h + t / 2}, {2 * w, t});
  walls->floor =
      AddWall(board, "Floor", BrainPhysics_Tags::wallDownTag, {0, -h - t / 2}, {2 * w, t});
  // an open floor shows the drop below the board instead of the wall
  GameObject* mask = GameObject::Create("FloorOpen", board);
  // Covers exactly the place of the floor wall and stays hidden until the floor opens.
  mask->transform().SetLocalPosition({0, -h - t / 2, 0});
  AddRectangle(mask, {2 * w, t}, Color{0.11f, 0.12f, 0.16f, 1});
  mask->SetActive(false);
  walls->floor->maskFloor = mask;

  manager->wallsManager = walls;
  manager->Board = board;
  // Guides lie inside the field, flush with the walls: the centre at -4.85 with width 0.3 covers
  // -5 to -4.7.
  manager->wallGuideLeft = AddGuide(board, "GuideLeft", {-w + 0.15f, 0}, {0.3f, 2 * h});
  manager->wallGuideRight = AddGuide(board, "GuideRight", {w - 0.15f, 0}, {0.3f, 2 * h});
  manager->wallGuideTop = AddGuide(board, "GuideTop", {0, h - 0.15f}, {2 * w, 0.3f});
  manager->wallGuideDown = AddGuide(board, "GuideDown", {0, -h + 0.15f}, {2 * w, 0.3f});

  GameObject* shapes = GameObject::Create("LevelHolder", board);
  manager->shapeParent = shapes;
  // Drawn shapes get a holder apart from the level's own, so either can be emptied without
  // touching the other.
  GameObject* drawn = GameObject::Create("DrawnShapes", board);
  GameObject* hintAnchor = GameObject::Create("HintAnchor", board);
  manager->transformSpawnHint = hintAnchor;

  GameObject* penObject = GameObject::Create("Pen", root);
  auto* pen = penObject->AddComponent<BrainPhysics_Pen>();
  pen->boardParent = drawn;
  manager->BrainPhysicsPen = pen;
  // Hides walls, guides and holders together once all is wired; the pen and the managers hang on
  // the root and stay active.
  board->SetActive(false);
  return manager;
}

}  // namespace GameBrainPhysics
