#pragma once
// One row of the level list: its cells in child order.

#include <vector>

#include "games/unblock/item_ui_level.h"

namespace Game_UnblockSlide {

class UnBlock_ItemUILevelList : public Component {
 public:
  std::vector<Handle<UnBlock_ItemUILevel>> itemUILevels;
};

}  // namespace Game_UnblockSlide
