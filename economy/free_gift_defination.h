#pragma once
// Base of a game's gift definition: what the gift box and the free-coin offer hand out.
// Each game derives its own and fills the three operations; the base does nothing.

#include <functional>

#include "platform/engine/game_object.h"

class Image;
class Label;

enum class FreeGiftItemType { Coin = 0, BlockFace = 1 };

class FreeGiftDefination : public Component {
 public:
  // Chooses the next gift and shows it in the panel's label and icons.
  virtual void CreateRandomGift() {}
  // Hands out the chosen gift.
  virtual void ClaimGift() {}
  // Grants the box's coins; `onDone` runs once the player acknowledged them.
  virtual void GiveFreeCoin(std::function<void()> onDone) { (void)onDone; }

  // The panel's views the gift is shown in.
  void Init(Label* label, Image* itemIcon, Image* coinIcon);

  Handle<Label> labelInfor;
  Handle<Image> iconItem;
  Handle<Image> iconCoin;
};
