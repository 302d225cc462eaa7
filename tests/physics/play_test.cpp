// Level play: stars, detectors, pause, lava, the wall missions, the paid hint and broken
// level files, on the real board with small levels written as data.

#include <string>
#include <vector>

#include "games/physics/data_encryption.h"
#include "games/physics/data_manager.h"
#include "games/physics/global_configs.h"
#include "games/physics/level_template.h"
#include "games/physics/walls.h"
#include "play_fixture.h"

namespace GameBrainPhysics {
namespace {

// A ball above a bucket: it falls in a second after play starts.
const char* kBallOverBucket = R"([
  {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 2],
   "body": "dynamic", "behaviours": ["Ball"]},
  {"name": "Bucket", "kind": "bucket", "position": [0, -2], "size": [2, 1.2], "tagShape": "Ball"}
])";

// A ball thrown to the left, into the left wall.
const char* kBallThrownLeft = R"([
  {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 0],
   "body": "dynamic", "velocity": [-12, 0], "behaviours": ["Ball"]}
])";

// A ball falling onto lava.
const char* kBallOverLava = R"([
  {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 0],
   "body": "dynamic", "behaviours": ["Ball"]},
  {"name": "Lava", "shape": "box", "position": [0, -3], "size": [4, 0.4],
   "behaviours": ["LavaFloor"]}
])";

// The members are public because each TEST_F body belongs to a derived class, and C++ doesn't let
// a derived class form &LevelPlayTest::OnFinish if OnFinish is protected in the base.
class LevelPlayTest : public PlayTest {
 public:
  // Plays level n from a tap on free space (one line) for `seconds`.
  void PlayWithOneTap(int n, float seconds) {
    // A failed ASSERT returns from this helper only; the calling test carries on with its own
    // checks.
    ASSERT_TRUE(manager->InitGame(n, false));
    engine->Step();
    // The spot is clear of both the test objects near x = 0 and the left wall around x = -5.5. A
    // press on a wall wouldn't start play, and the level would stay in Waiting.
    StartPlaying({-4, 6});
    StepSeconds(seconds);
  }
  // Keeps a copy of each event, so a test can check how many finishes came as well as what each
  // one carried.
  void OnFinish(const BrainPhysics_OnFinishLevel& e) { finished.push_back(e); }
  std::vector<BrainPhysics_OnFinishLevel> finished;
};

TEST(LevelStars, OnePlusTheLineGoalPlusTheTimeGoalEachMetAtTheBound) {
  struct Case {
    int lines, goalLines;
    float time, goalTime;
    int stars;
  };
  // Both goals are met at equality: 5 s against 5 s still earns the time star and 5.01 s loses it.
  // With 2 lines against 1 and 6 s against 5, both are missed and the base star remains. Zero
  // lines in zero time meets both goals and gives 3.
  for (Case c : {Case{1, 1, 4.9f, 5, 3}, Case{1, 1, 5, 5, 3}, Case{2, 1, 5, 5, 2},
                 Case{1, 1, 5.01f, 5, 2}, Case{2, 1, 6, 5, 1}, Case{0, 1, 0, 5, 3}}) {
    EXPECT_EQ(BrainPhysics_GameManager::StarsFor(c.lines, c.goalLines, c.time, c.goalTime), c.stars)
        << c.lines << "/" << c.goalLines << " lines, " << c.time << "/" << c.goalTime << " s";
  }
}

TEST_F(LevelPlayTest, StarsAreStoredAndSavedButNeverLowered) {
  UseLevels({LevelText(kBallOverBucket)});
  auto* data = manager->gameObject()->AddComponent<BrainPhysics_DataManager>();
  // The cast makes the listener's type match the class that OnFinish belongs to; in here, this
  // points to the class generated for the test.
  EventManager::Instance()->AddListener<BrainPhysics_OnFinishLevel>(
      static_cast<LevelPlayTest*>(this), &LevelPlayTest::OnFinish);

  // One line and a fall of well under 5 s meet both goals, so the first run gives 1 + 1 + 1 = 3
  // stars.
  PlayWithOneTap(0, 2);
  ASSERT_EQ(manager->gameState, GameState::CompleteMission);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].totalStars, 3);
  EXPECT_TRUE(finished[0].IsFirstTimeGet3Stars);
  EXPECT_EQ(data->GetGameData().levelItems[0].Stars(), 3);
  // Reading the file back shows that the result was written out, not just changed in the record in
  // memory.
  auto saved = BrainPhysics_DataEncryption::LoadFile<GameData>(
      BrainPhysics_GlobalConfigs::GameDataSavePath(), BrainPhysics_GlobalConfigs::GameDataSaveName);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->levelItems[0].Stars(), 3);

  // a worse run: two lines against a goal of one
  ASSERT_TRUE(manager->InitGame(0, false));
  engine->Step();
  StartPlaying({-4, 6});
  StartPlaying({4, 6});
  StepSeconds(2);
  ASSERT_EQ(finished.size(), 2u);
  // Two lines miss the line goal but the time goal still holds: 1 + 0 + 1 = 2. The event reports
  // this run's own stars, while the stored value checked below keeps the best.
  EXPECT_EQ(finished[1].totalStars, 2);
  EXPECT_FALSE(finished[1].IsFirstTimeGet3Stars);
  EXPECT_EQ(data->GetGameData().levelItems[0].Stars(), 3);
}

