/*
 * Each test gets its own Engine, built in SetUp and destroyed in TearDown while stderr logging is
 * off. Recorder components write to one vector shared through a static pointer, so callbacks of
 * several objects land in the order they ran.
 */
#pragma once
// A fresh engine per test, with an event log that components append to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    engine = std::make_unique<Engine>(EngineSettings{42});
  }
  void TearDown() override {
    // Destroyed before stderr is turned back on, so lines logged during engine teardown stay
    // quiet.
    engine.reset();
    Log::SetStderr(true);
  }
  std::unique_ptr<Engine> engine;
};

// Records each lifecycle call as "<name>.<callback>".
class Recorder : public Component {
 public:
  // While null, notes are dropped; a vector set here must outlive the callbacks that write to it.
  static inline std::vector<std::string>* calls = nullptr;
  explicit Recorder(std::string name = "") : label(std::move(name)) {}
  std::string label;
  void Note(const char* what) {
    if (calls) calls->push_back(label + "." + what);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};
