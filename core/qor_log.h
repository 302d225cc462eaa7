#pragma once
// Tagged log lines of the shared services: "[" + tag + "] " + message. Lines flagged
// editor-only are dropped (there is no editor in a shipped game).

#include <string>
#include <string_view>

class QorLog {
 public:
  static void D(std::string_view tag, std::string_view message, bool isEditorOnly = false);
  static void E(std::string_view tag, std::string_view message, bool isEditorOnly = false);
};

// Debug lines that the game drops on purpose; callers keep them for development builds.
class Qor_DebugHelper {
 public:
  static void Log(std::string_view) {}
  static void LogWarning(std::string_view) {}
  template <class... Args>
  static void LogError(std::string_view, Args&&...) {}
  template <class... Args>
  static void LogFormat(std::string_view, Args&&...) {}
};
