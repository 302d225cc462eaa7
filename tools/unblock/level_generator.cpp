// unblock-levelgen: makes the unblock level catalogue.
//
//   unblock-levelgen pool SIZE SEED ROUNDS OUT     candidate levels of one board size
//   unblock-levelgen select COUNT OUT POOL...      the catalogue, in rising difficulty
//
// `pool` hill-climbs on layouts: each layout's whole state graph is explored, and the state
// farthest from any solved state (breadth-first from all solved states at once) is the
// candidate; mutations of it that are at least as hard are kept. Every candidate is written
// as "SIZE MOVES EFFORT LINE", MOVES being the shortest solution and EFFORT the states the
// solver takes off its queue to find it. Both commands are deterministic: the same arguments
// write the same bytes. tools/unblock/README.md has the command lines of the shipped file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/unblock/solver.h"
#include "tools/unblock/solver_board.h"

using namespace Game_UnblockSlide;

namespace {

// The tool keeps its own generator: the game's Random is one shared stream, and runs of this
// tool must not depend on anything else drawing from it.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
  }

 private:
  uint64_t state_;
};

struct SizeSettings {
  int minBlocks;
  int maxBlocks;
  int keyRow;
};

SizeSettings SettingsFor(int size) {
  if (size == 4) return {3, 7, 2};
  if (size == 5) return {5, 11, 2};
  return {8, 15, 3};
}

bool Overlaps(const SolverPuzzle& p, const SolverBlock& b, int skip) {
  for (int i = 0; i < static_cast<int>(p.blocks.size()); ++i) {
    if (i == skip) continue;
    const SolverBlock& o = p.blocks[i];
    if (b.x < o.x + o.w && o.x < b.x + b.w && b.y < o.y + o.h && o.y < b.y + b.h) return true;
  }
  return false;
}

// A random non-key block on a free spot; horizontal blocks stay off the key row, where they
// would either be useless or block the exit for good.
bool RandomBlock(const SolverPuzzle& p, Rng& rng, int skip, SolverBlock* out) {
  static const SolverBlock kShapes[] = {{0, 0, 2, 1}, {0, 0, 1, 2}, {0, 0, 3, 1}, {0, 0, 1, 3}};
  static const int kWeights[] = {3, 4, 1, 2};
  for (int attempt = 0; attempt < 40; ++attempt) {
    int roll = rng.Range(0, 10), shape = 0;
    while (roll >= kWeights[shape]) roll -= kWeights[shape++];
    SolverBlock b = kShapes[shape];
    if (b.w > p.width || b.h > p.height) continue;
    b.x = rng.Range(0, p.width - b.w + 1);
    b.y = rng.Range(0, p.height - b.h + 1);
    if (b.h == 1 && b.y == p.exitY) continue;
    if (!Overlaps(p, b, skip)) {
      *out = b;
      return true;
    }
  }
  return false;
}

SolverPuzzle RandomLayout(int size, Rng& rng) {
  const SizeSettings s = SettingsFor(size);
  SolverPuzzle p;
  p.width = p.height = size;
  p.exitX = size;
  p.exitY = s.keyRow;
  p.blocks.push_back(SolverBlock{rng.Range(0, size - 2), s.keyRow, 2, 1});
  const int wanted = rng.Range(s.minBlocks, s.maxBlocks + 1);
  for (int tries = 0; static_cast<int>(p.blocks.size()) < wanted && tries < 200; ++tries) {
    SolverBlock b;
    if (RandomBlock(p, rng, -1, &b)) p.blocks.push_back(b);
  }
  return p;
}

SolverPuzzle Mutate(const SolverPuzzle& from, Rng& rng) {
  const SizeSettings s = SettingsFor(from.width);
  SolverPuzzle p = from;
  const int count = static_cast<int>(p.blocks.size());
  int op = rng.Range(0, 3);
  if (op == 0 && count - 1 <= s.minBlocks) op = 1;
  if (op == 1 && count >= s.maxBlocks) op = 2;
  if (op == 2 && count < 2) op = 1;
  if (op == 0) {
    p.blocks.erase(p.blocks.begin() + rng.Range(1, count));
  } else if (op == 1) {
    SolverBlock b;
    if (RandomBlock(p, rng, -1, &b)) p.blocks.push_back(b);
  } else {
    const int i = rng.Range(1, count);
    SolverBlock b;
    if (RandomBlock(p, rng, i, &b)) p.blocks[i] = b;
  }
  return p;
}

