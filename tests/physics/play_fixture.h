#pragma once
// A fresh engine with the real physics board, small levels written as data files, and a
// scripted finger in world units.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "games/physics/board.h"
#include "games/physics/game_manager.h"
#include "games/physics/level_generator.h"
#include "games/physics/pen.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    listener_ =
        Log::AddListener([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(PT_BINARY_DIR) / "physics_play" /
             (std::string(test->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Application::SetPersistentDataPath(folder.string());
    PlayerPrefs::DeleteAll();
    engine = std::make_unique<Engine>();
    Time::SetTimeScale(1);
    manager = BuildBoard();
    manager->pointerSource = [this] { return finger; };
    engine->Step();  // the board's start-up
    finger = {};
  }
  void TearDown() override {
    engine.reset();
    LayerMask::ResetNames();
    Log::RemoveListener(listener_);
    Log::SetStderr(true);
    std::filesystem::remove_all(folder);
  }

  // Makes the catalogue these level texts, in order.
  void UseLevels(const std::vector<std::string>& texts) {
    std::vector<std::string> files;
    for (size_t i = 0; i < texts.size(); ++i) {
      auto path = folder / ("level_" + std::to_string(i) + ".json");
      std::ofstream(path) << texts[i];
      files.push_back(path.string());
    }
    BrainPhysics_LevelGenerator::Instance()->levelTemplates = files;
  }

  // One frame with the finger as given.
  void Frame(PointerFrame f) {
    finger = f;
    engine->Step();
    finger = {};
  }
  void Press(Vec2 at) { Frame({.down = true, .held = true, .world = at}); }
  void Hold(Vec2 at) { Frame({.held = true, .world = at}); }
  void Release(Vec2 at) { Frame({.up = true, .world = at}); }
  // Starts a level's play with a press on the given spot.
  void StartPlaying(Vec2 at = {0, 6}) {
    Press(at);
    Release(at);
  }
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->Step();
  }
  GameObject* DrawnShapes() const { return manager->BrainPhysicsPen->boardParent.get(); }
  int ShapeCount() const { return static_cast<int>(DrawnShapes()->children().size()); }

  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
  BrainPhysics_GameManager* manager = nullptr;
  PointerFrame finger;
  std::vector<std::string> logged;

 private:
  int listener_ = 0;
};

// Two balls, one falling onto the other: both detect the touch in the same step.
inline const char* kTwoBalls = R"([
  {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 2],
   "body": "dynamic", "behaviours": ["Ball"]},
  {"name": "Ball2", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, -1],
   "body": "static", "behaviours": ["Ball"]}
])";

// A level of these objects (JSON list text) and model fields (JSON members text).
inline std::string LevelText(const std::string& objects, const std::string& model = "") {
  return R"({"model": {"goalTime": 5)" + (model.empty() ? "" : ", " + model) +
         R"(, "hints": [[[0, 0]]]}, "objects": )" + objects + "}";
}

}  // namespace GameBrainPhysics
