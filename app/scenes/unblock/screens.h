#pragma once
// The builders of the unblock game's board and screens, one file each, registered as templates
// by unblock_scene.cpp; with the widgets they all use.

#include <memory>
#include <vector>

#include "app/scenes/screen_layout.h"
#include "app/scenes/unblock/unblock_scene.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

class Scene;
namespace Game_UnblockSlide {
class UnBlock_GameManager;
}

namespace unblock_scene {

inline constexpr const char* kStar = "\xE2\x98\x85";  // a filled star
inline constexpr Color kStarGold = UiPalette::warning;
inline constexpr Color kStarEmpty = Rgb(0xDDE2EC);

// Three stars side by side: grey places with the gold stars over them, returned in order.
std::vector<Handle<GameObject>> AddStars(GameObject* parent, float size, float gap, Vec2 at);

// The board in the world: the rim, the plate, one cell pattern per board size, the container
// and the builder.
void AddBoard(Scene& scene, Game_UnblockSlide::UnBlock_GameManager* manager);

std::unique_ptr<GameObject> BuildMenuHome();
std::unique_ptr<GameObject> BuildLevelRow(int cells);
std::unique_ptr<GameObject> BuildMenuChooseLevel();
std::unique_ptr<GameObject> BuildMenuGamePlaying();
std::unique_ptr<GameObject> BuildFaceGamePlayItem();
std::unique_ptr<GameObject> BuildMenuEndGame();
std::unique_ptr<GameObject> BuildPopupUnlockLevel();
std::unique_ptr<GameObject> BuildPopupReplayHint();
std::unique_ptr<GameObject> BuildShopRow();
std::unique_ptr<GameObject> BuildChooseRow();
std::unique_ptr<GameObject> BuildMenuShopItem();
// The shared lucky wheel with the unblock prizes, and the free-coin offer with unblock gifts.
std::unique_ptr<GameObject> BuildUnblockWheel();
std::unique_ptr<GameObject> BuildUnblockFreeCoin();

}  // namespace unblock_scene
