#pragma once
// Asks for a rating in the store after enough finished unblock levels, until the player has
// once accepted: counts levels (stored "play_times") and, at the start of a level, opens the
// prompt every PlayTimesAskForRate levels once TotalPlayTimesToStartAskRate were finished.

#include <string>

#include "core/shared_events.h"
#include "core/singleton.h"
#include "platform/engine/sequence.h"

class RateController : public SingletonMono<RateController> {
 public:
  static constexpr float kPromptDelay = 0.25f;

  // Levels finished since the prompt was last shown in this scene.
  int playedTimes = 0;

  int GetPlayedTimes() const;
  // Stores play_times + amount, kept within [0, 2147483647].
  void AddPlayTime(int amount);
  bool IsRated() const;
  void SetRateStatus(bool enable);
  void ShowPopupRate();

  // The application's page in the platform's store.
  static void OpenStorePage();

  void OnGameEnd(const ::OnGameEnd&);
  void OnGameStart(const ::OnGameStart&);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence ShowPopupRateLater();
};
