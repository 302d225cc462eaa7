#pragma once
// The unblock game in the start scene: its managers, the board in the world, and the views of
// its screens as named dialog templates.

#include <vector>

#include "core/menu_manager.h"
#include "platform/engine/scene.h"

namespace unblock_scene {

inline constexpr const char* kMenuHome = "unblock/MenuHome";
inline constexpr const char* kMenuChooseLevel = "unblock/MenuChooseLevel";
inline constexpr const char* kMenuGamePlaying = "unblock/MenuGamePlaying";
inline constexpr const char* kMenuEndGame = "unblock/MenuEndGame";
inline constexpr const char* kPopupUnlockLevel = "unblock/PopupUnlockLevel";
inline constexpr const char* kPopupReplayHint = "unblock/PopupReplayHint";
inline constexpr const char* kMenuShopItem = "unblock/MenuShopItem";
inline constexpr const char* kShopRow = "unblock/ShopItemUI";
inline constexpr const char* kChooseRow = "unblock/ItemUIFaceChoose";
inline constexpr const char* kItemFaceGamePlay = "unblock/ItemUIFaceGamePlay";
inline constexpr const char* kMenuLuckyWheel = "unblock/MenuLuckyWheel";
inline constexpr const char* kPopupFreeCoin = "unblock/PopupFreeCoin";

// Registers the block and screen templates.
void RegisterTemplates();
// The unblock screens for the scene's MenuManager.
std::vector<DialogTemplate> DialogTemplates();
// Points the shared lucky wheel and free-coin offer of a template list at the unblock ones.
void UseUnblockOffers(std::vector<DialogTemplate>& templates);
// Adds the managers and the board (hidden until a level opens); the home screen opens from
// the hub, not when the game manager starts.
void AddUnblockGame(Scene& scene);

}  // namespace unblock_scene
