/*
 * Keeps the recorded sound events in one process-wide list, which Add trims so that it stays
 * within kCapacity.
 */
#include "platform/audio/audio_log.h"

namespace {
std::vector<AudioLogEntry>& TheEntries() {
  static std::vector<AudioLogEntry> entries;
  return entries;
}
}  // namespace

const std::vector<AudioLogEntry>& AudioLog::Entries() {
  return TheEntries();
}

// Returns copies, which stay valid after later adds or a clear, unlike the reference from Entries.
std::vector<AudioLogEntry> AudioLog::Of(AudioLogKind kind, std::string_view clip) {
  std::vector<AudioLogEntry> found;
  for (const AudioLogEntry& e : TheEntries()) {
    if (e.kind == kind && (clip.empty() || e.clip == clip)) found.push_back(e);
  }
  return found;
}

void AudioLog::Clear() {
  TheEntries().clear();
}

void AudioLog::Add(AudioLogEntry entry) {
  // At 4096 entries the oldest 2048 go, so 2049 remain after the new one is added.
  auto& entries = TheEntries();
  // A long headless run keeps the recent past; drop the oldest half at once to keep adds cheap.
  if (entries.size() >= kCapacity) entries.erase(entries.begin(), entries.begin() + kCapacity / 2);
  entries.push_back(std::move(entry));
}

const char* ToString(AudioLogKind kind) {
  switch (kind) {
    case AudioLogKind::Play:
      return "play";
    case AudioLogKind::Stop:
      return "stop";
    case AudioLogKind::OneShot:
      return "one-shot";
  }
  return "?";
}
