/*
 * Drives one level at a time through the states held in gameState, which decides whether a touch,
 * a clock tick or a mission report counts. Control comes in through Update each frame and through
 * the event listeners that Start registers. InitGame builds a level and leaves it Waiting, the
 * first press on the board starts the clocks, and a detector's report leads to the rating. The
 * finish takes two events: the mission event rates and saves, and the splash event clears the
 * board and brings up the end screen. Hints borrow the Pause state and keep the state to return to
 * in lastGameState.
 */
#include "games/physics/game_manager.h"

#include <cstdio>

#include "games/physics/custom_event_tracker.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/level_generator.h"
#include "games/physics/pen.h"
#include "games/physics/player_pref_manager.h"
#include "games/physics/popup_free_double_coin.h"
#include "games/physics/tags.h"
#include "games/physics/walls.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/pointer_router.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"

namespace GameBrainPhysics {

namespace {

constexpr const char* kNoticeTitle = "Notice";
constexpr const char* kNoMoreLevels = "Wait for new levels update every months";
constexpr const char* kLevelLocked = "Next level is locked!";
constexpr const char* kInitFail = "Initialization level fail!";

std::string ToUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string LinesText(int lines, int goal) {
  return std::to_string(lines) + "/" + std::to_string(goal);
}

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Falls back to 12, the level manager's own default, when there is no manager or its setting is
// not positive, so IsPageLocked never divides by zero.
int PerPage() {
  auto* levels = BrainPhysics_GameLevelManager::Instance();
  return levels && levels->LevelItemsPerPage > 0 ? levels->LevelItemsPerPage : 12;
}

// Integer division turns a zero-based level number into a page: with 12 per page, level 11 is on
// page 0 and level 12 on page 1. A page without a record counts as open. Only the upper end is
// checked, so callers must pass zero or more.
bool IsPageLocked(int levelNumber) {
  auto* data = BrainPhysics_DataManager::Instance();
  if (!data) return false;
  int page = levelNumber / PerPage();
  const auto& pages = data->GetGameData().levelPages;
  return page < static_cast<int>(pages.size()) && !pages[page].IsUnlocked;
}

void Tint(GameObject* piece, Color color) {
  if (auto* mesh = piece->GetComponent<MeshRenderer>()) mesh->color = color;
}

// Invoking an empty std::function throws, so optional seams are tested here first. Arguments are
// forwarded, which lets a nullptr become an empty callback.
template <class T>
void Call(const std::function<T>& f, auto&&... args) {
  if (f) f(std::forward<decltype(args)>(args)...);
}

}  // namespace

// snprintf cuts off whatever would overrun the buffer and still terminates the text; 7.5 becomes
// "7.50".
std::string FormatTwoDecimals(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Both goals are inclusive. With goals of 2 lines and 10 seconds, 2 lines in 10 seconds earn 3
// stars, 3 lines in 8 seconds earn 2, and 3 lines in 12 seconds earn 1.
int BrainPhysics_GameManager::StarsFor(int lines, int goal, float time, float goalSeconds) {
  return 1 + (lines <= goal ? 1 : 0) + (time <= goalSeconds ? 1 : 0);
}

// Each registration here has its matching removal in OnDestroy; a new listener needs an entry in
// both.
void BrainPhysics_GameManager::Start() {
  auto* events = EventManager::Instance();
  events->AddListener<EventCompleteMission>(this, &BrainPhysics_GameManager::OnCompleteMission);
  events->AddListener<EventStartDrawOneLine>(this, &BrainPhysics_GameManager::OnStartDrawOneLine);
  events->AddListener<EventSplashEffectComplete>(this,
                                                 &BrainPhysics_GameManager::OnSplashEffectComplete);
  events->AddListener<Event_OnClickButtonNextLevel>(
      this, &BrainPhysics_GameManager::OnClickButtonNextLevel);
  events->AddListener<Event_OnClickButtonRetry>(this,
                                                &BrainPhysics_GameManager::OnClickButtonRetry);
  events->AddListener<Event_OnClickButtonShowHint>(
      this, &BrainPhysics_GameManager::OnClickButtonShowHint);
  events->AddListener<Event_OnClickButtonBack>(this, &BrainPhysics_GameManager::OnClickButtonBack);
}

void BrainPhysics_GameManager::OnDestroy() {
  // a level left before its first touch stands still; the scenes after it must not
  Time::SetTimeScale(1);
  auto* events = EventManager::Instance();
  events->RemoveListener<EventCompleteMission>(this, &BrainPhysics_GameManager::OnCompleteMission);
  events->RemoveListener<EventStartDrawOneLine>(this,
                                                &BrainPhysics_GameManager::OnStartDrawOneLine);
  events->RemoveListener<EventSplashEffectComplete>(
      this, &BrainPhysics_GameManager::OnSplashEffectComplete);
  events->RemoveListener<Event_OnClickButtonNextLevel>(
      this, &BrainPhysics_GameManager::OnClickButtonNextLevel);
  events->RemoveListener<Event_OnClickButtonRetry>(this,
                                                   &BrainPhysics_GameManager::OnClickButtonRetry);
  events->RemoveListener<Event_OnClickButtonShowHint>(
      this, &BrainPhysics_GameManager::OnClickButtonShowHint);
  events->RemoveListener<Event_OnClickButtonBack>(this,
                                                  &BrainPhysics_GameManager::OnClickButtonBack);
}

// The result is worked out once a frame and shared, because reading changes pressOnUi_: a second
// evaluation on the lifting frame would find the flag already cleared and let the lift through to
// the board. An injected pointerSource bypasses both this cache and the UI filter.
PointerFrame BrainPhysics_GameManager::ReadPointer() const {
  if (pointerSource) return pointerSource();
  if (pointerFrame_ == Time::frameCount()) return pointer_;
  PointerFrame frame = ReadInputPointer();
  // Only the start of a press decides its owner, so dragging off a widget onto the board stays
  // hidden, and a press begun on the board carries on across a widget.
  if (frame.down) {
    GameObject* hit = PointerRouter::HitTest(Input::mousePosition());
    pressOnUi_ = hit && hit->GetComponent<RectTransform>();
  }
  if (pressOnUi_) {
    // The flag drops on the lifting frame, yet that frame is still blanked below, so the board
    // gets no lift without its press. Testing `held` as well frees the flag if the lift itself was
    // missed.
    if (frame.up || !frame.held) pressOnUi_ = false;
    frame.down = frame.held = frame.up = false;
  }
  pointerFrame_ = Time::frameCount();
  pointer_ = frame;
  return frame;
}

int BrainPhysics_GameManager::LevelCount() const {
  if (auto* data = BrainPhysics_DataManager::Instance()) {
    return static_cast<int>(data->GetGameData().levelItems.size());
  }
  auto* generator = BrainPhysics_LevelGenerator::Instance();
  return generator ? static_cast<int>(generator->levelTemplates.size()) : 0;
}

void BrainPhysics_GameManager::Notice(const std::string& message) {
  Log::Info(std::string(kNoticeTitle) + ": " + message);
  Call(seams.showPopup, kNoticeTitle, message, nullptr, nullptr);
}

// Both refusals come before ClearRun, so a number out of range or a locked page leaves the current
// run as it was. A load can fail only after the old level has been cleared.
bool BrainPhysics_GameManager::InitGame(int levelNumber, bool showObjective) {
  if (levelNumber < 0 || levelNumber >= LevelCount()) {
    Notice(kNoMoreLevels);
    return false;
  }
  if (IsPageLocked(levelNumber)) {
    Notice(kLevelLocked);
    return false;
  }

  // Has to precede the parenting below, because ClearRun destroys whatever hangs under
  // shapeParent.
  ClearRun();
  auto* generator = BrainPhysics_LevelGenerator::Instance();
  GameObject* level = generator ? generator->LoadLevel(levelNumber) : nullptr;
  if (!level) {
    Log::Error("InitGame fail: " + std::to_string(levelNumber));
    Notice(kInitFail);
    return false;
  }
  if (shapeParent) level->transform().SetParent(&shapeParent->transform(), true);
  CurrentLevel = level;
  // The level's root must carry a LevelModel, since its settings are read straight away.
  currentLevelModel = level->GetComponent<LevelModel>();
  IsEnablePhysicBeforeDraw = currentLevelModel->IsEnablePhysicBeforeDraw;
  goalTime = currentLevelModel->goalTime;
  goalLines = currentLevelModel->GoalLines();
  missionType = currentLevelModel->missionType;
  if (wallsManager) {
    wallsManager->SetActiveFloor(currentLevelModel->IsEnableFloor);
    wallsManager->RemoveAllHighLight();
  }

  Show(Board.get(), true);
  IsGameStarted = false;
  gameState = GameState::Waiting;
  finishLines = 0;
  finishTime = 0;
  countdownRunning_ = measureRunning_ = false;
  // Reads missionType, so it must follow the assignment above.
  ArmWallMission();

  drawTimeText = FormatTwoDecimals(goalTime);
  drawLinesText = LinesText(0, goalLines);
  missionText = ToUpper(MissionText(missionType));
  missionTextShown = true;
  levelNumberText = std::to_string(levelNumber + 1);

  // by default the level stands still until the first touch
  Time::SetTimeScale(IsEnablePhysicBeforeDraw ? 1.0f : 0.0f);
  // A paid hint belongs to its level: a retry keeps the same number and the hint stays open to
  // view, while another level clears it. The number moves on only once the level is built, so a
  // refused level leaves retry pointing at the earlier one.
  if (levelNumber != CurrentLevelNumber) {
    IsHintShowed = false;
    CurrentLevelNumber = levelNumber;
  }
  // Separates entering a level from retrying it; a retry passes false and skips the objective and
  // the reset of restartTimes.
  if (showObjective) {
    Call(seams.openPlayingScreen);
    Call(seams.openObjective, missionType);
    BrainPhysics_PopupFreeDoubleCoinController::Show();
    restartTimes = 0;
    EventManager::Instance()->TriggerEvent(OnGameStartNewLevel{});
  }
  EventManager::Instance()->TriggerEvent(EventGameInit{});
  Log::Info("Physics level played: " + std::to_string(levelNumber));
  BrainPhysics_CustomEventTracker::AddEventPlayLevel(levelNumber);
  return true;
}

// The walls are not part of the level, so one may still be armed from the last mission. All four
// and their guides are switched off first, then at most one pair is switched on.
void BrainPhysics_GameManager::ArmWallMission() {
  BrainPhysics_WallsManager* walls = wallsManager.get();
  if (walls) {
    walls->SetActiveInteractBall_WallLeft(false);
    walls->SetActiveInteractBall_WallRight(false);
    walls->SetActiveInteractBall_Ceiling(false);
    walls->SetActiveInteractBall_Floor(false);
  }
  for (GameObject* guide :
       {wallGuideLeft.get(), wallGuideRight.get(), wallGuideTop.get(), wallGuideDown.get()}) {
    Show(guide, false);
  }
  if (!walls) return;
  switch (missionType) {
    case MissionType::BallTouchWallLeft:
      walls->SetActiveInteractBall_WallLeft(true);
      Show(wallGuideLeft.get(), true);
      break;
    case MissionType::BallTouchWallRight:
      walls->SetActiveInteractBall_WallRight(true);
      Show(wallGuideRight.get(), true);
      break;
    case MissionType::BallTouchWallUp:
      walls->SetActiveInteractBall_Ceiling(true);
      Show(wallGuideTop.get(), true);
      break;
    case MissionType::BallTouchWallDown:
      walls->SetActiveInteractBall_Floor(true);
      Show(wallGuideDown.get(), true);
      break;
    default:
      break;
  }
}

// Waiting counts as playing too, so a level is in play before its first touch; Pause does not
// count.
bool BrainPhysics_GameManager::IsGamePlaying() const {
  return gameState == GameState::Waiting || gameState == GameState::Playing;
}

void BrainPhysics_GameManager::SetActivePause(bool enable) {
  if (enable) {
    lastGameState = gameState;
    gameState = GameState::Pause;
  } else {
    gameState = lastGameState;
  }
}

// Looks at all colliders under the point, not just the first, so a wall still counts when
// something else overlaps it there.
bool BrainPhysics_GameManager::IsTouchOnWall(Vec2 world) const {
  for (Collider2D* c : Physics2D::OverlapPointAll(world, Physics2D::kAllLayers)) {
    GameObject* o = c->gameObject();
    if (o->CompareTag(BrainPhysics_Tags::wallDownTag) ||
        o->CompareTag(BrainPhysics_Tags::wallLeftTag) ||
        o->CompareTag(BrainPhysics_Tags::wallRightTag) ||
        o->CompareTag(BrainPhysics_Tags::wallUpTag) || o->layer() == LayerMask::kUI) {
      return true;
    }
  }
  return false;
}

void BrainPhysics_GameManager::Update() {
  if (gameState == GameState::Waiting && !IsGameStarted) {
    PointerFrame pointer = ReadPointer();
    if (pointer.down && !IsTouchOnWall(pointer.world)) FirstTouch(pointer);
  }
  // Runs after the touch check, so clocks started by a press get their first tick in the same
  // frame.
  Tick();
}

// Starts two clocks: remainingTime_ counts down for the display, and finishTime counts up for the
// rating. The time scale is set back to 1 because InitGame may have frozen it.
void BrainPhysics_GameManager::FirstTouch(const PointerFrame&) {
  IsGameStarted = true;
  gameState = GameState::Playing;
  Time::SetTimeScale(1);
  countdownRunning_ = true;
  remainingTime_ = goalTime;
  measureRunning_ = true;
  finishTime = 0;
  missionTextShown = false;
}

void BrainPhysics_GameManager::Tick() {
  if (gameState == GameState::Pause) return;  // both timers wait
  // Leaving play for a state other than Pause stops the clocks for good, and finishTime keeps its
  // last value for the end screen.
  if (gameState != GameState::Playing) {
    countdownRunning_ = measureRunning_ = false;
    return;
  }
  float dt = Time::deltaTime();
  if (countdownRunning_) {
    remainingTime_ -= dt;
    // Running out ends only the countdown, not the level. With a goal of 10 seconds and a finish
    // at 12, the display stays at 0.00 for the last two seconds and the run just misses the time
    // star.
    if (remainingTime_ <= 0) {
      drawTimeText = FormatTwoDecimals(0);
      countdownRunning_ = false;
    } else {
      drawTimeText = FormatTwoDecimals(remainingTime_);
    }
  }
  if (measureRunning_) finishTime += dt;
}

// The Playing test drops repeated reports: once OnCompleteMission has changed the state, further
// contacts have no effect.
void BrainPhysics_GameManager::ReportMissionDone() {
  BrainPhysics_GameManager* manager = Instance();
  if (!manager || manager->gameState != GameState::Playing) return;
  EventCompleteMission done;
  done.linesDrawed = manager->finishLines;
  done.timeDrawed = manager->finishTime;
  EventManager::Instance()->TriggerEvent(done);
}

void BrainPhysics_GameManager::OnStartDrawOneLine(const EventStartDrawOneLine&) {
  ++finishLines;
  drawLinesText = LinesText(finishLines, goalLines);
}

void BrainPhysics_GameManager::OnCompleteMission(const EventCompleteMission& e) {
  Log::Info("Finish mission in: " + std::to_string(e.linesDrawed) + " lines, " +
            FormatTwoDecimals(e.timeDrawed) + " second");
  gameState = GameState::CompleteMission;
  int stars = StarsFor(finishLines, goalLines, finishTime, goalTime);
  auto* data = BrainPhysics_DataManager::Instance();
  LevelItem* item = nullptr;
  if (data && CurrentLevelNumber >= 0 &&
      CurrentLevelNumber < static_cast<int>(data->GetGameData().levelItems.size())) {
    // This pointer into levelItems is used again after the event below, so listeners must not
    // resize that vector.
    item = &data->GetGameData().levelItems[CurrentLevelNumber];
  }
  int previous = item ? item->Stars() : 0;
  BrainPhysics_OnFinishLevel finished;
  finished.totalStars = std::clamp(stars, 0, 3);
  finished.currentLevel = CurrentLevelNumber;
  // Going from 2 stars to 3 sets this, and repeating a 3-star run does not. The event goes out
  // before the new stars are stored, so `previous` has to be read ahead of it.
  finished.IsFirstTimeGet3Stars = previous < 3 && stars == 3;
  EventManager::Instance()->TriggerEvent(finished);
  // a worse run never lowers the stars
  if (item && previous < stars) item->SetStars(stars);
  if (data) data->SaveGameData();
}

// Emptying HintParent makes OpenHintView build fresh strokes for the next level. The line and time
// counters are left alone because the end screen still needs them after the board is cleared.
void BrainPhysics_GameManager::ClearRun() {
  if (HintParent) Destroy(HintParent.get());
  HintParent.reset();
  if (BrainPhysicsPen) BrainPhysicsPen->ClearBoard();
  if (shapeParent) {
    for (const auto& child : shapeParent->children()) Destroy(child.get());
  }
  CurrentLevel.reset();
}

void BrainPhysics_GameManager::OnSplashEffectComplete(const EventSplashEffectComplete&) {
  Log::Info("Show End game UI");
  BrainPhysics_PlayerPrefManager::IncreasePlayTimes();
  ClearRun();
  Show(Board.get(), false);
  Call(seams.closePlayingScreen);
  // The counter is tested before it is raised: with an interval of 2, two finishes bring it to 2,
  // and the third shows the ad and starts again from 0. The rating question below counts the same
  // way.
  if (finishLevelTimesForAds >= interval_finish_levels_per_ad) {
    finishLevelTimesForAds = 0;
    Call(seams.showInterstitial);
  } else {
    ++finishLevelTimesForAds;
  }
  EventShowFinishLevelUI show;
  show.finishLines = finishLines;
  show.goalLines = goalLines;
  show.finishTime = finishTime;
  show.goalTime = goalTime;
  EventManager::Instance()->TriggerEvent(show);
  // Without this seam the game counts as not reviewed, so the rating counter keeps running.
  bool reviewed = seams.isGameReviewed ? seams.isGameReviewed() : false;
  if (!reviewed) {
    if (finishLevelTimesForReviews >= interval_finish_levels_per_rate_ask) {
      finishLevelTimesForReviews = 0;
      Call(seams.openRatingPopup);
    } else {
      ++finishLevelTimesForReviews;
    }
  }
}

void BrainPhysics_GameManager::OnClickButtonRetry(const Event_OnClickButtonRetry&) {
  Call(seams.openPlayingScreen);
  InitGame(CurrentLevelNumber, false);
}

void BrainPhysics_GameManager::OnClickButtonNextLevel(const Event_OnClickButtonNextLevel&) {
  int next = CurrentLevelNumber + 1;
  // Tested before the page lock, so that after the last level the player hears that there are no
  // more levels and not that a page is locked.
  if (next >= LevelCount()) {
    Notice(kNoMoreLevels);
    return;
  }
  if (IsPageLocked(next)) {
    // the level selection of the next page takes over, with its unlock panel
    if (auto* levels = BrainPhysics_GameLevelManager::Instance()) {
      Call(seams.closePlayingScreen);
      levels->LoadUnlockLevelPage();
    } else {
      Notice(kLevelLocked);
    }
    return;
  }
  if (InitGame(next, true)) Call(seams.openPlayingScreen);
}

// Only two destinations are handled here; ToMainMenu passes through without any change to the run.
void BrainPhysics_GameManager::OnClickButtonBack(const Event_OnClickButtonBack& e) {
  if (e.type == GoBackType::ToLevelSelection) {
    gameState = GameState::ChooseLevel;
    ClearRun();
    Show(Board.get(), false);
    Call(seams.closePlayingScreen);
  } else if (e.type == GoBackType::ToPlaying) {
    CloseHintView();
  }
}

void BrainPhysics_GameManager::OnClickButtonShowHint(const Event_OnClickButtonShowHint&) {
  if (gameState != GameState::Waiting && gameState != GameState::Playing &&
      gameState != GameState::Pause) {
    return;
  }
  // The video has been watched for this level, so the question is skipped.
  if (IsHintShowed) {
    OpenHintView();
    return;
  }
  lastGameState = gameState;
  gameState = GameState::Pause;
  // The popup and the video answer later, when the manager may be gone, so the callbacks hold a
  // handle and test it instead of capturing `this`.
  Handle<BrainPhysics_GameManager> self(this);
  auto restore = [self] {
    if (self) self->gameState = self->lastGameState;
  };
  auto confirm = [self, restore] {
    // Restoring before the video matters: OpenHintView saves the current state as the one to
    // return to, and it would otherwise save the Pause set for the question.
    restore();
    if (!self) return;
    if (!self->seams.showRewardedVideo) return;
    self->seams.showRewardedVideo([self](bool watched) {
      if (!self || !watched) return;
      // The level may have ended while the video ran. The view then stays shut, but the hint is
      // still marked as earned below.
      GameState s = self->gameState;
      if (s == GameState::Waiting || s == GameState::Playing || s == GameState::Pause) {
        self->OpenHintView();
      }
      self->IsHintShowed = true;
    });
  };
  if (seams.showPopup) {
    seams.showPopup("Hint", "Watch video to get hint?", confirm, restore);
  } else {
    // With no popup to ask the question, nothing would ever end the pause, so it is undone at
    // once.
    restore();
  }
}

// Shapes and pen are hidden so that the hint strokes stand alone. The layer is built on the first
// opening only and reused until ClearRun destroys it.
void BrainPhysics_GameManager::OpenHintView() {
  Show(shapeParent.get(), false);
  if (BrainPhysicsPen) BrainPhysicsPen->gameObject()->SetActive(false);
  lastGameState = gameState;
  gameState = GameState::Pause;
  Call(seams.closePlayingScreen);
  Call(seams.openHintScreen);
  if (!HintParent) BuildHintLayer();
  Show(HintParent.get(), true);
}

// Undoes OpenHintView and relies on the lastGameState saved there. The layer is hidden, not
// destroyed, so reopening it costs no rebuild.
void BrainPhysics_GameManager::CloseHintView() {
  Call(seams.openPlayingScreen);
  Call(seams.closeHintScreen);
  Show(shapeParent.get(), true);
  if (BrainPhysicsPen) BrainPhysicsPen->gameObject()->SetActive(true);
  gameState = lastGameState;
  Show(HintParent.get(), false);
}

// Draws a dot at each hint point and a line to the next one in the same stroke, so 3 points give 3
// dots and 2 lines. The layer is stored before the pen and model are checked; if either is absent
// it stays empty.
void BrainPhysics_GameManager::BuildHintLayer() {
  GameObject* layer = GameObject::Create("Hint Parent");
  Vec3 anchor = transformSpawnHint ? transformSpawnHint->transform().position() : Vec3{};
  layer->transform().SetPosition({anchor.x, anchor.y, -0.2f});
  HintParent = layer;
  BrainPhysics_Pen* pen = BrainPhysicsPen.get();
  if (!pen || !currentLevelModel) return;
  for (const LevelHint& hint : currentLevelModel->hints) {
    const auto& points = hint.hintPositions;
    for (size_t i = 0; i < points.size(); ++i) {
      // Hint points are relative to the layer, so they are converted to world positions before
      // drawing.
      Vec3 a = layer->transform().TransformPoint({points[i].x, points[i].y, 0});
      Tint(pen->DrawDot({a.x, a.y}, layer, false), hintColor);
      if (i + 1 < points.size()) {
        Vec3 b = layer->transform().TransformPoint({points[i + 1].x, points[i + 1].y, 0});
        Tint(pen->SpawnLine({a.x, a.y}, {b.x, b.y}, layer, false), hintColor);
      }
    }
  }
}

}  // namespace GameBrainPhysics
