/*
 * Collects one reset per created plain singleton and runs them in creation order.
 */
#include "core/singleton.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void singleton_detail::RegisterReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void ResetPlainSingletons() {
  // Moved out first, so a reset that registers another cannot disturb the loop.
  auto resets = std::move(Resets());
  Resets().clear();
  for (auto& reset : resets) reset();
}
