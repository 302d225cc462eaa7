/*
 * Tests timed sequences and tweens by stepping a fixed-step engine a known number of frames and
 * comparing what was recorded with the count worked out from 1/60 s per frame. Sequences are
 * coroutines started on a component; they write into containers owned by the test, so those must
 * outlive the sequence. Tweens are set up by chained calls and then observed through transforms, a
 * component's alpha or callbacks. Nothing advances between steps, so the order of starting,
 * changing the time scale and stepping decides each expected number.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/engine_fixture.h"
#include "platform/engine/scene.h"
#include "platform/engine/sequence.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

namespace {

using SequenceTest = EngineTest;

// Adds no behaviour: sequences are started through a component, which becomes their owner.
class Host : public Component {};

// The size of frames tells how far the sequence got: 1 after the game-time wait, 2 after the
// real-time one.
Sequence Mark(std::vector<int>* frames, float gameSeconds, float realSeconds) {
  co_await WaitForSeconds(gameSeconds);
  frames->push_back(Time::frameCount());
  co_await WaitForSecondsRealtime(realSeconds);
  frames->push_back(Time::frameCount());
}

TEST_F(SequenceTest, WaitsCountExactFramesOfTheFixedStep) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<int> frames;
  host->StartSequence(Mark(&frames, 1.0f, 0.5f));
  engine->StepFrames(100);
  // started in frame 0: 60 frames of 1/60 s make one second, then 30 more
  EXPECT_EQ(frames, (std::vector<int>{60, 90}));
}

TEST_F(SequenceTest, GameTimeStopsAtTimeScaleZeroButRealTimeRuns) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<int> gameFrames, realFrames;
  host->StartSequence(Mark(&gameFrames, 0.5f, 0.0f));
  // The zero game-time wait still ends at time scale 0, which lets this sequence reach its
  // real-time wait.
  host->StartSequence(Mark(&realFrames, 0.0f, 0.5f));
  Time::SetTimeScale(0);
  engine->StepFrames(120);
  EXPECT_TRUE(gameFrames.empty());
  ASSERT_EQ(realFrames.size(), 2u);
  // Only the difference counts, so the frame in which the zero wait ended doesn't matter: 0.5 s at
  // 1/60 s is 30 frames.
  EXPECT_EQ(realFrames[1] - realFrames[0], 30);
  Time::SetTimeScale(1);
  // The game wait kept its full 0.5 s while frozen and needs 30 frames now; one more gives the
  // zero-length wait after it room to finish.
  engine->StepFrames(31);
  EXPECT_EQ(gameFrames.size(), 2u);
}

Sequence Steps(std::vector<std::string>* log) {
  log->push_back("begin");
  co_await WaitForFrame();
  log->push_back("frame");
  co_await WaitForEndOfFrame();
  log->push_back("end-of-frame");
  int ticks = 0;
  // ticks lives in the coroutine's frame, so the reference stays valid while the sequence is
  // suspended. The condition turns true the third time it is asked.
  co_await WaitUntil([&ticks] { return ++ticks == 3; });
  log->push_back("until");
}

Sequence Outer(std::vector<std::string>* log) {
  // The outer sequence goes on only when the nested one has run to its end.
  co_await Steps(log);
  log->push_back("after-nested");
}

TEST_F(SequenceTest, RunsAtOnceToFirstWaitAndNestsSequences) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log;
  SequenceHandle h = host->StartSequence(Outer(&log));
  // StartSequence itself ran the body, through the nested call, up to the first wait; no step was
  // needed.
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  engine->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "end-of-frame"}));
  engine->StepFrames(3);
  EXPECT_EQ(log.back(), "after-nested");
  EXPECT_FALSE(engine->sequences().IsRunning(h));
}

// Never ends by itself, so ticks is one for the start plus one for each frame in which it was
// resumed.
Sequence Forever(int* ticks) {
  while (true) {
    ++*ticks;
    co_await WaitForFrame();
  }
}

TEST_F(SequenceTest, StopsByHandleAndWithItsOwner) {
  GameObject* go = GameObject::Create("host");
  auto* host = go->AddComponent<Host>();
  int byHandle = 0, byDeactivation = 0, byDestroy = 0;
  SequenceHandle h = host->StartSequence(Forever(&byHandle));
  engine->StepFrames(2);
  host->StopSequence(h);
  engine->StepFrames(2);
  // One tick at the start and two from the first two frames; the two frames after the stop add
  // none.
  EXPECT_EQ(byHandle, 3);

  host->StartSequence(Forever(&byDeactivation));
  // Deactivating ends the sequence for good: activating again doesn't resume it, so only the tick
  // from the start remains.
  go->SetActive(false);
  go->SetActive(true);
  engine->StepFrames(2);
  EXPECT_EQ(byDeactivation, 1);

  host->StartSequence(Forever(&byDestroy));
  Destroy(go);
  engine->StepFrames(3);
  EXPECT_EQ(byDestroy, 2);  // the frame of the request still runs it
  EXPECT_EQ(engine->sequences().Count(), 0);
}

using TweenTest = EngineTest;

// The target for Tweens::Fade, which reaches alpha through the Fadable interface.
class Faded : public Component, public Fadable {
 public:
  float alpha = 1;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

TEST_F(TweenTest, MovesWithOutQuadByDefaultAndCompletesExactlyOnce) {
  GameObject* go = GameObject::Create("go");
  int completed = 0;
  Tweens::LocalMoveX(go, 10, 1.0f).OnComplete([&] { ++completed; });
  engine->StepFrames(30);
  // out-quad at half time: 1 - 0.25
  EXPECT_NEAR(go->transform().localPosition().x, 7.5f, 1e-3);
  engine->StepFrames(30);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 10);
  // The tween ended at frame 60; the extra frames would show a completion callback that fired
  // again.
  engine->StepFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, GameTimeTweenPausesAtScaleZeroRealTimeTweenDoesNot) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Tweens::Scale(a, 2.0f, 0.5f).SetEase(Ease::Linear);
  Tweens::Scale(b, 2.0f, 0.5f).SetEase(Ease::Linear).SetRealTime();
  Time::SetTimeScale(0);
  // 30 frames are the whole 0.5 s, so the real-time tween is finished while the other hasn't left
  // its starting scale.
  engine->StepFrames(30);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
}

TEST_F(TweenTest, FadesValuesAndDiesWithItsObject) {
  GameObject* go = GameObject::Create("go");
  auto* faded = go->AddComponent<Faded>();
  Tweens::Fade(go, 0, 0.5f).SetEase(Ease::Linear);
  float value = 0;
  Tweens::Value(faded, 0.0f, 100.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
  // 15 frames are 0.25 s: half of the fade from 1 to 0, and a quarter of the way from 0 to 100.
  engine->StepFrames(15);
  EXPECT_NEAR(faded->alpha, 0.5f, 1e-4);
  EXPECT_NEAR(value, 25, 1e-3);
  // Killing by object also catches the tween whose target is a component on it, hence 2.
  EXPECT_EQ(Tweens::Kill(go), 2);
  engine->StepFrames(15);
  EXPECT_NEAR(value, 25, 1e-3);

  bool called = false;
  Tweens::Value(faded, 0.0f, 1.0f, 1.0f, [&](float) { called = true; });
  // No step lies between creating the tween and destroying its target, so its callback must not
  // run even once.
  DestroyImmediate(go);
  engine->StepFrames(2);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, DelayAndYoyoLoops) {
  GameObject* go = GameObject::Create("go");
  // The timeline is 30 frames of delay, 30 up to 1 and 30 back to 0. The delay comes once, before
  // the first loop.
  Tweens::LocalMoveY(go, 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
  engine->StepFrames(30);
  EXPECT_NEAR(go->transform().localPosition().y, 0, 1e-4);
  engine->StepFrames(30);
  EXPECT_NEAR(go->transform().localPosition().y, 1, 1e-4);
  engine->StepFrames(31);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

namespace {

// Both parameters are taken by value, so the coroutine keeps its own copies across suspension, and
// the condition's captures add a further copy of each.
Sequence WaitOnCapturedState(std::shared_ptr<int> flag, std::string label,
                             std::vector<std::string>* log) {
  co_await WaitUntil([flag, label] { return *flag == 1 && !label.empty(); });
  log->push_back(label);
}

// A condition that owns state (a shared pointer, a long string) lives exactly as long as the
// wait; a compiler that destroys co_await temporaries twice fails the count below.
TEST_F(SequenceTest, ConditionsOwningStateAreDestroyedOnce) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  auto flag = std::make_shared<int>(0);
  std::vector<std::string> log;
  host->StartSequence(
      WaitOnCapturedState(flag, "a label long enough to live on the heap", &log));
  engine->StepFrames(2);
  EXPECT_EQ(flag.use_count(), 3);  // ours, the sequence's parameter, the condition's capture
  *flag = 1;
  engine->StepFrames(2);
  EXPECT_EQ(log.size(), 1u);
  // Finishing released both the sequence's parameter and the condition's capture, leaving only the
  // test's own pointer.
  EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
