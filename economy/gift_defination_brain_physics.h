#pragma once
// The physics game's gift: coins, or a ball skin the player doesn't own yet.

#include <string>

#include "economy/free_gift_defination.h"

enum class BrainPhysics_GiftType { Coin = 0, ItemDecorate = 1 };

class GiftDefination_BrainPhysics : public FreeGiftDefination {
 public:
  std::string itemKey;
  int coinValue = 0;
  BrainPhysics_GiftType giftType = BrainPhysics_GiftType::Coin;

  void CreateRandomGift() override;
  void ClaimGift() override;
  void GiveFreeCoin(std::function<void()> onDone) override;

  void CreateGiftCoin(int value);
  // A ball the player lacks; coins when every ball is owned.
  void CreateGiftBall();

 private:
  void ForceFreeCoin();
  void ShowCoin();
};
