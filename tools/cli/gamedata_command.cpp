// gamedata read FILE: prints the physics progress file as JSON.
// gamedata write FILE: writes the progress file from the JSON on standard input.

#include <climits>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/physics/data_encryption.h"
#include "games/physics/game_data.h"
#include "tools/cli/command.h"

using GameBrainPhysics::BrainPhysics_DataEncryption;
using GameBrainPhysics::GameData;
using GameBrainPhysics::LevelItem;
using GameBrainPhysics::LevelPage;
using Json = nlohmann::ordered_json;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "gamedata: %s\n", message.c_str());
  return 1;
}

Json ToJson(const GameData& data) {
  Json items = Json::array();
  for (const LevelItem& item : data.levelItems) {
    items.push_back({{"Index", item.Index}, {"stars", item.stars}});
  }
  Json pages = Json::array();
  for (const LevelPage& page : data.levelPages) {
    pages.push_back({{"IsUnlocked", page.IsUnlocked}, {"RequireStars", page.RequireStars}});
  }
  return {{"levelItems", std::move(items)}, {"levelPages", std::move(pages)}};
}

bool Int32Field(const Json& object, const char* key, int* out, std::string* error) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    *error = std::string("\"") + key + "\" must be an integer";
    return false;
  }
  // Integers past 32 bits would be cut silently.
  if (it->is_number_unsigned()
          ? it->get<uint64_t>() > INT32_MAX
          : (it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)) {
    *error = std::string("\"") + key + "\" is out of the 32-bit range";
    return false;
  }
  *out = it->get<int>();
  return true;
}

// The stored values are written as given: the record keeps what a file holds.
bool FromJson(const Json& json, GameData* data, std::string* error) {
  if (!json.is_object()) {
    *error = "the document must be an object";
    return false;
  }
  for (const char* key : {"levelItems", "levelPages"}) {
    if (!json.contains(key) || !json[key].is_array()) {
      *error = std::string("\"") + key + "\" must be an array";
      return false;
    }
  }
  for (const Json& entry : json["levelItems"]) {
    LevelItem item;
    if (!entry.is_object()) {
      *error = "levelItems entries must be objects";
      return false;
    }
    if (!Int32Field(entry, "Index", &item.Index, error) ||
        !Int32Field(entry, "stars", &item.stars, error)) {
      return false;
    }
    data->levelItems.push_back(item);
  }
  for (const Json& entry : json["levelPages"]) {
    LevelPage page;
    if (!entry.is_object() || !entry.contains("IsUnlocked") || !entry["IsUnlocked"].is_boolean()) {
      *error = "levelPages entries need a boolean \"IsUnlocked\"";
      return false;
    }
    page.IsUnlocked = entry["IsUnlocked"].get<bool>();
    if (!Int32Field(entry, "RequireStars", &page.RequireStars, error)) return false;
    data->levelPages.push_back(page);
  }
  return true;
}

int Read(const std::string& file) {
  std::string error;
  std::optional<NrbfValue> graph = BrainPhysics_DataEncryption::ReadGraph(file, &error);
  std::optional<GameData> data;
  if (graph) data = GameData::FromNrbf(*graph, &error);
  if (!data) return Fail(file + ": " + error);
  std::printf("%s\n", ToJson(*data).dump().c_str());
  return 0;
}

int Write(const std::string& file) {
  std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return Fail("standard input is not valid JSON");
  GameData data;
  std::string error;
  if (!FromJson(json, &data, &error)) return Fail(error);
  if (!BrainPhysics_DataEncryption::WriteGraph(file, data.ToNrbf(), false, &error)) {
    return Fail(file + ": " + error);
  }
  return 0;
}

}  // namespace

int RunGameDataCommand(const std::vector<std::string>& args) {
  if (args.size() != 2) return 2;
  if (args[0] == "read") return Read(args[1]);
  if (args[0] == "write") return Write(args[1]);
  return 2;
}
