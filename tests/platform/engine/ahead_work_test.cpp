// Work done ahead runs a few counted steps a frame after the frame is drawn, task after task in
// the order queued; a task that waits costs no step and holds up none behind it, and a task
// dropped is never stepped again.

#include "platform/engine/ahead_work.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

class AheadWorkTest : public EngineTest {
 protected:
  // A task of `steps` steps, each noted as "<name><step>"; each works, the last is done.
  std::function<bool()> Task(const std::string& name, int steps) {
    auto done = std::make_shared<int>(0);
    return [this, name, steps, done] {
      log.push_back(name + std::to_string(++*done));
      return *done >= steps;
    };
  }
  std::vector<std::string> log;
};

using Steps = std::vector<std::string>;

TEST_F(AheadWorkTest, TasksRunOneAfterAnotherAFewStepsAFrameAfterItIsDrawn) {
  AheadWork::Add(Task("a", 3));
  AheadWork::Add(Task("b", 1));
  AheadWork::Add(Task("c", 2));
  struct Case {
    int frames;
    Steps expected;
  };
  const Case cases[] = {
      {1, {"a1", "a2"}},
      {1, {"a1", "a2", "a3", "b1"}},
      {1, {"a1", "a2", "a3", "b1", "c1", "c2"}},
      {3, {"a1", "a2", "a3", "b1", "c1", "c2"}},  // nothing left: frames run no step
  };
  static_assert(AheadWork::kStepsPerFrame == 2, "the table counts two steps a frame");
  for (const Case& c : cases) {
    engine->StepFrames(c.frames);
    EXPECT_EQ(log, c.expected);
  }
}

// A task that answers its steps from `script`, one letter a step: w waits, k works, d is done;
// each step noted as "<name><letter>".
AheadWork::Step Scripted(std::vector<std::string>& log, const std::string& name,
                         const std::string& script) {
  auto at = std::make_shared<size_t>(0);
  return [&log, name, script, at] {
    const char letter = script.at((*at)++);
    log.push_back(name + letter);
    if (letter == 'w') return AheadWork::Result::Waiting;
    return letter == 'd' ? AheadWork::Result::Done : AheadWork::Result::Worked;
  };
}

TEST_F(AheadWorkTest, AWaitingTaskCostsNoStepAndHoldsUpNoneBehindIt) {
  struct Queued {
    const char* name;
    const char* script;
  };
  struct Case {
    const char* what;
    std::vector<Queued> tasks;
    std::vector<Steps> frames;  // the steps each frame runs
  };
  const Case cases[] = {
      {"the tasks behind get the frame's steps",
       {{"a", "wwkd"}, {"b", "kkkd"}},
       {{"aw", "bk", "bk"}, {"aw", "bk", "bd"}, {"ak", "ad"}}},
      {"once it works again it comes first again, as queued",
       {{"a", "wkkd"}, {"b", "kkkd"}},
       {{"aw", "bk", "bk"}, {"ak", "ak"}, {"ad", "bk"}, {"bd"}}},
      {"a task is asked again while it works, and not once it waits; waits are not counted",
       {{"a", "wwd"}, {"b", "wwd"}, {"c", "kwd"}},
       {{"aw", "bw", "ck", "cw"}, {"aw", "bw", "cd"}, {"ad", "bd"}}},
      {"once the frame's steps are spent, the tasks behind are not asked",
       {{"a", "kd"}, {"b", "wkd"}},
       {{"ak", "ad"}, {"bw"}, {"bk", "bd"}}},
  };
  static_assert(AheadWork::kStepsPerFrame == 2, "the table counts two steps a frame");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AheadWork::Clear();
    std::vector<uint64_t> ids;
    for (const Queued& task : c.tasks)
      ids.push_back(AheadWork::Add(Scripted(log, task.name, task.script)));
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
      log.clear();
      engine->Step();
      EXPECT_EQ(log, c.frames[frame]) << "frame " << frame + 1;
    }
    for (uint64_t id : ids) EXPECT_FALSE(AheadWork::Queued(id)) << "every task done";
  }
}

TEST_F(AheadWorkTest, ACancelledTaskIsNotSteppedAgainWhereverItIsCancelledFrom) {
  const uint64_t a = AheadWork::Add(Task("a", 5));
  const uint64_t b = AheadWork::Add(Task("b", 5));
  uint64_t self = 0;
  self = AheadWork::Add([&] {
    log.push_back("self");
    AheadWork::Cancel(self);  // gives up on itself: never finished, never run again
    return false;
  });
  const uint64_t c = AheadWork::Add(Task("c", 1));
  AheadWork::Run(1);
  AheadWork::Cancel(a);  // midway
  AheadWork::Cancel(b);  // not begun
  EXPECT_FALSE(AheadWork::Queued(a));
  EXPECT_FALSE(AheadWork::Queued(b));
  EXPECT_TRUE(AheadWork::Queued(self));
  AheadWork::Run(5);
  EXPECT_EQ(log, (Steps{"a1", "self", "c1"}));
  EXPECT_FALSE(AheadWork::Queued(c));  // done
  AheadWork::Cancel(c);                // done and gone: harmless
  AheadWork::Cancel(12345);            // never known: harmless
}

TEST_F(AheadWorkTest, AStepMayQueueMoreWorkWhichRunsAfterWhatWasQueuedBefore) {
  AheadWork::Add([&] {
    log.push_back("first");
    AheadWork::Add(Task("later", 1));
    return true;
  });
  AheadWork::Add(Task("second", 1));
  AheadWork::Run(5);
  EXPECT_EQ(log, (Steps{"first", "second1", "later1"}));
}

TEST_F(AheadWorkTest, AFrameThatRestsRunsNoStepAndTheNextRunsAsUsual) {
  AheadWork::Add(Task("a", 3));
  engine->Step();
  AheadWork::Rest();  // (as a screen opening in that frame would)
  AheadWork::Run(5);
  EXPECT_EQ(log, (Steps{"a1", "a2"}));
  engine->Step();
  EXPECT_EQ(log, (Steps{"a1", "a2", "a3"}));
}

TEST_F(AheadWorkTest, TheEnginesEndDropsWorkNotDone) {
  const uint64_t id = AheadWork::Add(Task("a", 100));
  engine->Step();
  engine.reset();
  EXPECT_FALSE(AheadWork::Queued(id));
  AheadWork::Run();
  EXPECT_EQ(log, (Steps{"a1", "a2"}));
}

}  // namespace
