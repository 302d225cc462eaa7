/*
 * Drives one current state by forwarding Update to it. Awake rebuilds the list through InitStates,
 * and destruction frees the registered states only; one switched to without being registered is
 * not freed here.
 */
#include "core/fsm/abstract_fsm_behaviour.h"

#include <algorithm>

void AbstractFSMBehaviour::Awake() {
  states.clear();
  InitStates();
  guiStyle = std::make_unique<GuiStyle>();
}

void AbstractFSMBehaviour::RegisterState(std::shared_ptr<IState> state) {
  if (!state) return;
  bool taken = std::any_of(states.begin(), states.end(),
                           [&](const auto& s) { return s->Id() == state->Id(); });
  if (!taken) states.push_back(std::move(state));
}

void AbstractFSMBehaviour::SwitchState(std::shared_ptr<IState> state) {
  // Set before the exit runs, so during ExitState both pointers name the outgoing state.
  lastState = currentState;
  if (currentState) currentState->ExitState();
  currentState = std::move(state);
  if (currentState) currentState->EnterState();
}

void AbstractFSMBehaviour::Update() {
  if (currentState) currentState->RunState();
}

void AbstractFSMBehaviour::DestroyStates() {
  for (auto& state : states) state->FreeState();
}

void AbstractFSMBehaviour::OnDestroy() { DestroyStates(); }
