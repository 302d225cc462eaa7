#pragma once
// The promotion catalogue as the makers' server sends it: where the distribution table is,
// and the promotable games by promotion key.

#include <map>
#include <string>

#include "platform/render/sprite.h"

class PromotionGame {
 public:
  std::string GameName = "GameName";
  // Empty when the catalogue leaves them out: nothing is opened or fetched then.
  std::string GameUrl;
  std::string GameResourceDownloadUrl;
  bool IsPotrait = false;
  // Made from the archive's icon once it is unpacked; never read from the catalogue.
  SpritePtr icon;
};

class CrossPromotionInformation {
 public:
  std::string urlDistributions;
  std::map<std::string, PromotionGame> GameInformations;

  // Reads the catalogue's JSON text; throws std::exception naming what is wrong. Members
  // of the wrong type count as absent.
  static CrossPromotionInformation Parse(const std::string& json);
};
