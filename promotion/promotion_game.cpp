/*
 * Turns catalogue text into typed records, forgiving about members but not about the document:
 * text that is not JSON, or whose top level is not an object, throws before any record is filled.
 */
#include "promotion/promotion_game.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

// Leaves target untouched when nothing fits, so the class's own default stands: a game without a
// name keeps "GameName". Any T other than bool is read as a string.
template <class T>
void Read(const Json& object, const char* name, T& target) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if constexpr (std::is_same_v<T, bool>) {
    if (it->is_boolean()) target = it->get<bool>();
  } else {
    if (it->is_string()) target = it->get<std::string>();
  }
}

}  // namespace

CrossPromotionInformation CrossPromotionInformation::Parse(const std::string& json) {
  Json document = Json::parse(json);
  if (!document.is_object()) throw std::runtime_error("the catalogue is not a JSON object");
  CrossPromotionInformation information;
  Read(document, "urlDistributions", information.urlDistributions);
  auto games = document.find("GameInformations");
  if (games != document.end() && games->is_object()) {
    for (auto& [key, value] : games->items()) {
      if (!value.is_object()) continue;
      PromotionGame game;
      Read(value, "GameName", game.GameName);
      Read(value, "GameUrl", game.GameUrl);
      Read(value, "GameResourceDownloadUrl", game.GameResourceDownloadUrl);
      Read(value, "IsPotrait", game.IsPotrait);
      information.GameInformations[key] = std::move(game);
    }
  }
  return information;
}
