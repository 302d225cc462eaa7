/*
 * Follows SceneLoadingController from a request to the finished load: LoadScene shows the panel,
 * waits out its delay, and the scene changes at the end of a frame. The controller notices on a
 * later frame, hides the panel and sets the time scale back to 1. The fixture supplies three small
 * scenes and a controller whose panel starts hidden.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/event_manager.h"
#include "core/scene_loading_controller.h"
#include "core/shared_events.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace {

class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    engine = std::make_unique<Engine>();
    for (const char* name : {"test/start", "test/block", "test/physics"}) {
      // Capturing the bare pointer is enough, since the names are string literals and live as long
      // as the program.
      SceneManager::RegisterScene(name, [name](Scene&) { GameObject::Create(name); });
    }
    SceneManager::LoadSceneImmediate("test/start");
    GameObject* services = GameObject::Create("services");
    controller = services->AddComponent<SceneLoadingController>();
    panel = GameObject::Create("panel", services);
    panel->SetActive(false);
    controller->panelLoading = panel;
  }
  void TearDown() override {
    engine.reset();
    Log::SetStderr(true);
  }
  std::string Active() { return SceneManager::GetActiveScene().name(); }

  std::unique_ptr<Engine> engine;
  SceneLoadingController* controller = nullptr;
  GameObject* panel = nullptr;
};

struct Counter {
  int calls = 0;
  void On(const OnMoneyChange&) { ++calls; }
};

TEST_F(SceneLoadingTest, LoadShowsThePanelEmptiesTheSceneSetAndRestoresTimeScale) {
  Counter sceneListener;
  // Goes into the scene set by default, so the load must drop it; the trigger at the end then
  // leaves calls at 0.
  EventManager::Instance()->AddListener<OnMoneyChange>(&sceneListener, &Counter::On);
  Time::SetTimeScale(0);
  controller->LoadScene("test/block", 0);
  EXPECT_TRUE(panel->activeSelf());
  engine->Step();  // the load happens at the end of this frame
  EXPECT_EQ(Active(), "test/block");
  engine->Step();  // the controller sees it done
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EventManager::Instance()->TriggerEvent(OnMoneyChange());
  EXPECT_EQ(sceneListener.calls, 0);
  EXPECT_EQ(SceneLoadingController::Instance(), controller);  // persistent
}

TEST_F(SceneLoadingTest, TwoQuickRequestsLoadOnlyTheSecond) {
  std::vector<std::string> unloaded;
  int id =
      SceneManager::AddSceneUnloadedListener([&](const Scene& s) { unloaded.push_back(s.name()); });
  controller->LoadScene("test/block", 0.5f);
  // Ten frames of 1/60 s are about 0.17 s, so the first request is still waiting out its 0.5 s
  // when the second replaces it.
  engine->StepFrames(10);
  controller->LoadScene("test/physics", 0.5f);
  engine->StepFrames(60);
  EXPECT_EQ(Active(), "test/physics");
  // Had the first request gone through as well, "test/block" would also appear here.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"test/start"}));
  // The callback refers to the local vector, so it must be removed before the test returns.
  SceneManager::RemoveSceneUnloadedListener(id);
}

TEST_F(SceneLoadingTest, DelayRunsOnRealTimeAndUnknownOrEmptyNamesKeepThePanel) {
  Time::SetTimeScale(0);
  controller->LoadScene("test/block", 1.0f);
  // 59 frames are about 0.98 s, just short of the delay; three more pass 1 s. Scaled time would
  // not move at all here.
  engine->StepFrames(59);
  EXPECT_EQ(Active(), "test/start");
  engine->StepFrames(3);
  EXPECT_EQ(Active(), "test/block");

  controller->LoadScene("", 0);  // ignored
  engine->StepFrames(2);
  EXPECT_FALSE(panel->activeSelf());
  // An unknown name does show the panel, and as no load ever completes, nothing hides it again.
  controller->LoadScene("no/such/scene", 0);
  engine->StepFrames(5);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Active(), "test/block");
}

}  // namespace
