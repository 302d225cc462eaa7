/*
 * Converts the physics progress record to JSON and back, field by field. Writing out cannot fail,
 * while reading in checks the type of each member before taking it and stops at the first problem
 * with a reason in the error text. Integers pass through one shared check that keeps them within
 * 32 bits. Members that are not asked for are ignored.
 */
#include "tools/cli/gamedata_json.h"

#include <climits>
#include <cstdint>

using GameBrainPhysics::GameData;
using GameBrainPhysics::LevelItem;
using GameBrainPhysics::LevelPage;
using Json = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order they are inserted here, so the output text has
// a stable layout.
Json GameDataToJson(const GameData& data) {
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

namespace {

// Signed and unsigned values are tested apart because a huge unsigned one read as signed could
// turn negative and pass. 3000000000 is refused, being above 2147483647, and 3.0 is refused
// earlier because it is not stored as an integer.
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

}  // namespace

// The stored values are written as given: the record keeps what a file holds.
bool GameDataFromJson(const Json& json, GameData* data, std::string* error) {
  if (!json.is_object()) {
    *error = "the document must be an object";
    return false;
  }
  for (const char* key : {"levelItems", "levelPages"}) {
    // The presence test must come first: indexing a const object with a missing key is not
    // allowed.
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
    // Entries are appended as they pass, so after a later failure the record holds part of the
    // document and should be dropped, as the write command does.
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
