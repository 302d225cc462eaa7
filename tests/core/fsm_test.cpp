/*
 * Runs a small two-state machine inside a real engine and checks the order of its state callbacks.
 * Adding the component already runs InitStates, so the states exist before the first SwitchState.
 * Each callback appends to the machine's log, and destroying the machine must clear those
 * callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fsm/abstract_fsm_behaviour.h"
#include "platform/engine/engine.h"

namespace {

class Machine : public AbstractFSMBehaviour {
 public:
  std::vector<std::string> log;
  std::shared_ptr<BaseState> play, over;

  void InitStates() override {
    play = Make("statePlay");
    over = Make("stateGameOver");
    RegisterState(play);
    RegisterState(std::make_shared<BaseState>("statePlay"));  // same name: ignored
    RegisterState(over);
  }

 private:
  std::shared_ptr<BaseState> Make(const std::string& id) {
    auto s = std::make_shared<BaseState>(id);
    // The lambda holds a raw pointer to the machine, while shared ownership can keep the state
    // alive longer. The id is copied because the parameter is only a reference.
    s->OnEnterState = [this, id] { log.push_back(id + ".enter"); };
    s->OnDuringState = [this, id] { log.push_back(id + ".run"); };
    s->OnExitState = [this, id] { log.push_back(id + ".exit"); };
    return s;
  }
};

using Log_ = std::vector<std::string>;

TEST(StateMachine, SwitchRunsExitThenEnterAndTheFrameRunsTheCurrentState) {
  Engine engine;
  auto* m = GameObject::Create("m")->AddComponent<Machine>();
  // Three registrations leave two states, because the second "statePlay" is dropped.
  EXPECT_EQ(m->States().size(), 2u);
  m->SwitchState(m->play);
  m->SwitchState(m->over);
  engine.Step();
  EXPECT_EQ(m->log, (Log_{"statePlay.enter", "statePlay.exit", "stateGameOver.enter",
                          "stateGameOver.run"}));
  EXPECT_EQ(m->lastStateRaw(), m->play.get());
  m->log.clear();
  m->SwitchState(m->over);  // the running state: exit and enter again
  EXPECT_EQ(m->log, (Log_{"stateGameOver.exit", "stateGameOver.enter"}));
}

TEST(StateMachine, DestroyedMachineLeavesItsStatesWithoutCallbacks) {
  Engine engine;
  GameObject* go = GameObject::Create("m");
  auto* m = go->AddComponent<Machine>();
  // This extra shared pointer keeps the state alive after its machine is gone, so its callbacks
  // can be inspected.
  auto play = m->play;
  DestroyImmediate(go);
  EXPECT_FALSE(play->OnEnterState);
  EXPECT_FALSE(play->OnDuringState);
  EXPECT_FALSE(play->OnExitState);
}

}  // namespace
