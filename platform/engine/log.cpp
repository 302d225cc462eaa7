/*
 * Sends each message to stderr, an optional file and the registered listeners. One mutex guards
 * the shared state, which is built on first use, so logging works even during static
 * initialisation.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  // Copied under the lock, so a listener removed meanwhile may still receive this message.
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    const char* prefix = level == LogLevel::Error ? "E " : "I ";
    if (s.toStderr) {
      // A string_view need not end in a null character, so the length is passed explicitly.
      std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
      std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
      // Flushed per line, so the text survives a crash of the process.
      std::fflush(s.file);
    }
    for (auto& entry : s.listeners) listeners.push_back(entry.second);
  }
  // Called outside the lock so a listener may log or unsubscribe.
  for (auto& listener : listeners) listener(level, message);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  // Printed directly, because Write would lock the mutex already held here.
  if (!path.empty() && !s.file) std::fprintf(stderr, "E cannot open log file %s\n", path.c_str());
}

void Log::SetStderr(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = enabled;
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up from 1 and are not reused after removal.
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}
