/*
 * Builds the playing area in three steps: the manager object, the plate with its node grid, and
 * the piece holders. Components are added first and configured through their pointers, and the two
 * managers are handed back that way while the scene takes the objects. The board's fields are
 * filled in before CreateBoard is called.
 */
#include "games/blockpuzzle/board_setup.h"

#include "games/blockpuzzle/block_holder.h"
#include "games/blockpuzzle/block_spawn_manager.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/blockpuzzle/board_manager.h"
#include "platform/input/pointer_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/style.h"

namespace SGameBlockPuzzle {

namespace {

constexpr float kBoardCentreY = 0.72f;
constexpr float kHolderY = -3.2f;
constexpr float kHolderSpacing = 1.85f;
constexpr float kHolderSize = 1.72f;

constexpr Color kPlate = Rgb(0x2F3B57);
constexpr Color kNodeA = Rgb(0x3B4869);
constexpr Color kNodeB = Rgb(0x404E72);

}  // namespace

BoardSetup::Parts BoardSetup::Add(Scene& scene) {
  BlockTemplates::Register();
  const float pitch = BlockTemplates::kPitch;
  // Distance between the centres of the outermost nodes: eight nodes in a row have seven gaps.
  const float span = pitch * (kBoardSize - 1);

  // The managers sit on an object that is never hidden, so they are always found.
  auto managers = GameObject::New("BlockPuzzleManagers");
  auto* board = managers->AddComponent<BoardManager>();
  auto* spawner = managers->AddComponent<BlockSpawnManager>();
  scene.Add(std::move(managers));

  auto boardRoot = GameObject::New("Board");
  auto* plate = boardRoot->AddComponent<SpriteRenderer>();
  // The span plus one pitch covers the nodes edge to edge, and 0.24 adds a rim of 0.12 on each
  // side; 100 pixels make one world unit.
  const int platePixels = static_cast<int>((span + pitch + 0.24f) * 100);
  plate->sprite = Sprites::RoundedRect(platePixels, platePixels, 28);
  plate->color = kPlate;
  plate->sortingOrder = -1;
  boardRoot->transform().SetLocalPosition({0, kBoardCentreY, 0});
  auto nodes = GameObject::New("Nodes");
  // This parent sits where node (0, 0) goes, the top left, so moving it half the span left and up
  // centres the grid on the plate.
  nodes->transform().SetLocalPosition({-span / 2, span / 2, 0});
  GameObject* nodesObject = boardRoot->AddChild(std::move(nodes));
  board->boardParent = nodesObject;
  board->nodeTemplate = BlockTemplates::kNodeTemplate;
  board->totalColumns = kBoardSize;
  board->totalRows = kBoardSize;
  board->nodeScale = BlockTemplates::kNodeScale;
  board->spacePerNode = BlockTemplates::kSpacePerNode;
  board->colors = {kNodeA, kNodeB};
  board->board = scene.Add(std::move(boardRoot));
  board->CreateBoard();

  // Three holders below the board, each a pad with its touch area; children of the board so
  // that hiding the board hides them too.
  spawner->blockTemplates = BlockTemplates::PieceTemplates();
  for (int slot = 0; slot < 3; ++slot) {
    GameObject* holder = GameObject::Create("Holder" + std::to_string(slot), board->board.get());
    // A world position, so the board's own height does not shift the holders. Slots 0, 1 and 2
    // land at x -1.85, 0 and 1.85, and pads 1.72 wide leave 0.13 between neighbouring touch areas.
    holder->transform().SetPosition({kHolderSpacing * static_cast<float>(slot - 1), kHolderY, 0});
    auto* pad = holder->AddComponent<SpriteRenderer>();
    pad->sprite = Sprites::RoundedRect(static_cast<int>(kHolderSize * 100),
                                       static_cast<int>(kHolderSize * 100), 36);
    pad->color = Rgb(0xE6ECF5);
    pad->sortingOrder = -1;
    holder->AddComponent<PointerCollider2D>()->size = {kHolderSize, kHolderSize};
    spawner->blockHolders.emplace_back(holder->AddComponent<BlockHolder>());
  }
  return {board, spawner};
}

}  // namespace SGameBlockPuzzle
