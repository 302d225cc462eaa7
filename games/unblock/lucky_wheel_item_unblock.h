#pragma once
// A prize slot of the unblock lucky wheel: coins, or a block face drawn each time the wheel
// is shown.

#include <string>
#include <vector>

#include "economy/lucky_wheel_item.h"
#include "games/unblock/block_face_data.h"

namespace Game_UnblockSlide {

enum class LuckyWheelItemType { Coin = 0, BlockFace = 1 };

class LuckyWheelItem_Unblock : public LuckyWheelItem {
 public:
  LuckyWheelItemType itemType = LuckyWheelItemType::Coin;
  int CoinValue = 0;
  std::string itemKey;
  BlockFaceData blockFaceData;

  void InitItem() override;
  void InitItemAside(const SpritePtr& coinIcon) override;
  std::vector<SpritePtr> IconsItMayShow() const override;
  void ReceiveReward() override;
};

}  // namespace Game_UnblockSlide
