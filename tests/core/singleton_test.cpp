/*
 * Covers the four singleton bases and how long their instances last. The plain one lives until
 * ResetPlainSingletons, the scene-scoped one until its scene unloads, and the two persistent ones
 * across scene loads. Of the component kinds, only the auto one creates its own object when asked;
 * the others rely on a scene to supply it.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {

struct Counter : Singleton<Counter> {
  int value = 0;
};

TEST(Singleton, SameObjectOnEveryCallUntilReset) {
  Counter* first = Counter::Instance();
  first->value = 7;
  EXPECT_EQ(Counter::Instance(), first);
  EXPECT_EQ(Counter::Instance()->value, 7);
  ResetPlainSingletons();
  // Compares the value and not the address, because a new object may be placed where the old one
  // was.
  EXPECT_EQ(Counter::Instance()->value, 0);
}

class Persistent : public SingletonDontDestroyMono<Persistent> {
 public:
  static inline int startUps = 0;

 protected:
  void Awake() override {
    // InitSingleTon returns false for a duplicate, which must skip its start-up work; startUps
    // shows that only the first copy got past this line.
    if (!InitSingleTon()) return;
    ++startUps;
  }
};

class SceneManagerLike : public SingletonMono<SceneManagerLike> {};

class Queue : public SingletonDontDestroyMonoAuto<Queue> {};

class SingletonSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    engine = std::make_unique<Engine>();
    SceneManager::RegisterScene("test/a", [](Scene& scene) {
      auto holder = GameObject::New("services");
      holder->AddComponent<Persistent>();
      scene.Add(std::move(holder));
      GameObject::Create("manager")->AddComponent<SceneManagerLike>();
    });
    SceneManager::RegisterScene("test/empty", [](Scene&) {});
  }
  void TearDown() override {
    engine.reset();
    Log::SetStderr(true);
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(SingletonSceneTest, FirstPersistentComponentWinsAcrossSceneLoads) {
  // The counter is static and outlives engines, so it is cleared for this test.
  Persistent::startUps = 0;
  SceneManager::LoadSceneImmediate("test/a");
  Persistent* first = Persistent::Instance();
  ASSERT_NE(first, nullptr);
  // A handle reports whether its object still exists, which a raw pointer could not tell after the
  // second load.
  Handle<Persistent> kept = first;

  SceneManager::LoadSceneImmediate("test/a");  // the scene brings a second copy
  // Gives the engine a frame to finish removing the duplicate before the components are counted.
  engine->Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(Persistent::Instance(), first);
  EXPECT_EQ(Persistent::startUps, 1);
  EXPECT_EQ(FindObjectsOfType<Persistent>().size(), 1u);
}

TEST_F(SingletonSceneTest, SceneScopedSlotEmptiesOnUnloadAndIsFoundAgain) {
  SceneManager::LoadSceneImmediate("test/a");
  SceneManagerLike* first = SceneManagerLike::Instance();
  ASSERT_NE(first, nullptr);
  SceneManager::LoadSceneImmediate("test/empty");
  EXPECT_EQ(SceneManagerLike::Instance(), nullptr);
  SceneManager::LoadSceneImmediate("test/a");
  SceneManagerLike* second = SceneManagerLike::Instance();
  EXPECT_NE(second, nullptr);
  // The name comes from the scene's own builder, so the instance was found there and not created
  // on demand.
  EXPECT_EQ(second->gameObject()->name(), "manager");
}

TEST_F(SingletonSceneTest, AutoInstanceIsMadeOnceAndNamedAfterItsClass) {
  Queue* queue = Queue::Instance();
  // No scene provides a Queue, so this first call had to create one.
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->gameObject()->name(), "Queue");
  EXPECT_EQ(Queue::Instance(), queue);
  SceneManager::LoadSceneImmediate("test/empty");
  EXPECT_EQ(Queue::Instance(), queue);  // survives scene loads
  EXPECT_EQ(FindObjectsOfType<Queue>().size(), 1u);
}

}  // namespace
