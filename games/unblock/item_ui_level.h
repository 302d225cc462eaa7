#pragma once
// One cell of the level list: the level number (locked levels too), its stars, a lock over
// locked levels and a ring around the level to play next.

#include <functional>
#include <vector>

#include "platform/engine/game_object.h"

class Label;

namespace Game_UnblockSlide {

class UnBlock_ItemUILevel : public Component {
 public:
  Handle<Label> labelLevelNumber;
  std::vector<Handle<GameObject>> stars;
  Handle<GameObject> lockStatusButton;
  Handle<GameObject> nextMarker;  // may stay empty
  int index = 0;
  std::function<void(int)> OnSelected;

  // Shows level `levelIndex` with its stored stars and lock; `isNext` rings it.
  void Fill(int levelIndex, std::function<void(int)> onSelected, bool isNext = false);
  // A tap: an unlocked level is chosen, a locked one offers the unlock popup.
  void OnTap();
};

}  // namespace Game_UnblockSlide
