#pragma once
// The current unblock level as the board, the game flow and the hints read it.

#include "platform/engine/math.h"

namespace Game_UnblockSlide {

class GameData {
 public:
  // Created on first use and kept for the whole run.
  static GameData* getInstance();

  // Selects the catalogue "blockout/<difficulty>".
  static inline int difficulty = 0;

  int cLevel = 0;       // catalogue index of the level being played
  int blockSizex = 6;   // board width in cells
  int blockSizey = 6;   // board height in cells
  Vec3 exitPos{};       // ("e"."x", "e"."y", 0)
  Vec3 cameraOffset{};  // world position of the board's centre
  float tileWidth = 0;  // world size of one cell
  Vec3 startPos{};      // world position of the board's lower-left corner

  // Back to a fresh context (tests).
  static void ResetForTests();
};

}  // namespace Game_UnblockSlide
