#pragma once
// Base of a prize slot on the lucky wheel; each game derives its own kinds of prize.

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class Image;
class Label;

class LuckyWheelItem : public Component {
 public:
  Handle<Image> iconImage;
  Handle<Label> textCoinAmount;

  // Prepares the slot's picture and text (each time the wheel is shown).
  virtual void InitItem() {}
  // Every picture InitItem may put in the slot, painted ahead while the wheel is offered;
  // asking draws nothing at random.
  virtual std::vector<SpritePtr> IconsItMayShow() const { return {}; }
  // Hands out the prize.
  virtual void ReceiveReward() {}
};
