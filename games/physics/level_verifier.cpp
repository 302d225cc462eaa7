/*
 * Turns strokes into pointer frames, feeds them to a newly built board one engine step at a time,
 * and records whether the mission completes. VerifyLevel does this for the hint twice, for a bare
 * tap and for random strokes, then names the first rule that was broken; DescribeVerdict puts the
 * result into words. Every PlayLevel call makes its own Engine with the same seed, which the
 * comparison of the two hint runs relies on.
 */
#include "games/physics/level_verifier.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

#include "games/physics/board.h"
#include "games/physics/game_manager.h"
#include "games/physics/level_behaviours.h"
#include "games/physics/level_generator.h"
#include "games/physics/level_template.h"
#include "games/physics/pen.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/physics2d/collider_2d.h"

namespace GameBrainPhysics {

namespace {

// How far the scripted finger moves in one frame: a brisk stroke.
constexpr float kFingerStep = 0.35f;

// Pointer frames of the strokes, one after the other, a free frame between two.
std::vector<PointerFrame> ScriptStrokes(const std::vector<std::vector<Vec2>>& strokes) {
  // Two corners 1.0 apart give six frames: one down, three held, one up and one free. A single
  // point gives just down, up and free.
  std::vector<PointerFrame> frames;
  for (const auto& stroke : strokes) {
    if (stroke.empty()) continue;
    frames.push_back({.down = true, .held = true, .world = stroke.front()});
    for (size_t i = 1; i < stroke.size(); ++i) {
      Vec2 a = stroke[i - 1], b = stroke[i];
      // Rounding up keeps each move within kFingerStep: 1.0 / 0.35 is 2.86, so 3 steps of 0.33. A
      // repeated corner has length 0 and still gets one held frame.
      int steps = std::max(1, static_cast<int>(std::ceil((b - a).Length() / kFingerStep)));
      for (int s = 1; s <= steps; ++s) {
        frames.push_back({.held = true, .world = a + (b - a) * (static_cast<float>(s) / steps)});
      }
    }
    frames.push_back({.up = true, .world = stroke.back()});
    frames.push_back({.world = stroke.back()});
  }
  return frames;
}

// A press that starts the level without drawing: on a level object, where no stroke begins.
Vec2 BlockedSpot(GameObject* level) {
  if (level) {
    for (Collider2D* c : level->GetComponentsInChildren<Collider2D>()) {
      // Triggers are passed over because the spot must be on something solid. The object's
      // position serves as the collider's centre, since Build gives an offset only to the bucket's
      // trigger. With no solid collider the origin is used.
      if (!c->isTrigger) {
        Vec3 p = c->gameObject()->transform().position();
        return {p.x, p.y};
      }
    }
  }
  return {};
}

void Trace(BrainPhysics_GameManager* manager, int frame) {
  std::string line = "  frame " + std::to_string(frame) + ":";
  GameObject* level = manager->CurrentLevel.get();
  if (level) {
    // Passing true includes inactive balls, so one that was switched off is still listed, marked
    // "gone".
    for (BrainPhysics_Ball* ball : level->GetComponentsInChildren<BrainPhysics_Ball>(true)) {
      Vec3 p = ball->gameObject()->transform().position();
      char text[96];
      std::snprintf(text, sizeof text, " %s(%.2f, %.2f)%s", ball->gameObject()->name().c_str(), p.x,
                    p.y, ball->gameObject()->activeInHierarchy() ? "" : " gone");
      line += text;
    }
  }
  if (manager->BrainPhysicsPen && manager->BrainPhysicsPen->boardParent) {
    for (const auto& shape : manager->BrainPhysicsPen->boardParent->children()) {
      if (shape->children().empty()) continue;
      // the first piece, since a shape's own origin is the board's
      Vec3 p = shape->children().front()->transform().position();
      char text[96];
      std::snprintf(text, sizeof text, " shape(%.2f, %.2f)%s", p.x, p.y,
                    shape->activeInHierarchy() ? "" : " gone");
      line += text;
    }
  }
  std::printf("%s\n", line.c_str());
}

uint32_t ContentSeed(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  uint32_t hash = 2166136261u;  // FNV-1a
  char c;
  while (in.get(c)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  // The cast to unsigned char above keeps bytes from 0x80 up from being sign-extended, and the
  // product wraps at 32 bits. A file that cannot be opened yields the starting value.
  return hash;
}

}  // namespace

int ShippedLevelCount() {
  return static_cast<int>(ShippedLevelFiles().size());
}

LevelRun PlayLevel(int level, const std::vector<std::vector<Vec2>>& strokes, float timeLimit,
                   bool trace) {
  LevelRun run;
  Engine engine(EngineSettings{.seed = 7});
  Time::SetTimeScale(1);
  BrainPhysics_GameManager* manager = BuildBoard();
  size_t frame = 0;
  std::vector<PointerFrame> script;
  // Reads `script` and `frame` by reference, so the script can be filled in later. Until then, and
  // after its last frame, the pointer is idle. `frame` advances only after a step, so repeated
  // reads within one step agree.
  manager->pointerSource = [&] { return frame < script.size() ? script[frame] : PointerFrame{}; };
  engine.Step();  // start-up: listeners registered
  if (!manager->InitGame(level, false)) return run;
  // Built only after InitGame, because the tap needs the loaded level to find its spot.
  script = strokes.empty() ? ScriptStrokes({{BlockedSpot(manager->CurrentLevel.get())}})
                           : ScriptStrokes(strokes);
  if (strokes.empty()) script.front().held = false;  // a tap, released at once

  // Bounds the loop even if play never starts and finishTime stands still. A 15 second limit
  // allows 900 frames beyond the script, plus one.
  const int maxFrames = static_cast<int>(script.size()) + static_cast<int>(timeLimit * 60) + 1;
  for (int i = 0; i < maxFrames; ++i, ++frame) {
    engine.Step();
    if (trace && i % 30 == 0) Trace(manager, i);
    if (manager->gameState == GameState::CompleteMission) {
      run.completed = true;
      run.seconds = manager->finishTime;
      run.lines = manager->finishLines;
      run.stars = BrainPhysics_GameManager::StarsFor(run.lines, manager->goalLines, run.seconds,
                                                     manager->goalTime);
      break;
    }
    if (manager->gameState == GameState::Playing && manager->finishTime > timeLimit) break;
  }
  // The time scale is static and outlives this engine, so it is put back to 1 for whatever runs
  // next.
  Time::SetTimeScale(1);
  return run;
}

// Loads the file itself for the goals and hint strokes, while PlayLevel loads the level again
// through the manager. An index out of range or a file that does not parse ends here with `loaded`
// false.
LevelVerdict VerifyLevel(int level, const VerifyOptions& options) {
  LevelVerdict verdict;
  verdict.level = level;
  std::vector<std::string> files = ShippedLevelFiles();
  std::string error;
  std::optional<LevelTemplate> data;
  if (level >= 0 && level < static_cast<int>(files.size())) {
    data = ReadLevelTemplate(files[level], &error);
  } else {
    error = "no such level";
  }
  if (!data) {
    verdict.problem = "cannot load: " + error;
    return verdict;
  }
  verdict.loaded = true;
  verdict.goalLines = static_cast<int>(data->hints.size());
  verdict.goalTime = data->goalTime;
  // hint points are in the hint layer's coordinates, whose anchor is the board's origin
  std::vector<std::vector<Vec2>> hint;
  for (const LevelHint& h : data->hints) hint.push_back(h.hintPositions);

  verdict.hint = PlayLevel(level, hint, options.timeLimit, options.trace);
  verdict.hintAgain = PlayLevel(level, hint, options.timeLimit);
  verdict.noStroke = PlayLevel(level, {}, options.timeLimit);
  // seeded by the file's bytes, so a level keeps its random strokes when the catalogue is
  // renumbered
  std::mt19937 random(options.seed * 7919u + ContentSeed(files[level]));
  std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-6.5f, 6.5f);
  std::uniform_int_distribution<int> corners(2, 4);
  // One generator serves all runs in order, so raising randomRuns from 3 to 5 keeps the first
  // three strokes and adds two.
  for (int r = 0; r < options.randomRuns; ++r) {
    std::vector<Vec2> stroke;
    int n = corners(random);
    // Braces fix the evaluation order, so x is drawn before y.
    for (int i = 0; i < n; ++i) stroke.push_back({x(random), y(random)});
    verdict.random.push_back(PlayLevel(level, {stroke}, options.timeLimit));
  }