TEST_F(LevelPlayTest, DetectorsActOnlyWhilePlaying) {
  // the level runs before the first touch, and the ball lands in the bucket while waiting
  UseLevels({LevelText(kBallOverBucket, R"("IsEnablePhysicBeforeDraw": true)")});
  ASSERT_TRUE(manager->InitGame(0, false));
  StepSeconds(2);
  // With no finger down, the level must stay in Waiting although the ball has reached the bucket;
  // otherwise it would be won before the player drew anything.
  EXPECT_EQ(manager->gameState, GameState::Waiting);
  Vec3 ball = manager->CurrentLevel->transform().Find("Ball")->position();
  EXPECT_LT(ball.y, -1);  // it did fall
}

TEST_F(LevelPlayTest, NothingMovesBeforeTheFirstTouchByDefault) {
  UseLevels({LevelText(kBallOverBucket)});
  ASSERT_TRUE(manager->InitGame(0, false));
  StepSeconds(1);
  // The start height is compared exactly, since even one step of gravity would lower it.
  EXPECT_FLOAT_EQ(manager->CurrentLevel->transform().Find("Ball")->position().y, 2);
  // a touch on a wall doesn't start the level
  Press({-5.5f, 0});
  // The wall press comes first on purpose: once the state is Playing, a later press couldn't show
  // that walls are ignored.
  EXPECT_EQ(manager->gameState, GameState::Waiting);
  Press({-4, 6});
  EXPECT_EQ(manager->gameState, GameState::Playing);
}

TEST_F(LevelPlayTest, LeavingTheGameBeforeTheFirstTouchLeavesTimeRunning) {
  UseLevels({LevelText(kBallOverBucket)});
  ASSERT_TRUE(manager->InitGame(0, false));
  // Waiting freezes the bodies by setting the global time scale to 0. That value outlives the
  // board, so whatever runs next would stand still if the board didn't restore it on its way out.
  EXPECT_EQ(Time::timeScale(), 0);
  Destroy(manager->gameObject());
  // The scale is checked after a step, which gives the destroyed object a frame to be torn down.
  engine->Step();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelPlayTest, PauseStopsTheClockAndTheDetectorsButNotTheBodies) {
  UseLevels({LevelText(kBallOverBucket)});
  ASSERT_TRUE(manager->InitGame(0, false));
  engine->Step();
  StartPlaying({-4, 6});
  manager->SetActivePause(true);
  // Taken after the pause begins, so that equality below means no time at all was added while
  // paused.
  float time = manager->finishTime;
  std::string shown = manager->drawTimeText;
  StepSeconds(2);
  EXPECT_EQ(manager->gameState, GameState::Pause);
  EXPECT_EQ(manager->finishTime, time);
  EXPECT_EQ(manager->drawTimeText, shown);
  // The ball falls from y = 2 to below -1 during the pause, so pausing can't be done with a zero
  // time scale. The state stays Pause even though the ball reaches the bucket.
  EXPECT_LT(manager->CurrentLevel->transform().Find("Ball")->position().y, -1);
  manager->SetActivePause(false);
  EXPECT_EQ(manager->gameState, GameState::Playing);
  StepSeconds(0.5f);
  // The clock must pick up from the stored time after the pause, so half a second of play has to
  // raise it.
  EXPECT_GT(manager->finishTime, time);
}

