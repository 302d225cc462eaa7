#pragma once
// A sprite (or, without one, a flat colour) filling its rectangle; 9-sliced when the sprite
// has a border.

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

class Image : public Graphic {
 public:
  SpritePtr sprite;             // nullptr: a flat rectangle in `color`
  bool preserveAspect = false;  // fit the sprite inside the rect, centred, instead of stretching

  void SetSprite(const std::string& name) { sprite = Sprites::Get(name); }
  void Draw(const UiDrawArgs& args) override;
};
