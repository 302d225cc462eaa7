#pragma once
// The physics progress record as the tool's JSON:
//   {"levelItems":[{"Index":0,"stars":3}],"levelPages":[{"IsUnlocked":true,"RequireStars":0}]}

#include <nlohmann/json.hpp>
#include <string>

#include "games/physics/game_data.h"

nlohmann::ordered_json GameDataToJson(const GameBrainPhysics::GameData& data);
// False with the reason in *error when the document is not such a record; integers must fit
// in 32 bits.
bool GameDataFromJson(const nlohmann::ordered_json& json, GameBrainPhysics::GameData* data,
                      std::string* error);
