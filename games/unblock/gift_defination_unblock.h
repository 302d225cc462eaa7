#pragma once
// The unblock game's gifts: coins, or a block face the player does not own yet.

#include <string>

#include "economy/free_gift_defination.h"

namespace Game_UnblockSlide {

class GiftDefination_Unblock : public FreeGiftDefination {
 public:
  std::string blockFaceKey;
  int coinValue = 0;
  FreeGiftItemType giftType = FreeGiftItemType::Coin;

  void CreateRandomGift() override;
  void ClaimGift() override;
  void GiveFreeCoin(std::function<void()> onDone) override;

 private:
  void ShowCoins(const std::string& label);
};

}  // namespace Game_UnblockSlide
