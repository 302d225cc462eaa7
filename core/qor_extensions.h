#pragma once
// List helpers shared by the games.

#include <vector>


class Qor_Extensions {
 public:
  // Consecutive chunks of chunkSize elements, in order; the last may be shorter.
  // chunkSize must be positive (a non-positive size yields one chunk of everything).
  template <class T>
  static std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
    std::vector<std::vector<T>> chunks;
    if (chunkSize <= 0) {
      if (!source.empty()) chunks.push_back(source);
      return chunks;
    }
    for (size_t i = 0; i < source.size(); ++i) {
      if (i % static_cast<size_t>(chunkSize) == 0) chunks.emplace_back();
      chunks.back().push_back(source[i]);
    }
    return chunks;
  }
};
