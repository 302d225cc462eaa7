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
  // What InitItem does that draws nothing at random, on a wheel built aside to see what it
  // will show (`coinIcon`: its dialog's coin picture); a prize drawn at random is left out.
  virtual void InitItemAside(const SpritePtr& coinIcon) { (void)coinIcon; }
  // Hands out the prize.
  virtual void ReceiveReward() {}
};
