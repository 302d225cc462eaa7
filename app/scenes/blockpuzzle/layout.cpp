/*
 * Gives the block puzzle's screens their shared press-through text and coin icon, and registers
 * the templates of its screens, items and effects through one call.
 */
#include "app/scenes/blockpuzzle/layout.h"

#include "economy/coin_sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace blockpuzzle_layout {

Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold) {
  // the block puzzle's texts lie over its buttons and the board, so they never take a press
  Label* label = screen_layout::AddText(parent, text, size, color, at, box, bold);
  label->raycastTarget = false;
  return label;
}

void AddCoinIcon(GameObject* parent, Vec2 at, float size) {
  Image* coin = UiStyle::AddImage(parent, "Coin", {size, size}, Color::White(),
                                  Sprites::Get(CoinSprite::kName));
  coin->preserveAspect = true;
  coin->raycastTarget = false;
  Place(coin, at);
}

void RegisterAll() {
  static bool done = false;
  // The flag outlives the call, so a second call returns here and registers nothing again. It is
  // set before the registrations run, so a nested call would return at once too.
  if (done) return;
  done = true;
  RegisterItemTemplates();
  RegisterEffects();
  RegisterGameScreen();
  RegisterHomeScreen();
  RegisterPauseMenu();
  RegisterShops();
  RegisterGameFlowPopups();
  RegisterSkinsShop();
  RegisterFreeGiftAndWheel();
}

}  // namespace blockpuzzle_layout
