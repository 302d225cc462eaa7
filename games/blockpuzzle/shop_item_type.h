#pragma once
// The helper items; the name of each is also its store key.

#include <string>

namespace SGameBlockPuzzle {

enum class ShopItemType {
  None = -1,
  ShopItemBomb = 1,
  ShopItemDoubleCoin = 2,
  ShopItemHorizontalExp = 3,
  ShopItemDestroyCrossLine = 4,
};

inline std::string ShopItemTypeName(ShopItemType type) {
  switch (type) {
    case ShopItemType::ShopItemBomb:
      return "ShopItemBomb";
    case ShopItemType::ShopItemDoubleCoin:
      return "ShopItemDoubleCoin";
    case ShopItemType::ShopItemHorizontalExp:
      return "ShopItemHorizontalExp";
    case ShopItemType::ShopItemDestroyCrossLine:
      return "ShopItemDestroyCrossLine";
    case ShopItemType::None:
      break;
  }
  return "None";
}

}  // namespace SGameBlockPuzzle