  // The first match is reported, so the order matters. An empty hint comes first because PlayLevel
  // would have treated it as a bare tap, which says nothing about a hint.
  if (hint.empty()) {
    verdict.problem = "no hint strokes";
  } else if (!verdict.hint.completed) {
    verdict.problem = "hint does not complete";
  } else if (verdict.hint.seconds != verdict.hintAgain.seconds ||
             verdict.hint.lines != verdict.hintAgain.lines || !verdict.hintAgain.completed) {
    verdict.problem = "hint gives a different result on a second run";
  } else if (verdict.hint.lines > verdict.goalLines) {
    verdict.problem = "hint needs more lines than its strokes";
  } else if (verdict.noStroke.completed) {
    verdict.problem = "completes with no stroke";
  } else {
    for (size_t r = 0; r < verdict.random.size(); ++r) {
      if (verdict.random[r].completed) {
        verdict.problem = "completes with random stroke " + std::to_string(r + 1);
        break;
      }
    }
  }
  verdict.passed = verdict.problem.empty();
  return verdict;
}

// Levels are 0-based in the code and printed from 1. Text beyond the 256-byte buffer is cut off,
// still terminated.
std::string DescribeVerdict(const LevelVerdict& v) {
  char line[256];
  if (!v.loaded) {
    std::snprintf(line, sizeof line, "level %d: FAIL %s", v.level + 1, v.problem.c_str());
    return line;
  }
  int randomDone = 0;
  for (const LevelRun& r : v.random) randomDone += r.completed ? 1 : 0;
  if (v.hint.completed) {
    std::snprintf(line, sizeof line,
                  "level %d: hint completed after %.2f s with %d lines (goal %d lines, %.1f s, "
                  "%d stars); no stroke: %s; random: %d/%zu completed; %s%s",
                  v.level + 1, v.hint.seconds, v.hint.lines, v.goalLines, v.goalTime, v.hint.stars,
                  v.noStroke.completed ? "completed" : "not completed", randomDone, v.random.size(),
                  v.passed ? "ok" : "FAIL ", v.problem.c_str());
  } else {
    std::snprintf(line, sizeof line,
                  "level %d: hint not completed; no stroke: %s; random: %d/%zu completed; %s%s",
                  v.level + 1, v.noStroke.completed ? "completed" : "not completed", randomDone,
                  v.random.size(), v.passed ? "ok" : "FAIL ", v.problem.c_str());
  }
  return line;
}

}  // namespace GameBrainPhysics
