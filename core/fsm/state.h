/*
 * Defines the state interface and an implementation that forwards each phase to an optional
 * callback. An unset callback makes its phase do nothing, so a state stays callable after
 * FreeState.
 */
#pragma once
// States of the small named-state machine: plain objects whose enter, per-frame and exit
// work are callbacks set by the owner.

#include <functional>
#include <memory>
#include <string>

using SimpleGameDelegate = std::function<void()>;

class IState {
 public:
  virtual ~IState() = default;
  virtual const std::string& Id() const = 0;
  virtual void SetId(std::string id) = 0;
  virtual void EnterState() = 0;
  virtual void RunState() = 0;
  virtual void ExitState() = 0;
  virtual void FreeState() = 0;
};

class AbstractState : public IState {
 public:
  SimpleGameDelegate OnEnterState;
  SimpleGameDelegate OnDuringState;
  SimpleGameDelegate OnExitState;

  const std::string& Id() const override { return _id; }
  void SetId(std::string id) override { _id = std::move(id); }
  void EnterState() override {
    if (OnEnterState) OnEnterState();
  }
  void RunState() override {
    if (OnDuringState) OnDuringState();
  }
  void ExitState() override {
    if (OnExitState) OnExitState();
  }
  // Dropping the callbacks also releases what they captured, which breaks the ownership cycle when
  // one holds a shared pointer to its own state.
  void FreeState() override {
    OnEnterState = nullptr;
    OnDuringState = nullptr;
    OnExitState = nullptr;
  }

 protected:
  std::string _id;
};

class BaseState : public AbstractState {
 public:
  BaseState() = default;
  explicit BaseState(std::string id) { _id = std::move(id); }
};

class NestedState : public BaseState {
 public:
  explicit NestedState(std::string id) : BaseState(std::move(id)) {}
  // Held but not driven: the inherited enter, run and exit do not reach it, so the owner must call
  // them.
  std::shared_ptr<NestedState> SubState;
};
