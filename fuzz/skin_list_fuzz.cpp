// Feeds arbitrary stored lists of bought skins to their reader. What it reads must write as
// the game writes it and read back to the same list.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/unblock/shop_items_manager.h"

using Game_UnblockSlide::UnBlock_ShopItemsManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> list;
  if (!UnBlock_ShopItemsManager::ParseBoughtList(text, &list)) {
    if (!list.empty()) __builtin_trap();
    return 0;
  }
  const std::string written = list.empty() ? std::string() : nlohmann::json(list).dump();
  std::vector<std::string> again;
  if (!UnBlock_ShopItemsManager::ParseBoughtList(written, &again) || again != list) {
    __builtin_trap();
  }
  return 0;
}