TEST_F(LevelPlayTest, LavaSwallowsTheBallAndTheLevelGoesOn) {
  UseLevels({LevelText(kBallOverLava)});
  PlayWithOneTap(0, 2);
  // The lava switches the ball off but leaves it in the level, which is why Find still returns it
  // here.
  EXPECT_FALSE(manager->CurrentLevel->transform().Find("Ball")->gameObject().activeSelf());
  EXPECT_EQ(manager->gameState, GameState::Playing);
}

TEST_F(LevelPlayTest, OnlyTheWallOfTheMissionCompletesIt) {
  struct Case {
    const char* objects;
    const char* model;
    bool completes;
  };
  // Each row's position is also its level number. The first three rows share one throw and differ
  // only in mission, so the mission alone decides the result. In the sixth row the ball hits the
  // left wall first, which must not count, and completes the level once it drops to the floor.
  const Case cases[] = {
      {kBallThrownLeft, R"("missionType": "BallTouchWallLeft")", true},
      {kBallThrownLeft, R"("missionType": "BallTouchWallRight")", false},
      {kBallThrownLeft, R"("missionType": "BallToBucket")", false},
      {kBallOverLava, R"("missionType": "BallTouchWallDown")", false},  // lava first
      {kTwoBalls, R"("missionType": "BallTouchWallDown")", true},       // two balls touch
      {kBallThrownLeft, R"("missionType": "BallTouchWallDown")", true},
      // an open floor lets the ball drop out of the board
      {kBallThrownLeft, R"("missionType": "BallTouchWallDown", "IsEnableFloor": false)", false},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.push_back(LevelText(c.objects, c.model));
  UseLevels(texts);
  for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
    // Three seconds cover the longest path, across to the left wall and then down to the floor.
    // InitGame replaces the level each time, so no state carries over from the row before.
    PlayWithOneTap(i, 3);
    // Compared in both directions, so a level that completes when it shouldn't fails as surely as
    // one that doesn't complete.
    EXPECT_EQ(manager->gameState == GameState::CompleteMission, cases[i].completes)
        << "case " << i << ": " << cases[i].model;
  }
  // the hit wall lit its outline
  manager->InitGame(0, false);
  // Level 0 is loaded again because the last row played had an open floor and a mission for
  // another wall.
  engine->Step();
  StartPlaying({-4, 6});
  StepSeconds(1);
  EXPECT_TRUE(manager->wallsManager->BrainPhysicsWallLeft->outlineImage->activeSelf());
}

TEST_F(LevelPlayTest, TheHintCostsOneVideoPerLevelNumber) {
  std::string hinted = R"({"model": {"goalTime": 5, "hints": [[[-2, 0], [0, 0], [0, 2]]]},
                           "objects": []})";
  // The two levels have the same text, so only the level number can explain a second charge.
  UseLevels({hinted, hinted});
  int videos = 0;
  bool watch = true;
  // Confirming right inside the popup call makes the whole hint path run before askHint returns,
  // so the checks need no engine step.
  manager->seams.showPopup = [](const std::string& title, const std::string& message,
                                std::function<void()> confirm, std::function<void()>) {
    EXPECT_EQ(title, "Hint");
    EXPECT_EQ(message, "Watch video to get hint?");
    confirm();
  };
  // Both locals are captured by reference: flipping watch later changes how the next video ends,
  // and videos counts each one shown, skipped or not.
  manager->seams.showRewardedVideo = [&](std::function<void(bool)> done) {
    ++videos;
    done(watch);
  };
  auto askHint = [] { EventManager::Instance()->TriggerEvent(Event_OnClickButtonShowHint{}); };
  auto closeHint = [] {
    EventManager::Instance()->TriggerEvent(Event_OnClickButtonBack(GoBackType::ToPlaying));
  };

  ASSERT_TRUE(manager->InitGame(0, false));
  watch = false;  // skipped: no hint, the level waits as before
  askHint();
  // The skipped video was shown and counted but didn't pay for the hint, so the next request has
  // to show another.
  EXPECT_EQ(videos, 1);
  EXPECT_FALSE(manager->IsHintShowed);
  EXPECT_EQ(manager->gameState, GameState::Waiting);

  watch = true;
  askHint();
  EXPECT_EQ(videos, 2);
  ASSERT_TRUE(manager->HintParent);
  // three points: three dots and two segments, without colliders
  EXPECT_EQ(manager->HintParent->children().size(), 5u);
  EXPECT_EQ(manager->gameState, GameState::Pause);
  // What the player has drawn is hidden while the hint is up and comes back when it closes.
  EXPECT_FALSE(manager->shapeParent->activeSelf());
  closeHint();
  // Closing goes back to the state the hint interrupted. Here that is Waiting, so looking at a
  // hint doesn't start the level, even though the event is named ToPlaying.
  EXPECT_EQ(manager->gameState, GameState::Waiting);
  EXPECT_TRUE(manager->shapeParent->activeSelf());

  askHint();  // paid already
  EXPECT_EQ(videos, 2);
  closeHint();
  EventManager::Instance()->TriggerEvent(Event_OnClickButtonRetry{});
  askHint();  // the same level again: still free
  EXPECT_EQ(videos, 2);
  closeHint();
  ASSERT_TRUE(manager->InitGame(1, false));
  askHint();  // another level costs a video again
  EXPECT_EQ(videos, 3);
}

