/*
 * Pins down the order in which objects and components come alive, update, pause and go away, by
 * comparing a list of recorded calls with the exact order expected. Recorder components append
 * label and callback name to the fixture's list through a static pointer, and tests clear it to
 * leave out the calls of their setup. Creation and activation take effect at once, while Destroy
 * and LoadScene wait for the end of the frame, so many checks come in pairs around an engine step.
 * Templates, scene loading and transform arithmetic are covered as well.
 */
#include <functional>

#include "support/engine_fixture.h"
#include "platform/engine/scene.h"
#include "platform/engine/templates.h"

namespace {

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Recorder::calls = &calls;
  }
  void TearDown() override {
    // The base class tears down while the pointer is still set, so components destroyed with the
    // engine still have a list to write to.
    EngineTest::TearDown();
    Recorder::calls = nullptr;
  }
  // The label is set after AddComponent returns. On an object already active in the scene, Awake
  // and OnEnable have run by then without it, so tests either clear the list afterwards or add to
  // an inactive object.
  Recorder* Add(GameObject* go, const std::string& label) {
    auto* r = go->AddComponent<Recorder>();
    r->label = label;
    return r;
  }
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, DetachedTreeComesAliveParentFirstAndStartsBeforeFirstUpdate) {
  auto root = GameObject::New("root");
  auto* r = root->AddComponent<Recorder>();
  r->label = "root";  // set before creation runs, as a template does
  auto child = GameObject::New("child");
  child->AddComponent<Recorder>()->label = "child";
  root->AddChild(std::move(child));
  EXPECT_TRUE(calls.empty());

  SceneManager::GetActiveScene().Add(std::move(root));
  // Each object finishes Awake and OnEnable before its child begins, all inside Add. Start waits
  // for the next frame, where every Start comes before the first Update.
  EXPECT_EQ(calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  calls.clear();
  engine->Step();
  EXPECT_EQ(calls, (Calls{"root.Start", "child.Start", "root.Update", "child.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
  GameObject* go = GameObject::Create("go");
  go->SetActive(false);
  Add(go, "a");
  engine->Step();
  EXPECT_TRUE(calls.empty());
  go->SetActive(true);
  // Awake was held back while the object was inactive, even across a whole frame, and comes with
  // the first activation. The label was set in the meantime, so it shows here.
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
  go->SetActive(false);
  EXPECT_EQ(calls.back(), "a.OnDisable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndChildrenFirstInReverse) {
  GameObject* parent = GameObject::Create("parent");
  Add(parent, "p");
  GameObject* c1 = GameObject::Create("c1", parent);
  Add(c1, "c1");
  GameObject* c2 = GameObject::Create("c2", parent);
  Add(c2, "c2");
  Handle<GameObject> handle = parent;
  engine->Step();
  calls.clear();

  Destroy(parent);
  Destroy(parent);  // a second request is harmless
  // Until the frame ends the object is fully alive: its handle still holds and no callback has
  // run.
  EXPECT_TRUE(handle);
  EXPECT_TRUE(calls.empty());
  engine->Step();
  EXPECT_FALSE(handle);
  // The frame's updates still reach the doomed tree. Then the last child goes first and the parent
  // last, each with OnDisable before OnDestroy; the second request adds no second round.
  Calls expected{"p.Update", "c1.Update", "c2.Update",  "c2.OnDisable", "c2.OnDestroy",
                 "c1.OnDisable", "c1.OnDestroy", "p.OnDisable", "p.OnDestroy"};
  EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, DestroyImmediateEmptiesHandlesAndLeavesTheScene) {
  GameObject* go = GameObject::Create("go");
  Handle<Recorder> rec = Add(go, "a");
  Handle<GameObject> obj = go;
  DestroyImmediate(go);
  // Handles empty at once, before any frame runs, so code holding one sees the loss immediately. A
  // raw pointer gives no such sign.
  EXPECT_FALSE(obj);
  EXPECT_FALSE(rec);
  EXPECT_TRUE(SceneManager::GetActiveScene().roots().empty());
  EXPECT_EQ(calls.back(), "a.OnDestroy");
  engine->Step();  // memory goes at frame end without trouble
}

// Destroys its own object during its creation, as a duplicate single instance does.
class SelfDestroying : public Component {
 protected:
  void Awake() override { DestroyImmediate(gameObject()); }
};

TEST_F(LifecycleTest, DestroyInsideCreationStopsTheRestOfTheTree) {
  auto root = GameObject::New("root");
  root->AddComponent<SelfDestroying>();
  // Added after the self-destroying component, so its turn to wake would come second. The empty
  // call list shows that creation stopped before it.
  root->AddComponent<Recorder>()->label = "later";
  Handle<GameObject> handle = SceneManager::GetActiveScene().Add(std::move(root));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(calls.empty());
  engine->StepFrames(2);
}

// Destroys another object from OnDestroy: both are gone by the end of the frame.
class ChainDestroyer : public Component {
 public:
  Handle<GameObject> other;

 protected:
  void OnDestroy() override { Destroy(other.get()); }
};

TEST_F(LifecycleTest, DestroyRequestedFromOnDestroyHappensTheSameFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->AddComponent<ChainDestroyer>()->other = b;
  Handle<GameObject> hb = b;
  Destroy(a);
  // One step is enough, so the pass at the end of the frame must also take up requests made while
  // it is running.
  engine->Step();
  EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    std::function<void()> onUpdate;
    void Update() override {
      // Empties the function before calling it, so it runs in the first Update only; otherwise
      // each frame would add another Recorder.
      if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
  };
  GameObject* go = GameObject::Create("go");
  auto* spawner = go->AddComponent<Spawner>();
  spawner->onUpdate = [&] {
    // The label goes in through the constructor because this object is alive: Awake runs inside
    // AddComponent, too early for a label set afterwards.
    go->AddComponent<Recorder>("late");
  };
  engine->Step();
  // Waking is immediate even in the middle of a frame, but Start and Update wait for the next one.
  EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable"}));
  engine->Step();
  EXPECT_EQ(calls, (Calls{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, TemplatesBuildNamedTreesAndMissingOnesGiveNothing) {
  Templates::Register("test/box", [] {
    auto go = GameObject::New("box");
    go->AddChild(GameObject::New("lid"));
    // The tree is still detached while the template builds it, so the label is in place before
    // Instantiate brings it alive.
    go->AddComponent<Recorder>()->label = "box";
    return go;
  });
  GameObject* parent = GameObject::Create("holder");
  GameObject* box = Templates::Instantiate("test/box", parent);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), parent);
  EXPECT_NE(box->transform().Find("lid"), nullptr);
  EXPECT_EQ(calls, (Calls{"box.Awake", "box.OnEnable"}));
  EXPECT_EQ(Templates::Instantiate("test/none"), nullptr);
  // Templates are registered by name outside the fixture, so this one is taken out again.
  Templates::Unregister("test/box");
}

TEST_F(LifecycleTest, SceneLoadReplacesGameScenesAndReportsTheUnload) {
  SceneManager::RegisterScene("test/one", [](Scene& scene) {
    auto go = GameObject::New("one");
    go->AddComponent<Recorder>()->label = "one";
    scene.Add(std::move(go));
  });
  SceneManager::RegisterScene("test/two", [](Scene&) {});
  std::vector<std::string> unloaded;
  int id = SceneManager::AddSceneUnloadedListener(
      [&](const Scene& s) { unloaded.push_back(s.name()); });

  SceneManager::LoadSceneImmediate("test/one");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "test/one");
  GameObject* keeper = GameObject::Create("keeper");
  // Takes the object out of the fate of the active scene; without this it would go when test/one
  // is unloaded.
  SceneManager::DontDestroyOnLoad(keeper);
  Handle<GameObject> kept = keeper;
  Recorder* one = FindObjectOfType<Recorder>();
  ASSERT_NE(one, nullptr);
  Handle<Recorder> oneHandle = one;

  SceneManager::LoadScene("test/two");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "test/one");  // takes effect at frame end
  engine->Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "test/two");
  EXPECT_FALSE(oneHandle);
  EXPECT_TRUE(kept);
  // Both kinds of load report the scene they replace: the immediate one the initial "Untitled",
  // the deferred one test/one.
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "test/one"}));
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  // The listener refers to a local vector, so it must be gone before this test returns.
  SceneManager::RemoveSceneUnloadedListener(id);
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponentsOnceAfterTheFramesInput) {
  Add(GameObject::Create("on"), "on");
  GameObject* hidden = GameObject::Create("hidden");
  Add(hidden, "hidden");
  hidden->SetActive(false);
  // Disabled in itself, where the one before sits on an inactive object. Both must stay out of
  // every list below.
  Add(GameObject::Create("off"), "off")->SetEnabled(false);
  engine->Step();
  calls.clear();

  // The backend reports it during its input; the same report twice is one change.
  bool report = true;
  engine->SetInputPhase([&] {
    calls.push_back("input");
    engine->SetApplicationPaused(report);
    engine->SetApplicationPaused(report);
  });
  engine->Step();
  // The change is reported inside the input phase but delivered after it and before the updates,
  // so components do not see the pause halfway through the input. Update still runs while paused.
  EXPECT_EQ(calls, (Calls{"input", "on.Pause", "on.Update"}));
  EXPECT_TRUE(engine->IsApplicationPaused());
  calls.clear();
  engine->Step();  // still paused: nothing new
  EXPECT_EQ(calls, (Calls{"input", "on.Update"}));
  calls.clear();
  report = false;
  engine->Step();
  EXPECT_EQ(calls, (Calls{"input", "on.Resume", "on.Update"}));
  // The input function refers to local variables, so it must not outlive this test.
  engine->SetInputPhase(nullptr);

  // Outside a frame it is delivered at once.
  calls.clear();
  engine->SetApplicationPaused(true);
  EXPECT_EQ(calls, (Calls{"on.Pause"}));
  engine->SetApplicationPaused(false);
}

