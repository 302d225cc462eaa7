// Feeds arbitrary JSON to the tool's reader of the physics progress record. What it accepts
// must go through the stored form and come back as the same JSON.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/cli/gamedata_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto json =
      nlohmann::ordered_json::parse(reinterpret_cast<const char*>(data),
                                    reinterpret_cast<const char*>(data) + size, nullptr, false);
  if (json.is_discarded()) return 0;
  GameBrainPhysics::GameData record;
  std::string error;
  if (!GameDataFromJson(json, &record, &error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::string nrbfError;
  const auto back = GameBrainPhysics::GameData::FromNrbf(record.ToNrbf(), &nrbfError);
  if (!back) __builtin_trap();
  if (GameDataToJson(*back) != GameDataToJson(record)) __builtin_trap();
  return 0;
}
