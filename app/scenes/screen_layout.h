#pragma once
// Small building blocks of screen layouts: placing widgets, texts, buttons, full-view screens
// and their fade, shared by the screens of every game.

#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/render/sprite.h"

class Button;
class Component;
class GameObject;
class Label;

namespace screen_layout {

// A world sprite under `parent`, drawn at `order`.
GameObject* AddSprite(GameObject* parent, const std::string& name, SpritePtr sprite, int order,
                      Color color = Color::White());

// Moves a widget (or a widget's object) to a position from its anchor.
void Place(Component* widget, Vec2 position);
void Place(GameObject* object, Vec2 position);
// Pinned to a corner or edge (anchor in view fractions) at an offset.
void Pin(Component* widget, Vec2 anchor, Vec2 position);

// A one-line label in a box of `box` at `at`.
Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold = false);
Button* AddButton(GameObject* parent, const std::string& name, const std::string& text, Vec2 size,
                  Color color, Vec2 at);
// A white button with ink text, for back and secondary actions.
Button* AddLightButton(GameObject* parent, const std::string& name, const std::string& text,
                       Vec2 size, Vec2 at);

// A full-view screen canvas with the two-tone background.
std::unique_ptr<GameObject> NewScreen(const std::string& name);
// The "Show" and "Hide" fades of a screen.
void AddFade(GameObject* root);

}  // namespace screen_layout
