#pragma once
// A component that runs one named state at a time: derived components register their states
// in InitStates (called at creation) and switch between them.

#include <memory>
#include <vector>

#include "core/fsm/state.h"
#include "platform/engine/game_object.h"

class IFSM {
 public:
  virtual ~IFSM() = default;
  virtual void InitStates() = 0;
  virtual void RegisterState(std::shared_ptr<IState> state) = 0;
  virtual void SwitchState(std::shared_ptr<IState> state) = 0;
  virtual void DestroyStates() = 0;
};

// Text style of the debug display; kept for the debug switch, drawn by nothing.
struct GuiStyle {
  int fontSize = 20;
};

class AbstractFSMBehaviour : public Component, public IFSM {
 public:
  virtual bool DebugState() const { return debugState; }
  virtual void SetDebugState(bool on) { debugState = on; }

  void InitStates() override {}
  // A second state with an Id already registered is ignored.
  void RegisterState(std::shared_ptr<IState> state) override;
  // Exit of the current state, then enter of `state` (which need not be registered);
  // switching to the running state runs its exit and enter again.
  void SwitchState(std::shared_ptr<IState> state) override;
  void DestroyStates() override;

  IState* currentStateRaw() const { return currentState.get(); }
  IState* lastStateRaw() const { return lastState.get(); }
  const std::vector<std::shared_ptr<IState>>& States() const { return states; }

 protected:
  void Update() override;
  void Awake() override;
  void OnDestroy() override;
  virtual void OnDebugDraw() {}

  std::shared_ptr<IState> currentState;
  std::vector<std::shared_ptr<IState>> states;
  bool debugState = false;
  std::unique_ptr<GuiStyle> guiStyle;
  std::shared_ptr<IState> lastState;
};
