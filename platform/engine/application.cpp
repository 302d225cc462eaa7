/*
 * Holds process-wide state behind static accessors. The path and the configuration are
 * function-local statics, built on first use, so other static initializers can already call them.
 */
#include "platform/engine/application.h"

#include <atomic>

namespace {
std::string& DataPath() {
  static std::string path = ".";
  return path;
}
nlohmann::ordered_json& ConfigDocument() {
  static nlohmann::ordered_json config = nlohmann::ordered_json::object();
  return config;
}
// Atomic, so any thread may ask to quit; the path and the configuration have no such protection.
// Quit only raises the flag, which stays up until ClearQuitRequest.
std::atomic<bool> quitRequested{false};
}  // namespace

const std::string& Application::persistentDataPath() { return DataPath(); }
void Application::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }
const nlohmann::ordered_json& Application::Config() { return ConfigDocument(); }
void Application::SetConfig(nlohmann::ordered_json config) { ConfigDocument() = std::move(config); }
void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ClearQuitRequest() { quitRequested = false; }
