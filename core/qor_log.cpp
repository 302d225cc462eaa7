/*
 * Builds a tagged line and passes it to the engine log; editor-only lines return before any text
 * is built.
 */
#include "core/qor_log.h"

#include "platform/engine/log.h"

namespace {
std::string Tagged(std::string_view tag, std::string_view message) {
  std::string line;
  // The 3 covers both brackets and the space: tag "Ads" with message "ok" needs 8 characters.
  line.reserve(tag.size() + message.size() + 3);
  line.append("[").append(tag).append("] ").append(message);
  return line;
}
}  // namespace

void QorLog::D(std::string_view tag, std::string_view message, bool isEditorOnly) {
  if (!isEditorOnly) ::Log::Info(Tagged(tag, message));
}

void QorLog::E(std::string_view tag, std::string_view message, bool isEditorOnly) {
  if (!isEditorOnly) ::Log::Error(Tagged(tag, message));
}
