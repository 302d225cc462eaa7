#pragma once

namespace GameBrainPhysics {

enum class GameState : int {
  ChooseLevel = 0,  // no level running
  Waiting = 1,      // built, waiting for the first touch
  Playing = 2,
  Pause = 3,  // pause screen, hint question or hint view
  CompleteMission = 4,
};

enum class GoBackType : int { ToMainMenu = 0, ToLevelSelection = 1, ToPlaying = 2 };

enum class DrawState : int { Idle = 0, Drawing = 1 };

}  // namespace GameBrainPhysics
