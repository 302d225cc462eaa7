#pragma once
// Process-wide application facts: the private data folder, the application configuration,
// and the request to quit.

#include <string>

#include <nlohmann/json.hpp>

class Application {
 public:
  // The private data folder, without a trailing slash. Created by the program at start.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // The application configuration document (an empty object until one is loaded).
  static const nlohmann::ordered_json& Config();
  static void SetConfig(nlohmann::ordered_json config);

  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuitRequest();
};
