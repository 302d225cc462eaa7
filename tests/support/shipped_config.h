#pragma once
// The configuration the game ships with (its ad units, sandbox networks and settings), as tests
// that build the real scenes start from it.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// The parsed document; a discarded value when it cannot be read.
inline nlohmann::ordered_json ShippedConfig() {
  std::ifstream in(std::string(PT_TEST_DATA_DIR) + "/../assets/config/app_config.json");
  return nlohmann::ordered_json::parse(in, nullptr, false);
}
