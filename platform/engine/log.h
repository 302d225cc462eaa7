#pragma once
// The engine's log: information and error lines to stderr and, once a data folder is known,
// to its log file. Thread-safe.

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Error };

class Log {
 public:
  static void Info(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Appends every later line to this file too; an empty path stops the file copy.
  static void SetFile(const std::string& path);
  // Lines still go to stderr unless silenced (tests keep their output readable).
  static void SetStderr(bool enabled);

  using Listener = std::function<void(LogLevel, std::string_view)>;
  // Listeners see every line; used by tests to read what was logged. Returns an id to remove.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};
