/*
 * Draws all its numbers from one process-wide state of four 32-bit words. InitState spreads a
 * 64-bit seed over them, NextUInt steps them, and value() and both Range overloads build on
 * NextUInt, so each shifts the sequence for the others. The state has no lock, so draws must not
 * overlap between threads.
 */
#include "platform/engine/random.h"

namespace {
// xoshiro128** seeded through splitmix64: small, fast, and the same sequence everywhere.
struct State {
  uint32_t s[4];
};

State& Rng() {
  static State state = [] {
    State st{};
    return st;
  }();
  return state;
}

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

bool seeded = false;
}  // namespace

void Random::InitState(uint64_t seed) {
  State& st = Rng();
  uint64_t x = seed;
  uint64_t a = SplitMix(x), b = SplitMix(x);
  st.s[0] = static_cast<uint32_t>(a);
  st.s[1] = static_cast<uint32_t>(a >> 32);
  st.s[2] = static_cast<uint32_t>(b);
  st.s[3] = static_cast<uint32_t>(b >> 32);
  seeded = true;
}

uint32_t Random::NextUInt() {
  // Without a seed the state would be all zeros, which the steps below map to zeros for ever.
  if (!seeded) InitState(0);
  uint32_t* s = Rng().s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t r;
  // With span 10, limit is 4294967290, a multiple of 10, so the few draws above it are thrown
  // away.
  do {
    r = NextUInt();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

// The top 24 bits fit a float exactly; the largest, 16777215, gives 1.
float Random::value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}
