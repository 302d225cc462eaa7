#pragma once
// The names of the analytics events a run of the program left in its data folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline std::vector<std::string> SentEvents(const std::filesystem::path& dataDir) {
  std::vector<std::string> names;
  std::ifstream in(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    names.push_back(nlohmann::json::parse(line)["name"].get<std::string>());
  }
  return names;
}
