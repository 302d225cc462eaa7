#pragma once
// Event records of the unblock game (its own namespace: same-named records of other games
// are different events).

#include <string>

#include "core/event_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"

namespace Game_UnblockSlide {

// A block view was placed and scaled.
class OnBlockCreatedPost : public IEventParameterBase {
 public:
  Handle<GameObject> block;
  Vec3 positionOrigin{};
  Vec3 scaleOrigin{};
};

// The whole board is built. Making the record announces the shared OnGameStart first.
class OnLevelInited : public IEventParameterBase {
 public:
  OnLevelInited();
  OnLevelInited(const OnLevelInited&) = default;
  OnLevelInited& operator=(const OnLevelInited&) = default;
  int currentLevelNumber = 0;
};

// One move was counted.
class OnMoveBlock : public IEventParameterBase {};

// The key block's exit animation finished. Making the record fills it from the game manager
// and announces the shared OnGameEnd first.
class OnGameEnding : public IEventParameterBase {
 public:
  OnGameEnding();
  OnGameEnding(const OnGameEnding&) = default;
  OnGameEnding& operator=(const OnGameEnding&) = default;
  int currentLevelIndex = 0;
  int move = 0;
  int hintCount = 0;
};

// A level is about to be built.
class OnGameStartPre : public IEventParameterBase {};

// The level is being restarted.
class OnGameRestart : public IEventParameterBase {};

// A block face (or "random") was made the one in use.
class OnSelectBlockFace : public IEventParameterBase {
 public:
  std::string key;
};

// A choose button of a face was pressed.
class OnChooseFace : public IEventParameterBase {};

// A face was bought or won in the shop.
class OnBuyFaceSuccess : public IEventParameterBase {};

}  // namespace Game_UnblockSlide
