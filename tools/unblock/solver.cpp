/*
 * Reads and writes levels as one-line JSON, replays a given list of moves, and finds a shortest
 * solution by breadth-first search. Parsing checks only the JSON shape; whether the blocks fit is
 * decided when a SolverBoard is built from the puzzle, so the replay and the search both test
 * valid() before they use a state. Both take their moves from ForEachMove and name them with
 * StepBetween, so steps returned by the search replay on the same puzzle.
 */
#include "tools/unblock/solver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/unblock/solver_board.h"

namespace Game_UnblockSlide {

namespace {

int IntOf(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  // The number is read as a double and cut toward zero, so 2.7 becomes 2.
  return static_cast<int>(it->get<double>());
}

// The exit is compared with whole cells, so a fractional exit can never be reached.
int ExitOf(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return 0;
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return 0;
  const double value = it->get<double>();
  // -1000 lies off every board: as exitX it gives a key position of -1002, as exitY it matches no
  // row, so SolverBoard sets no exit.
  return value == std::floor(value) ? static_cast<int>(value) : -1000;
}

bool ParseInt(std::string_view text, int* out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *out);
  // The whole text must be consumed, so "3a" is refused.
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int SolverBlockKind(int index, int w, int h) {
  if (w == 2 && h == 1) return index == 0 ? 1 : 2;
  if (w == 1 && h == 2) return 3;
  if (w == 3 && h == 1) return 4;
  if (w == 1 && h == 3) return 5;
  // Any other size falls back to the horizontal kind, which SolverBoard treats as two cells long
  // whatever w and h say.
  return 2;
}

bool ParseLevelLine(const std::string& line, SolverPuzzle* puzzle, std::string* hint,
                    std::string* error) {
  // With exceptions turned off, malformed text yields a discarded value, which fails the object
  // check below.
  nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
  if (!doc.is_object()) {
    if (error) *error = "not a JSON object";
    return false;
  }
  SolverPuzzle out;
  out.width = IntOf(doc, "w");
  out.height = IntOf(doc, "h");
  if (doc.contains("e")) {
    out.exitX = ExitOf(doc["e"], "x");
    out.exitY = ExitOf(doc["e"], "y");
  } else {
    // Replaces the struct defaults of 6 and 3. An exitX of 0 gives key position -2, so
    // SolveShortest reports such a level as unsolved.
    out.exitX = out.exitY = 0;
  }
  if (doc.contains("b") && doc["b"].is_array()) {
    for (const auto& entry : doc["b"]) {
      // An entry that is not an object still adds an all-zero block, which keeps later blocks at
      // their index in the array.
      out.blocks.push_back(
          SolverBlock{IntOf(entry, "x"), IntOf(entry, "y"), IntOf(entry, "w"), IntOf(entry, "h")});
    }
  }
  if (hint) {
    auto it = doc.find("c");
    *hint = (it != doc.end() && it->is_string()) ? it->get<std::string>() : std::string();
  }
  *puzzle = std::move(out);
  return true;
}

std::string FormatLevelLine(const SolverPuzzle& puzzle, const std::vector<SolverStep>& hint) {
  std::string out = "{\"w\":" + std::to_string(puzzle.width) +
                    ",\"h\":" + std::to_string(puzzle.height) + ",\"b\":[";
  for (size_t i = 0; i < puzzle.blocks.size(); ++i) {
    const SolverBlock& b = puzzle.blocks[i];
    if (i) out += ",";
    out += "{\"x\":" + std::to_string(b.x) + ",\"y\":" + std::to_string(b.y) +
           ",\"w\":" + std::to_string(b.w) + ",\"h\":" + std::to_string(b.h) + "}";
  }
  out += "],\"e\":{\"x\":" + std::to_string(puzzle.exitX) +
         ",\"y\":" + std::to_string(puzzle.exitY) + "},\"c\":\"";
  for (size_t i = 0; i < hint.size(); ++i) {
    if (i) out += ";";
    out += std::to_string(hint[i].block) + "," + std::to_string(hint[i].x) + "," +
           std::to_string(hint[i].y);
  }
  out += "\"}";
  return out;
}

bool ParseHintText(const std::string& text, std::vector<SolverStep>* steps) {
  steps->clear();
  size_t start = 0;
  // `start` reaches size + 1 after the last piece, so empty text gives one empty piece and returns
  // true with no steps.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string_view piece(text.data() + start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    int values[3];
    size_t from = 0;
    for (int k = 0; k < 3; ++k) {
      size_t comma = piece.find(',', from);
      std::string_view part = piece.substr(
          from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
      if (!ParseInt(part, &values[k])) {
        steps->clear();
        return false;
      }
      from = comma == std::string_view::npos ? piece.size() + 1 : comma + 1;
    }
    steps->push_back(SolverStep{values[0], values[1], values[2]});
  }
  return true;
}

bool IsValidLayout(const SolverPuzzle& puzzle) {
  return SolverBoard(puzzle).valid();
}

bool ReplaySteps(const SolverPuzzle& puzzle, const std::vector<SolverStep>& steps, bool* solved,
                 int* failedStep) {
  *solved = false;
  *failedStep = -1;
  SolverBoard board(puzzle);
  if (!board.valid()) {
    *failedStep = 0;
    return false;
  }
  uint64_t state = board.initial();
  for (size_t s = 0; s < steps.size(); ++s) {
    bool found = false;
    uint64_t next = 0;
    const SolverStep wanted = steps[s];
    // Looking for the wanted step among the legal moves does every check at once: a blocked slide,
    // an unknown block, a cell off the block's line or a step that leaves the block in place
    // matches no candidate.
    board.ForEachMove(state, [&](uint64_t candidate, int, int) {
      if (!found && board.StepBetween(state, candidate) == wanted) {
        found = true;
        next = candidate;
      }
    });
    if (!found) {
      *failedStep = static_cast<int>(s);
      return false;
    }
    state = next;
  }
  *solved = board.IsSolved(state);
  return true;
}

SolverResult SolveShortest(const SolverPuzzle& puzzle, uint64_t stateLimit) {
  SolverResult result;
  SolverBoard board(puzzle);
  if (!board.valid() || !board.hasReachableExit()) return result;
  // These keep their memory between calls on the same thread, so they must be cleared before each
  // search.
  thread_local SolverStateTable seen;
  thread_local std::vector<uint64_t> states;
  thread_local std::vector<uint32_t> parents;
  seen.Clear();
  states.clear();
  parents.clear();
  bool inserted = false;
  // The value stored for a state is its index in `states` and `parents`, which grow together. The
  // start has index 0.
  seen.FindOrInsert(board.initial(), 0, &inserted);
  states.push_back(board.initial());
  parents.push_back(0);
  int64_t goal = board.IsSolved(board.initial()) ? 0 : -1;
  size_t head = 0;
  while (goal < 0 && head < states.size()) {
    const uint64_t state = states[head];
    const uint32_t index = static_cast<uint32_t>(head);
    ++head;
    board.ForEachMove(state, [&](uint64_t next, int, int) {
      // ForEachMove cannot be stopped early, so the remaining moves are ignored once a goal is
      // found.
      if (goal >= 0) return;
      seen.FindOrInsert(next, static_cast<uint32_t>(states.size()), &inserted);
      if (!inserted) return;
      states.push_back(next);
      parents.push_back(index);
      // The queue runs in order of distance from the start, so the first solved state queued is
      // already at the least number of moves.
      if (board.IsSolved(next)) goal = static_cast<int64_t>(states.size() - 1);
    });
    // Checked after a whole expansion, so the count can pass the limit: with limit 100, 98 states
    // and 5 new ones give 103, and a goal among them still counts.
    if (stateLimit && states.size() > stateLimit) break;
  }
  result.expanded = head;
  result.visited = states.size();
  if (goal < 0) return result;
  result.solved = true;
  // Walks back to the start, last move first: with parents {0, 0, 1} and goal 2 it visits 2, then
  // 1. A start that is already solved gives no steps.
  for (size_t at = static_cast<size_t>(goal); at != 0; at = parents[at]) {
    result.steps.push_back(board.StepBetween(states[parents[at]], states[at]));
  }
  std::reverse(result.steps.begin(), result.steps.end());
  return result;
}

}  // namespace Game_UnblockSlide
