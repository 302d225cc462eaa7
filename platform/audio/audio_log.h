#pragma once
// What the silent recording backend would have played, in order, for headless runs and tests:
// every start (silent clips too) and every stop that silenced something.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class AudioLogKind { Play, Stop, OneShot };

struct AudioLogEntry {
  int frame = 0;
  std::string object;  // the name of the source's object
  std::string clip;
  AudioLogKind kind = AudioLogKind::Play;
  float volume = 1;  // as it would have sounded: 0 when muted
};

class AudioLog {
 public:
  // Oldest first; past kCapacity entries the oldest are dropped.
  static const std::vector<AudioLogEntry>& Entries();
  // The entries of one kind, or of one clip too when `clip` is given.
  static std::vector<AudioLogEntry> Of(AudioLogKind kind, std::string_view clip = {});
  static void Clear();

  static void Add(AudioLogEntry entry);
  static constexpr size_t kCapacity = 4096;
};

const char* ToString(AudioLogKind kind);
