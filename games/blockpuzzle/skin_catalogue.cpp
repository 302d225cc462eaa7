/*
 * Turns the skin list's JSON text into shop data, keeping the order of the file. Parsing is all or
 * nothing: any bad entry throws, and Parse turns the exception into an empty result with a
 * message. Load reads the shipped file and, when reading or parsing fails, logs the reason and
 * returns a single built-in skin, so its callers get a non-empty group on failure.
 */
#include "games/blockpuzzle/skin_catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "games/blockpuzzle/block_templates.h"
#include "platform/assets/asset_locator.h"
#include "platform/engine/log.h"
#include "platform/ui/style.h"

namespace SGameBlockPuzzle {

namespace {

BuyType ParseBuyType(const std::string& text) {
  if (text == "None") return BuyType::None;
  if (text == "RewardAds") return BuyType::RewardAds;
  if (text == "Money") return BuyType::Money;
  if (text == "LuckySpin") return BuyType::LuckySpin;
  throw std::runtime_error("unknown buy type " + text);
}

}  // namespace

std::optional<BlockFaceDataGroup> SkinCatalogue::Parse(const std::string& text,
                                                       std::string* error) {
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    BlockFaceDataGroup group;
    std::set<std::string> keys;
    for (const auto& entry : json.at("skins")) {
      const std::string key = entry.at("key").get<std::string>();
      // Keys must be non-empty and unique; insert reports false for a key already seen, which
      // rejects the whole text.
      if (key.empty() || !keys.insert(key).second) throw std::runtime_error("skin key " + key);
      const std::string color = entry.at("color").get<std::string>();
      // The colour is required and checked for the "classic" style too, though only the other
      // styles use it. "#4D8AF0" has 7 characters; without the '#' it is read in base 16 as
      // 0x4D8AF0.
      if (color.size() != 7 || color[0] != '#') throw std::runtime_error("colour " + color);
      BlockFaceData data;
      const std::string style = entry.value("style", std::string("tile"));
      data.pieceColours = style == "classic";
      data.faceSprite =
          data.pieceColours
              ? BlockTemplates::ClassicPreview()
              : BlockTemplates::SkinSprite(Rgb(std::stoi(color.substr(1), nullptr, 16)), style);
      data.buyType = ParseBuyType(entry.at("buyType").get<std::string>());
      // A missing cost counts as 0, and a negative one such as -5 is raised to 0.
      data.cost = std::max(0, entry.value("cost", 0));
      group.emplace_back(key, std::move(data));
    }
    return group;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

BlockFaceDataGroup SkinCatalogue::Load() {
  const std::string path = AssetLocator::Path(kFile);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // Stays as the logged reason when the file could not be opened; Parse overwrites it when the
  // text is at fault.
  std::string error = "cannot read it";
  if (in) {
    if (auto parsed = Parse(text.str(), &error)) return *parsed;
  }
  Log::Error("Block puzzle skins " + path + ": " + error + "; one free skin instead");
  BlockFaceData data;
  data.faceSprite = BlockTemplates::SkinSprite(UiPalette::primary, "tile");
  return {{"skin_ocean", data}};
}

}  // namespace SGameBlockPuzzle
