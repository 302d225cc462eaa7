#pragma once
// The block puzzle's gifts: a skin not yet owned (by chance), a helper item from the gift
// list, or coins.

#include <optional>
#include <string>
#include <vector>

#include "economy/free_gift_defination.h"
#include "games/blockpuzzle/shop_item_type.h"
#include "platform/render/sprite.h"

namespace SGameBlockPuzzle {

enum class BlockPuzzle_GiftType {
  Coin = 0,
  ItemBomb = 1,
  ItemHorizontalExp = 2,
  ItemCrossLineExp = 3,
  ItemDoubleCoin = 4,
  BlockFace = 5
};

struct FreeGiftItem {
  int amount = 0;
  BlockPuzzle_GiftType itemType = BlockPuzzle_GiftType::Coin;
  SpritePtr icon;
};

class GiftDefination_BlockPuzzle : public FreeGiftDefination {
 public:
  std::vector<FreeGiftItem> giftItems;
  std::optional<FreeGiftItem> giftItem;
  BlockPuzzle_GiftType giftType = BlockPuzzle_GiftType::Coin;
  int coinValue = 0;
  std::string blockFaceKey;

  void CreateRandomGift() override;
  void CreateRandomGiftItem();
  void ClaimGift() override;
  void GiveFreeCoin(std::function<void()> onDone) override;

  static ShopItemType ItemOf(BlockPuzzle_GiftType type);

 private:
  void ForceFreeCoin();
  void ShowItem(const SpritePtr& icon, const std::string& label);
};

}  // namespace SGameBlockPuzzle
