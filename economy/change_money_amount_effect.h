#pragma once
// The short text over a balance label that shows one change ("+250", "-1,000"); it rises,
// fades and destroys itself after liveDuration seconds.

#include "platform/engine/game_object.h"

class Label;

class ChangeMoneyAmountEffect : public Component {
 public:
  float liveDuration = 2;
  Handle<Label> text;
  float rise = 90;  // canvas units the text floats up over its life

  void Init(int amount);
};
