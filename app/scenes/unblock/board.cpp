// The board in the world, under the unblock screens.

#include "app/scenes/unblock/screens.h"
#include "core/banner_strip.h"
#include "games/unblock/block_views.h"
#include "games/unblock/blockout.h"
#include "games/unblock/game_manager.h"

using namespace Game_UnblockSlide;
using namespace screen_layout;

namespace unblock_scene {

namespace {

constexpr float kBoardSize = 4.8f;  // world units spanned by the cells
constexpr float kBoardRim = 0.16f;
constexpr Vec3 kBoardCentre{0, -0.3f, 0};
constexpr float kBoardHalf = kBoardSize / 2 + kBoardRim;
constexpr float kShadowDrop = 0.08f;
// While a bottom banner shows, the board stands between the move counter and the raised
// button row with its hint line (canvas units from the bottom; see game_playing.cpp).
constexpr float kFreeBottom = 585;
constexpr float kFreeTop = 1370;

}  // namespace

void AddBoard(Scene& scene, UnBlock_GameManager* manager) {
  auto play = GameObject::New("UnblockGamePlay");
  GameObject* root = play.get();
  // The sky band behind the top bar (the world draws under every canvas, and the camera
  // clears to the cream below). The white sprite is 4 pixels, 0.04 units, wide.
  GameObject* sky = AddSprite(root, "Backdrop", Sprites::White(), -10, UiPalette::backgroundAlt);
  sky->transform().SetLocalPosition({0, 4.72f, 0});
  sky->transform().SetLocalScale({300, 65, 1});

  GameObject* board = GameObject::Create("Board", root);
  board->transform().SetLocalPosition(kBoardCentre);
  // the shadow is the rim's own sprite, tinted
  SpritePtr rim = UnBlock_BlockViews::BoardRimSprite(kBoardSize, kBoardRim);
  AddSprite(board, "BoardShadow", rim, -4, UiPalette::shadow)
      ->transform()
      .SetLocalPosition({0, -0.08f, 0});
  AddSprite(board, "BoardRim", rim, -3);
  AddSprite(board, "Roundsquare", UnBlock_BlockViews::BoardPlateSprite(kBoardSize), -2);
  manager->boardX4 =
      AddSprite(board, "BoardX4", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 4), -1);
  manager->boardX5 =
      AddSprite(board, "BoardX5", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 5), -1);
  manager->boardX6 =
      AddSprite(board, "BoardX6", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 6), -1);
  GameObject::Create("gridContainerori", board);
  GameObject* builder = GameObject::Create("BlockOut", board);
  manager->BlockOut = builder->AddComponent<blockout>();
  auto* room = root->AddComponent<BannerStripCamera>();
  room->worldBottom = kBoardCentre.y - kBoardHalf - kShadowDrop;
  room->worldTop = kBoardCentre.y + kBoardHalf;
  room->freeBottom = kFreeBottom;
  room->freeTop = kFreeTop;
  room->pinned = {sky};
  manager->gamePlayComponents = root;
  play->SetActive(false);
  scene.Add(std::move(play));
}

}  // namespace unblock_scene