TEST_F(LevelPlayTest, ABrokenLevelFileIsANoticeNotACrash) {
  // Level 0 isn't JSON at all, level 1 is valid JSON with an unknown shape, and number 2, asked
  // for below, lies just past this catalogue of two.
  UseLevels({"{ not json", R"({"model": {}, "objects": [{"shape": "hexagon"}]})"});
  std::vector<std::string> notices;
  manager->seams.showPopup = [&](const std::string& title, const std::string& message,
                                 std::function<void()>, std::function<void()>) {
    notices.push_back(title + ": " + message);
  };
  EXPECT_FALSE(manager->InitGame(0, false));
  EXPECT_FALSE(manager->InitGame(1, false));
  EXPECT_FALSE(manager->InitGame(2, false));
  // The player sees the same text for both broken files and a different one past the last level.
  // The exact cause goes to the log alone, which is checked next.
  EXPECT_EQ(notices, (std::vector<std::string>{"Notice: Initialization level fail!",
                                               "Notice: Initialization level fail!",
                                               "Notice: Wait for new levels update every months"}));
  // Looks for a whole line, not a part of one, in the log lines the fixture has collected since
  // set-up.
  auto has = [&](const std::string& line) {
    return std::find(logged.begin(), logged.end(), line) != logged.end();
  };
  EXPECT_TRUE(has("Load level fail: 0"));
  EXPECT_TRUE(has("Exception: not valid JSON"));
  EXPECT_TRUE(has("InitGame fail: 1"));
  EXPECT_TRUE(has("Exception: objects[0].shape: expected \"circle\" or \"box\""));
  engine->Step();  // the game runs on
}

TEST(LevelFiles, MalformedFieldsAreRejectedWithTheirPlace) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The errors give the path to the bad field, with indexes counted from 0. In [[[0]]] the first
  // point of the first hint has one coordinate, giving model.hints[0][0]; an object nested in
  // another adds its own step, as in objects[0].children[0].
  const Case cases[] = {
      {R"({"objects": []})", "level: no \"model\""},
      {R"({"model": {"missionType": "Fly"}, "objects": []})",
       "model.missionType: unknown mission type"},
      {R"({"model": {"hints": [[[0]]]}, "objects": []})", "model.hints[0][0]: expected [x, y]"},
      {R"({"model": {"goalTime": "5"}, "objects": []})", "model.goalTime: expected a number"},
      {R"({"model": {}, "objects": [{"radius": -1}]})", "objects[0]: sizes must be positive"},
      {R"({"model": {}, "objects": [{"colour": "#fff"}]})", "objects[0]: unknown field \"colour\""},
      {R"({"model": {}, "objects": [{"position": [1e9, 0]}]})",
       "objects[0].position[0]: number out of range"},
      {R"({"model": {}, "objects": [{"children": [{"behaviours": ["Fly"]}]}]})",
       "objects[0].children[0].behaviours: unknown behaviour \"Fly\""},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a message left by one row can't satisfy the next.
    std::string error;
    EXPECT_FALSE(ParseLevelTemplate(c.text, &error).has_value()) << c.text;
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // A well-formed level has to get through as well, or a parser that rejects everything would pass
  // the table above.
  auto level =
      ParseLevelTemplate(LevelText(kTwoBalls, R"("missionType": "BallTouchBall")"), &error);
  ASSERT_TRUE(level.has_value()) << error;
  EXPECT_EQ(level->missionType, MissionType::BallTouchBall);
  EXPECT_EQ(level->objects.size(), 2u);
}

}  // namespace
}  // namespace GameBrainPhysics