// A listener may destroy another before its turn: the destroyed one hears nothing.
class DestroyOnPause : public Component {
 public:
  Handle<GameObject> victim;

 protected:
  void OnApplicationPause(bool) override {
    // The handle is empty once the victim is gone, so the later resume call does nothing.
    if (victim) DestroyImmediate(victim.get());
  }
};

TEST_F(LifecycleTest, ComponentDestroyedDuringAPauseIsNotCalled) {
  auto* killer = GameObject::Create("killer")->AddComponent<DestroyOnPause>();
  GameObject* victim = GameObject::Create("victim");
  Add(victim, "victim");
  killer->victim = victim;
  calls.clear();
  engine->SetApplicationPaused(true);
  // The killer was created first and is called first. The victim was due to hear the same pause,
  // yet its list ends with OnDestroy and has no Pause.
  EXPECT_EQ(calls, (Calls{"victim.OnDisable", "victim.OnDestroy"}));
  engine->SetApplicationPaused(false);
}

TEST_F(LifecycleTest, TransformWorldPositionFollowsParentRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale(2);
  GameObject* child = GameObject::Create("child", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale, rotation and offset apply in that order: (1, 0) doubles to (2, 0), turns by 90 degrees
  // to (0, 2) and moves to (10, 2).
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // Setting the world position solves for the local one: (-10, 0) from the parent, turned back to
  // (0, 10) and halved, gives local (0, 5).
  child->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-5);

  // The true keeps the world position. Without a parent local equals world, so the local position
  // becomes (0, 0), and the child joins its former parent among the scene's roots.
  child->transform().SetParent(nullptr, true);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_NEAR(child->transform().localPosition().x, 0, 1e-5);
  EXPECT_EQ(SceneManager::GetActiveScene().roots().size(), 2u);
}

}  // namespace
