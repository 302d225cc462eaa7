#pragma once
// What the block puzzle's screen layouts share: template names, placing helpers and the
// registration of every template (one file per screen).

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/screen_layout.h"
#include "core/menu_manager.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

class Button;
class Label;

namespace blockpuzzle_layout {

inline constexpr const char* kMenuGamePlay = "blockpuzzle/MenuGamePlay";
inline constexpr const char* kMenuHome = "blockpuzzle/MenuHome";
inline constexpr const char* kMenuPause = "blockpuzzle/MenuPause";
inline constexpr const char* kPopupGameReadyShop = "blockpuzzle/PopupGameReadyShop";
inline constexpr const char* kMenuShop = "blockpuzzle/MenuShop";
inline constexpr const char* kShopEntry = "blockpuzzle/ShopEntry";
inline constexpr const char* kPopupRevive = "blockpuzzle/PopupRevive";
inline constexpr const char* kPopupOutOfMove = "blockpuzzle/PopupOutOfMove";
inline constexpr const char* kMenuGameOver = "blockpuzzle/MenuGameOver";
inline constexpr const char* kPopupStartGame = "blockpuzzle/PopupStartGame";
inline constexpr const char* kMenuShopItem = "blockpuzzle/MenuShopItem";
inline constexpr const char* kSkinBuyEntry = "blockpuzzle/SkinBuyEntry";
inline constexpr const char* kSkinUseEntry = "blockpuzzle/SkinUseEntry";
inline constexpr const char* kPopupFreeGift = "blockpuzzle/PopupFreeGift";
inline constexpr const char* kMenuLuckyWheel = "blockpuzzle/MenuLuckyWheel";

using screen_layout::AddButton;
using screen_layout::Place;
// A one-line label that lets presses through to what lies under it.
Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold = false);
// A coin icon beside a label, for costs.
void AddCoinIcon(GameObject* parent, Vec2 at, float size);
// Runs `action` on `target` when the button is clicked and the target still lives.
template <class T>
void Bind(Button* button, T* target, void (T::*action)()) {
  Handle<T> h(target);
  button->AddOnClick([h, action] {
    if (T* t = h.get()) (t->*action)();
  });
}

// Per-screen template registration.
void RegisterGameScreen();
void RegisterHomeScreen();
void RegisterPauseMenu();
void RegisterShops();
void RegisterGameFlowPopups();
void RegisterSkinsShop();
void RegisterFreeGiftAndWheel();
void RegisterItemTemplates();
void RegisterEffects();
}  // namespace blockpuzzle_layout
namespace SGameBlockPuzzle {
class EffectSpawner;
}
namespace blockpuzzle_layout {
void FillEffectCollection(SGameBlockPuzzle::EffectSpawner* spawner);

// Everything above, once.
void RegisterAll();
std::vector<DialogTemplate> DialogTemplates();

}  // namespace blockpuzzle_layout
