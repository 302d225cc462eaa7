// gamedata read FILE: prints the physics progress file as JSON.
// gamedata write FILE: writes the progress file from the JSON on standard input.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "games/physics/data_encryption.h"
#include "games/physics/game_data.h"
#include "tools/cli/command.h"
#include "tools/cli/gamedata_json.h"

using GameBrainPhysics::BrainPhysics_DataEncryption;
using GameBrainPhysics::GameData;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "gamedata: %s\n", message.c_str());
  return 1;
}

// Decodes in two steps, file to graph and graph to record, which share one error text. The second
// step is skipped when the first gives nothing, so the message comes from the step that failed.
int Read(const std::string& file) {
  std::string error;
  std::optional<NrbfValue> graph = BrainPhysics_DataEncryption::ReadGraph(file, &error);
  std::optional<GameData> data;
  if (graph) data = GameData::FromNrbf(*graph, &error);
  if (!data) return Fail(file + ": " + error);
  std::printf("%s\n", GameDataToJson(*data).dump().c_str());
  return 0;
}

// Parses and checks the whole input before the file is touched, so a bad document leaves the
// existing progress file as it was.
int Write(const std::string& file) {
  std::string text{std::istreambuf_iterator<char>(std::cin), {}};
  // With exceptions turned off, a syntax error comes back as a discarded value, tested on the next
  // line.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) return Fail("standard input is not valid JSON");
  GameData data;
  std::string error;
  if (!GameDataFromJson(json, &data, &error)) return Fail(error);
  if (!BrainPhysics_DataEncryption::WriteGraph(file, data.ToNrbf(), false, &error)) {
    return Fail(file + ": " + error);
  }
  return 0;
}

}  // namespace

// Both forms take exactly one file; anything else returns 2 for bad usage, while failures inside
// Read and Write return 1.
int RunGameDataCommand(const std::vector<std::string>& args) {
  if (args.size() != 2) return 2;
  if (args[0] == "read") return Read(args[1]);
  if (args[0] == "write") return Write(args[1]);
  return 2;
}
