#pragma once
// Runs one physics level from start to end: builds it from the catalogue, waits for the first
// touch, times the run and counts the pen's strokes, hears from the level's detectors that the
// mission is done, rates the run with stars and stores them, and hands over to the end
// screen. Also the hint strokes for a rewarded video. Screens and ads are reached through the
// seams below, which the game's scene fills; without them the manager runs headless.

#include <functional>
#include <string>

#include "core/singleton.h"
#include "games/physics/events.h"
#include "games/physics/game_state.h"
#include "games/physics/level_model.h"
#include "games/physics/pointer_source.h"

namespace GameBrainPhysics {

class BrainPhysics_Pen;
class BrainPhysics_WallsManager;

// What the manager asks of the screens and services around it; each may be left empty.
struct BrainPhysics_GameSeams {
  std::function<void(const std::string& title, const std::string& message,
                     std::function<void()> onConfirm, std::function<void()> onCancel)>
      showPopup;
  // Calls back with whether the video was watched to the end.
  std::function<void(std::function<void(bool)>)> showRewardedVideo;
  std::function<void()> showInterstitial;
  std::function<void()> openPlayingScreen;
  std::function<void()> closePlayingScreen;
  std::function<void()> openHintScreen;
  std::function<void()> closeHintScreen;
  std::function<void(MissionType)> openObjective;
  std::function<void()> openRatingPopup;
  std::function<bool()> isGameReviewed;
};

class BrainPhysics_GameManager : public SingletonMono<BrainPhysics_GameManager> {
 public:

  GameState gameState = GameState::ChooseLevel;
  GameState lastGameState = GameState::ChooseLevel;
  int CurrentLevelNumber = -1;
  Handle<GameObject> CurrentLevel;
  Handle<LevelModel> currentLevelModel;
  bool IsEnablePhysicBeforeDraw = false;
  float goalTime = 0;
  MissionType missionType = MissionType::BallToBucket;
  int goalLines = 0;
  int finishLines = 0;
  float finishTime = 0;
  bool IsGameStarted = false;
  bool IsHintShowed = false;
  Handle<GameObject> HintParent;
  int finishLevelTimesForAds = 0;
  int finishLevelTimesForReviews = 0;
  int interval_finish_levels_per_ad = 2;
  int interval_finish_levels_per_rate_ask = 30;
  int restartTimes = 0;  // restarts of this level from the pause screen

  // Authored parts of the game screen.
  Handle<BrainPhysics_WallsManager> wallsManager;
  Handle<GameObject> Board;
  Handle<GameObject> shapeParent;
  Handle<BrainPhysics_Pen> BrainPhysicsPen;
  Handle<GameObject> transformSpawnHint;
  Handle<GameObject> wallGuideLeft, wallGuideRight, wallGuideTop, wallGuideDown;

  Color hintColor{0.55f, 0.44f, 0.94f, 0.8f};  // the hint strokes, apart from drawn ones

  BrainPhysics_GameSeams seams;
  PointerSource pointerSource;  // empty: the real pointer

  // What the playing screen shows.
  std::string drawTimeText;
  std::string drawLinesText;
  std::string missionText;
  bool missionTextShown = false;
  std::string levelNumberText;

  // Builds and starts level `levelNumber`; false (with a notice) when it couldn't.
  bool InitGame(int levelNumber, bool showObjective);
  bool IsGamePlaying() const;
  void SetActivePause(bool enable);
  int GetLinesDrawed() const { return finishLines; }
  float GetDrawDuration() const { return finishTime; }
  PointerFrame ReadPointer() const;
  // The number of levels play knows: the progress record's items, else the catalogue.
  int LevelCount() const;

  // Detectors call this; only a Playing level completes, once.
  static void ReportMissionDone();

  // The stars of a run: one, plus one for the line goal, plus one for the time goal.
  static int StarsFor(int lines, int goalLines, float time, float goalTime);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FirstTouch(const PointerFrame& pointer);
  void Tick();
  bool IsTouchOnWall(Vec2 world) const;
  void ArmWallMission();
  void ClearRun();
  void Notice(const std::string& message);
  void OpenHintView();
  void CloseHintView();
  void BuildHintLayer();

  void OnCompleteMission(const EventCompleteMission& e);
  void OnStartDrawOneLine(const EventStartDrawOneLine& e);
  void OnSplashEffectComplete(const EventSplashEffectComplete& e);
  void OnClickButtonNextLevel(const Event_OnClickButtonNextLevel& e);
  void OnClickButtonRetry(const Event_OnClickButtonRetry& e);
  void OnClickButtonShowHint(const Event_OnClickButtonShowHint& e);
  void OnClickButtonBack(const Event_OnClickButtonBack& e);

  // A press that a screen's widget took is not a touch of the board, until it lifts.
  mutable bool pressOnUi_ = false;
  mutable int pointerFrame_ = -1;
  mutable PointerFrame pointer_;

  bool countdownRunning_ = false;
  float remainingTime_ = 0;
  bool measureRunning_ = false;
};

std::string FormatTwoDecimals(float value);

}  // namespace GameBrainPhysics
