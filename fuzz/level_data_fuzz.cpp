// Feeds arbitrary stored "LevelData" texts to the unblock progress reader. What it accepts
// must write and read back to the same progress.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "games/unblock/level_data_manager.h"
#include "platform/engine/log.h"

using Game_UnblockSlide::LevelData;
using Game_UnblockSlide::UnBlock_LevelDataManager;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetStderr(false);  // skipped entries are logged
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<int, LevelData> group;
  if (!UnBlock_LevelDataManager::Parse(text, &group)) return 0;
  const std::string written = UnBlock_LevelDataManager::Serialize(group);
  std::map<int, LevelData> again;
  if (!UnBlock_LevelDataManager::Parse(written, &again)) __builtin_trap();
  if (UnBlock_LevelDataManager::Serialize(again) != written) __builtin_trap();
  return 0;
}
