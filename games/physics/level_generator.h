#pragma once
// The level catalogue and the making of a live level from it. The catalogue is the list of
// level files in the asset folder "levels/physics", in file name order: position n holds
// level number n.

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/engine/math.h"

namespace GameBrainPhysics {

// The level files of the shipped catalogue, in order (empty when the folder is missing).
std::vector<std::string> ShippedLevelFiles();

// Scene-scoped: lives with the physics game's screen.
class BrainPhysics_LevelGenerator : public SingletonMono<BrainPhysics_LevelGenerator> {
 public:
  std::vector<std::string> levelTemplates;  // level file paths
  Vec2 boardTransform{};                    // where a level's root is placed

  // A new live copy of level `levelNumber` at boardTransform (z = -1), or nullptr (logged)
  // when the number is outside the catalogue or its file can't be read.
  GameObject* LoadLevel(int levelNumber);
};

}  // namespace GameBrainPhysics