struct Candidate {
  bool ok = false;
  SolverPuzzle puzzle;
  int moves = 0;
};

// The hardest position of the layout's state graph, or ok = false when no state of it is
// solved or the graph is larger than `cap`.
Candidate Hardest(const SolverPuzzle& layout, size_t cap) {
  Candidate out;
  SolverBoard board(layout);
  if (!board.valid() || !board.hasReachableExit()) return out;
  SolverStateTable table;
  table.Clear();
  std::vector<uint64_t> states{board.initial()};
  std::vector<uint32_t> goals;
  bool inserted = false;
  table.FindOrInsert(board.initial(), 0, &inserted);
  for (size_t head = 0; head < states.size(); ++head) {
    if (states.size() > cap) return out;
    if (board.IsSolved(states[head])) goals.push_back(static_cast<uint32_t>(head));
    board.ForEachMove(states[head], [&](uint64_t next, int, int) {
      table.FindOrInsert(next, static_cast<uint32_t>(states.size()), &inserted);
      if (inserted) states.push_back(next);
    });
  }
  if (goals.empty()) return out;
  std::vector<int> distance(states.size(), -1);
  std::vector<uint32_t> queue = goals;
  for (uint32_t g : goals) distance[g] = 0;
  uint32_t far = goals[0];
  for (size_t head = 0; head < queue.size(); ++head) {
    const uint32_t at = queue[head];
    if (distance[at] > distance[far]) far = at;
    board.ForEachMove(states[at], [&](uint64_t next, int, int) {
      const uint32_t index = table.FindOrInsert(next, 0, &inserted);
      if (distance[index] < 0) {
        distance[index] = distance[at] + 1;
        queue.push_back(index);
      }
    });
  }
  out.ok = true;
  out.puzzle = board.PuzzleAt(states[far]);
  out.moves = distance[far];
  return out;
}

// Same position whatever the order of the non-key blocks.
std::string PositionKey(const SolverPuzzle& p) {
  std::vector<std::tuple<int, int, int, int>> rest;
  for (size_t i = 1; i < p.blocks.size(); ++i) {
    rest.emplace_back(p.blocks[i].x, p.blocks[i].y, p.blocks[i].w, p.blocks[i].h);
  }
  std::sort(rest.begin(), rest.end());
  std::ostringstream key;
  key << p.width << 'x' << p.height << ':' << p.blocks[0].x << ',' << p.blocks[0].y;
  for (auto& [x, y, w, h] : rest) key << ';' << x << ',' << y << ',' << w << ',' << h;
  return key.str();
}

// Blocks in reading order (top row first, then left to right) after the key block, so the
// lines of similar levels look alike.
SolverPuzzle Ordered(SolverPuzzle p) {
  std::sort(p.blocks.begin() + 1, p.blocks.end(), [](const SolverBlock& a, const SolverBlock& b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
  });
  return p;
}

int RunPool(int size, uint64_t seed, int rounds, const std::string& outPath) {
  if (size < 4 || size > 6 || rounds < 1) return 2;
  Rng rng(seed);
  std::set<std::string> seen;
  std::ofstream out(outPath, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "unblock-levelgen: cannot write %s\n", outPath.c_str());
    return 1;
  }
  const size_t cap = size == 6 ? 60000 : 200000;
  int written = 0;
  auto record = [&](const Candidate& c) {
    if (!c.ok || c.moves < 2) return;
    SolverPuzzle p = Ordered(c.puzzle);
    if (!seen.insert(PositionKey(p)).second) return;
    SolverResult r = SolveShortest(p);
    if (!r.solved) return;
    out << size << ' ' << r.steps.size() << ' ' << r.expanded << ' ' << FormatLevelLine(p, r.steps)
        << '\n';
    ++written;
  };
  for (int round = 0; round < rounds; ++round) {
    Candidate current = Hardest(RandomLayout(size, rng), cap);
    if (!current.ok) continue;
    record(current);
    int stale = 0;
    while (stale < 60) {
      Candidate next = Hardest(Mutate(current.puzzle, rng), cap);
      if (!next.ok) {
        ++stale;
        continue;
      }
      record(next);
      if (next.moves > current.moves) {
        stale = 0;
      } else {
        ++stale;
      }
      if (next.moves >= current.moves) current = next;
    }
  }
  std::fprintf(stderr, "size %d seed %llu: %d candidates\n", size,
               static_cast<unsigned long long>(seed), written);
  return 0;
}

