/*
 * Keeps the list of registered hit testers and picks the front-most of the objects they report
 * under a point.
 */
#include "platform/input/world_pointer_targets.h"

#include <algorithm>

namespace {
std::vector<IWorldPointerHitTester*>& Testers() {
  static std::vector<IWorldPointerHitTester*> testers;
  return testers;
}
}  // namespace

void WorldPointerTargets::Add(IWorldPointerHitTester* tester) {
  auto& t = Testers();
  if (tester && std::find(t.begin(), t.end(), tester) == t.end()) t.push_back(tester);
}

void WorldPointerTargets::Remove(IWorldPointerHitTester* tester) {
  std::erase(Testers(), tester);
}

GameObject* WorldPointerTargets::FrontMost(Vec2 world) {
  std::vector<WorldPointerHit> hits;
  // Walks a copy, so a tester that adds or removes testers meanwhile does not break the loop.
  for (IWorldPointerHitTester* tester : std::vector(Testers())) tester->CollectHits(world, hits);
  const WorldPointerHit* best = nullptr;
  for (const WorldPointerHit& h : hits) {
    if (!h.object) continue;
    // With order and z (1, 0), (1, -2) and (0, -5), the second wins; <= lets a later hit win a
    // full tie.
    if (!best || h.sortingOrder > best->sortingOrder ||
        (h.sortingOrder == best->sortingOrder && h.z <= best->z)) {
      best = &h;
    }
  }
  return best ? best->object : nullptr;
}
