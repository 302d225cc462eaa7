#pragma once
// Uniform picks from the optional lists of the settings records.

#include <optional>
#include <vector>

#include "platform/engine/random.h"

// An element drawn with Random::Range over [0, count), or `fallback` when there is none.
inline int RandomChoiceOr(const std::optional<std::vector<int>>& choices, int fallback) {
  if (!choices || choices->empty()) return fallback;
  return (*choices)[static_cast<size_t>(Random::Range(0, static_cast<int>(choices->size())))];
}
