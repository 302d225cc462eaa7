/*
 * Defines the payloads that the event manager carries when a line is drawn, a level ends or a menu
 * button is clicked. A listener registers for the struct type itself, as the level manager does
 * for Event_OnClickButtonBack, so an empty struct is already a complete signal. Number and flag
 * fields have defaults, so a sender that leaves one out still delivers a defined value.
 */
#pragma once
// Event records of the physics game.

#include <string>
#include <vector>

#include "core/event_manager.h"
#include "games/physics/game_state.h"
#include "platform/engine/math.h"

namespace GameBrainPhysics {

struct EventStartDrawOneLine : IEventParameterBase {};
struct EventFinishDrawOneLine : IEventParameterBase {
  std::vector<Vec2> drawPositions;
};
struct EventCompleteMission : IEventParameterBase {
  int linesDrawed = 0;
  float timeDrawed = 0;
};
struct BrainPhysics_OnFinishLevel : IEventParameterBase {
  int totalStars = 0;
  int currentLevel = 0;
  bool IsFirstTimeGet3Stars = false;
};
struct EventGameInit : IEventParameterBase {};
struct OnGameStartNewLevel : IEventParameterBase {};
struct EventShowFinishLevelUI : IEventParameterBase {
  int finishLines = 0;
  int goalLines = 0;
  float finishTime = 0;
  float goalTime = 0;
};
struct EventSplashEffectComplete : IEventParameterBase {};
struct Event_OnClickButtonRetry : IEventParameterBase {};
struct Event_OnClickButtonNextLevel : IEventParameterBase {};
struct Event_OnClickButtonShowHint : IEventParameterBase {};
// The level manager reacts only to ToLevelSelection, so an event built without a type leaves the
// level menu as it is.
struct Event_OnClickButtonBack : IEventParameterBase {
  Event_OnClickButtonBack() = default;
  explicit Event_OnClickButtonBack(GoBackType backType) : type(backType) {}
  GoBackType type = GoBackType::ToMainMenu;
};

struct Event_EnablePlayingScreen : IEventParameterBase {};
struct Event_EnableSelectLevelScreen : IEventParameterBase {};
struct Event_DoSplashEffect_Pre : IEventParameterBase {};
// The selected ball skin changed.
struct BrainPhysics_OnChooseBall : IEventParameterBase {
  // Needed because the constructor below would otherwise suppress the default one.
  BrainPhysics_OnChooseBall() = default;
  explicit BrainPhysics_OnChooseBall(std::string key) : ballKey(std::move(key)) {}
  std::string ballKey;
};

}  // namespace GameBrainPhysics
