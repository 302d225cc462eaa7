/*
 * Turns key presses into exports: each key leads to one method, which takes its record from the
 * RemoteSettingsManager instance, converts it with WriteJsonRecord and hands it to WriteFile. The
 * success line is logged only when the file was written completely; a failure is logged with its
 * path.
 */
#include "config/print_remote_settings_json.h"

#include <fstream>

#include "config/remote_settings_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace {
bool WriteFile(const std::string& name, const Json& json) {
  // The path is joined without a separator, so the name must begin with a slash.
  std::string path = Application::persistentDataPath() + name;
  // Truncating replaces an earlier export instead of appending to it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << json.dump(2);
  // a full disk shows only when the buffer is flushed, so judge after closing
  out.close();
  // Covers a failed open as well, since the stream's fail state persists through the write and the
  // close.
  if (out.fail()) {
    Log::Error("cannot write " + path);
    return false;
  }
  return true;
}
}  // namespace

void PrintRemoteSettingsJson::OnKeyPressed(char key) {
  switch (key) {
    case 'A':
    case 'a':
      ExportGameSettings();
      break;
    case 'B':
    case 'b':
      ExportGameBlockPuzzleSettings();
      break;
    case 'C':
    case 'c':
      ExportGameBrainPhysicsSettings();
      break;
    default:
      break;
  }
}

void PrintRemoteSettingsJson::ExportGameSettings() {
  RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
  // Without a manager there is no record to export, so nothing is written or logged.
  if (!manager) return;
  if (WriteFile("/GameSettings.json", WriteJsonRecord(manager->GameSettings))) {
    Log::Info("Game Settings Exported");
  }
}

void PrintRemoteSettingsJson::ExportGameBlockPuzzleSettings() {
  RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
  if (!manager) return;
  if (WriteFile("/GameBlockPuzzleSettings.json",
                WriteJsonRecord(manager->GameBlockPuzzleSettings))) {
    Log::Info("GameBlockPuzzleSettings Exported");
  }
}

void PrintRemoteSettingsJson::ExportGameBrainPhysicsSettings() {
  RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
  if (!manager) return;
  if (WriteFile("/GameBrainPhysicsSettings.json",
                WriteJsonRecord(manager->GameBrainPhysicsSettings))) {
    Log::Info("GameBrainPhysicsSettings Exported");
  }
}