struct PoolEntry {
  int size = 0;
  int moves = 0;
  uint64_t effort = 0;
  std::string line;
  std::string key;
};

// The levels of one board size in rising difficulty. Every optimal move count of the band
// gets about the same number of levels (fewer where the pool has fewer), so the move count
// climbs steadily; at each level the pick is the entry whose search effort is nearest to a
// curve rising geometrically through the band, never below 4/5 of the level before nor above
// 5/4 of it unless the curve is higher (a move count with no such entry left is passed over).
std::vector<const PoolEntry*> SelectBand(std::map<int, std::vector<const PoolEntry*>>& byMoves,
                                         int quota, uint64_t previousEffort) {
  std::vector<const PoolEntry*> picked;
  if (byMoves.empty() || quota <= 0) return picked;
  // At most a third of a move count's entries, so the picks can stay near the curve.
  auto Cap = [](const std::vector<const PoolEntry*>& list) {
    return static_cast<int>((list.size() + 2) / 3);
  };
  auto median = [&](const std::vector<const PoolEntry*>& list) {
    return static_cast<double>(list[list.size() / 2]->effort);
  };
  // The curve ends at the median effort of the band's hardest twentieth by move count: the
  // hardest positions are often tight ones with few states, so their effort is no higher.
  std::vector<uint64_t> upper;
  {
    size_t all = 0;
    for (auto& [moves, list] : byMoves) all += list.size();
    size_t seen = 0;
    for (auto it = byMoves.rbegin(); it != byMoves.rend() && seen * 20 < all; ++it) {
      for (const PoolEntry* e : it->second) upper.push_back(e->effort);
      seen += it->second.size();
    }
    std::sort(upper.begin(), upper.end());
  }
  const double top = std::max<double>(1, upper[upper.size() / 2]);
  const double lo = std::log(std::max(1.0, std::min(top, median(byMoves.begin()->second))));
  const double hi = std::log(top);
  for (int wanted = quota; static_cast<int>(picked.size()) < quota; wanted += quota / 20 + 1) {
    // Water-filling for `wanted` levels, then the surplus off the fullest move counts.
    int perValue = 0, total = 0;
    while (total < wanted) {
      ++perValue;
      int next = 0;
      for (auto& [moves, list] : byMoves) next += std::min(perValue, Cap(list));
      if (next == total) break;
      total = next;
    }
    if (total < wanted && wanted > quota) return {};  // the pool cannot give more
    std::vector<std::pair<int, int>> plan;
    for (auto& [moves, list] : byMoves) plan.emplace_back(moves, std::min(perValue, Cap(list)));
    for (int over = total - wanted, round = 0; over > 0; ++round) {
      for (auto& [moves, levels] : plan) {
        if (over > 0 && levels == perValue - round) {
          --levels;
          --over;
        }
      }
    }
    picked.clear();
    uint64_t last = previousEffort;
    int index = 0;
    const int planned = std::min(total, wanted);
    for (auto& [moves, levels] : plan) {
      const std::vector<const PoolEntry*>& list = byMoves[moves];
      std::vector<bool> used(list.size(), false);
      for (int k = 0; k < levels; ++k, ++index) {
        const double t = planned > 1 ? static_cast<double>(index) / (planned - 1) : 1;
        const double target = lo + (hi - lo) * t;
        int pick = -1;
        double best = 0;
        for (size_t i = 0; i < list.size(); ++i) {
          if (used[i] || list[i]->effort * 5 < last * 4) continue;
          // Nor a jump far above both the level before and the curve.
          if (last && list[i]->effort * 4 > std::max<double>(last * 5, std::exp(target) * 4)) {
            continue;
          }
          const double d = std::abs(std::log(std::max<double>(1, list[i]->effort)) - target);
          if (pick < 0 || d < best) {
            pick = static_cast<int>(i);
            best = d;
          }
        }
        if (pick < 0) break;
        used[pick] = true;
        picked.push_back(list[pick]);
        last = list[pick]->effort;
      }
    }
    if (total < wanted && static_cast<int>(picked.size()) < quota) return {};
  }
  // Too many: drop evenly spaced levels from the middle, keeping the first and the last.
  while (static_cast<int>(picked.size()) > quota) {
    const size_t surplus = picked.size() - quota;
    const size_t stride = picked.size() / (surplus + 1);
    std::vector<const PoolEntry*> kept;
    size_t dropped = 0;
    for (size_t i = 0; i < picked.size(); ++i) {
      if (dropped < surplus && i > 0 && i + 1 < picked.size() && i % stride == 0) {
        ++dropped;
        continue;
      }
      kept.push_back(picked[i]);
    }
    picked = std::move(kept);
  }
  return picked;
}

