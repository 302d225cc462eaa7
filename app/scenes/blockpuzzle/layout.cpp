#include "app/scenes/blockpuzzle/layout.h"

#include "economy/coin_sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

namespace blockpuzzle_layout {

void Place(Component* widget, Vec2 position) {
  widget->GetComponent<RectTransform>()->anchoredPosition = position;
}

void Place(GameObject* object, Vec2 position) {
  object->GetComponent<RectTransform>()->anchoredPosition = position;
}

Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold) {
  Label* label = UiStyle::AddLabel(parent, text, size, color, box);
  label->bold = bold;
  label->wrapping = false;
  label->raycastTarget = false;
  Place(label, at);
  return label;
}

Button* AddButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                  Color color, Vec2 at) {
  Button* button = UiStyle::AddButton(parent, text, size, color);
  button->gameObject()->SetName(name);
  Place(button, at);
  return button;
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
