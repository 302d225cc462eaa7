#pragma once
// Base of a prize slot on the lucky wheel; each game derives its own kinds of prize.

#include "platform/engine/game_object.h"

class Image;
class Label;

class LuckyWheelItem : public Component {
 public:
  Handle<Image> iconImage;
  Handle<Label> textCoinAmount;

  // Prepares the slot's picture and text (each time the wheel is shown).
  virtual void InitItem() {}
  // Hands out the prize.
  virtual void ReceiveReward() {}
};
