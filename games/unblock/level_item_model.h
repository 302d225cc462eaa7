#pragma once
// One entry of the level list: a catalogue index and what choosing it does.

#include <functional>

namespace Game_UnblockSlide {

struct LevelItemModel {
  int index = 0;
  std::function<void(int)> OnSelectedLevelItem;
};

}  // namespace Game_UnblockSlide
