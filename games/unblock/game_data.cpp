/*
 * Keeps one lazily created level context in a function-local static; a reset replaces the object,
 * so pointers taken earlier must not be used afterwards.
 */
#include "games/unblock/game_data.h"

#include <memory>

namespace Game_UnblockSlide {

namespace {
std::unique_ptr<GameData>& Slot() {
  static std::unique_ptr<GameData> instance;
  return instance;
}
}  // namespace

GameData* GameData::getInstance() {
  if (!Slot()) Slot() = std::make_unique<GameData>();
  return Slot().get();
}

void GameData::ResetForTests() {
  Slot() = std::make_unique<GameData>();
  difficulty = 0;
}

}  // namespace Game_UnblockSlide
