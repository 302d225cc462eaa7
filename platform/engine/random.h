#pragma once
// The one random source of the game: every draw goes through it, so a seed fixes a run.

#include <cstdint>

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive if the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  static float value();
  static uint32_t NextUInt();
};