// Picks `count` levels: 4x4 boards, then 5x5, then 6x6, each band in rising difficulty.
int RunSelect(int count, const std::string& outPath, const std::vector<std::string>& pools) {
  std::vector<PoolEntry> all;
  std::set<std::string> keys;
  for (const std::string& path : pools) {
    std::ifstream in(path);
    if (!in) {
      std::fprintf(stderr, "unblock-levelgen: cannot read %s\n", path.c_str());
      return 1;
    }
    std::string text;
    while (std::getline(in, text)) {
      std::istringstream fields(text);
      PoolEntry e;
      fields >> e.size >> e.moves >> e.effort;
      std::getline(fields, e.line);
      if (!e.line.empty() && e.line[0] == ' ') e.line.erase(0, 1);
      SolverPuzzle p;
      if (!ParseLevelLine(e.line, &p, nullptr, nullptr)) continue;
      e.key = PositionKey(p);
      if (keys.insert(e.key).second) all.push_back(std::move(e));
    }
  }
  struct Band {
    int size;
    int firstMoves;
    int lastMoves;  // 0: as far as the pool goes
    int share;      // per thousand of the catalogue; the last band takes the rest
  };
  const Band bands[] = {{4, 3, 7, 45}, {5, 7, 16, 245}, {6, 16, 0, 0}};
  std::vector<const PoolEntry*> chosen;
  int remaining = count;
  for (const Band& band : bands) {
    const int quota = band.share ? count * band.share / 1000 : remaining;
    remaining -= quota;
    std::map<int, std::vector<const PoolEntry*>> byMoves;
    for (const PoolEntry& e : all) {
      if (e.size != band.size || e.moves < band.firstMoves) continue;
      if (band.lastMoves && e.moves > band.lastMoves) continue;
      byMoves[e.moves].push_back(&e);
    }
    for (auto& [moves, list] : byMoves) {
      std::sort(list.begin(), list.end(), [](const PoolEntry* x, const PoolEntry* y) {
        return x->effort != y->effort ? x->effort < y->effort : x->line < y->line;
      });
    }
    std::vector<const PoolEntry*> picked = SelectBand(byMoves, quota, 0);
    if (static_cast<int>(picked.size()) < quota) {
      std::fprintf(stderr, "unblock-levelgen: the pool has too few %dx%d levels for %d\n",
                   band.size, band.size, quota);
      return 1;
    }
    chosen.insert(chosen.end(), picked.begin(), picked.end());
  }
  std::ofstream out(outPath, std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "unblock-levelgen: cannot write %s\n", outPath.c_str());
    return 1;
  }
  int effortDrops = 0, moveDrops = 0;
  for (size_t i = 0; i < chosen.size(); ++i) {
    if (i) out << '\n';
    out << chosen[i]->line;
    if (i && chosen[i]->effort * 4 < chosen[i - 1]->effort * 3) ++effortDrops;
    if (i && chosen[i]->moves < chosen[i - 1]->moves) ++moveDrops;
  }
  std::fprintf(stderr, "%zu levels, moves %d..%d; %d move drops, %d effort drops over 1/4\n",
               chosen.size(), chosen.front()->moves, chosen.back()->moves, moveDrops, effortDrops);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: unblock-levelgen pool SIZE SEED ROUNDS OUT | select COUNT OUT POOL...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "pool") {
    return RunPool(std::atoi(args[1].c_str()), std::strtoull(args[2].c_str(), nullptr, 10),
                   std::atoi(args[3].c_str()), args[4]);
  }
  if (args.size() >= 4 && args[0] == "select") {
    return RunSelect(std::atoi(args[1].c_str()), args[2],
                     std::vector<std::string>(args.begin() + 3, args.end()));
  }
  return Usage();
}
