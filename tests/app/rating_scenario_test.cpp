// The unblock game asks for a rating at the start of a level, in the real program: level 1
// finished again and again through Replay, with the stored count of finished levels preset.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/storage/prefs_store.h"
#include "program_run.h"
#include "support/shipped_config.h"

namespace fs = std::filesystem;

namespace {

// Level 1 solved from its start (see unblock_scenario_test.cpp): block 3 down, block 4
// down, the key into the exit; the end screen is up some 150 frames later.
void Solve(std::string& script, int at) {
  const int drags[3][4] = {{324, 561, 324, 669}, {431, 561, 431, 669}, {109, 453, 324, 453}};
  for (const auto& d : drags) {
    int midX = (d[0] + d[2]) / 2, midY = (d[1] + d[3]) / 2;
    script += std::to_string(at) + " down " + std::to_string(d[0]) + " " + std::to_string(d[1]) +
              "\n" + std::to_string(at + 2) + " move " + std::to_string(midX) + " " +
              std::to_string(midY) + "\n" + std::to_string(at + 4) + " move " +
              std::to_string(d[2]) + " " + std::to_string(d[3]) + "\n" + std::to_string(at + 6) +
              " up " + std::to_string(d[2]) + " " + std::to_string(d[3]) + "\n";
    at += 30;
  }
}

// The shipped configuration without the free-coin offer, which would cover the end screen
// now and then.
void WriteConfig(const fs::path& dir) {
  nlohmann::ordered_json config = ShippedConfig();
  config["RemoteSettingsManager"]["GameSettings"]["TimesPlayToShowBonusMoney"] = 1000;
  std::ofstream(dir / "config.json") << config.dump();
}

TEST(RatingScenario, PromptAtALevelStartAgainThreeLevelsAfterLaterNeverAfterRate) {
  // Ten finished levels over all runs start the prompts; seven are stored, so the first
  // prompt comes once three were finished here, which the scene also asks for.
  std::string script =
      "100 click 300 385\n"  // the hub's Unblock card
      "140 click 270 630\n"  // Play on the home screen
      "230 click 90 265\n";  // level 1 in the list
  Solve(script, 340);
  script += "560 click 175 580\n";  // "Later" to the one-time shop suggestion
  int at = 620;
  const int replays = 9;
  for (int i = 1; i <= replays; ++i) {
    script += std::to_string(at) + " click 172 630\n";  // Replay on the end screen
    // the prompt is up 0.25 s after the board is built
    if (i == 3) script += std::to_string(at + 120) + " click 175 605\n";  // Later
    if (i == 6) script += std::to_string(at + 120) + " click 365 605\n";  // Rate
    Solve(script, at + 160);
    at += 400;
  }
  script += std::to_string(at) + " quit\n";
  fs::path dir = ProgramRun::DirFor("rating");
  ProgramRun run("rating", script, "--config " + (dir / "config.json").string(),
                 [](const fs::path& folder) {
                   PrefsStore::Open((folder / "prefs.sqlite3").string())->SetInt("play_times", 7);
                   WriteConfig(folder);
                 });
  ASSERT_EQ(run.exitCode, 0);

  // Where the prompt came: counted in finished levels before it, from the dialog steps.
  std::vector<int> promptsAfter;
  int finished = 0;
  for (const std::string& step : run.DialogSteps()) {
    if (step == "open UnBlock_MenuEndGame") ++finished;
    if (step == "open MenuAskForRate") promptsAfter.push_back(finished);
  }
  EXPECT_EQ(finished, 1 + replays) << "a level was not finished: the script lost its way";
  // After three (Later), after six (Rate), and none after nine.
  EXPECT_EQ(promptsAfter, (std::vector<int>{3, 6}));

  auto prefs = PrefsStore::Open((run.dir / "prefs.sqlite3").string());
  EXPECT_EQ(prefs->GetInt("play_times"), 7 + 1 + replays);
  EXPECT_EQ(prefs->GetInt("is_rated"), 1);
  std::ifstream log(run.dir / "puzzle-trio.log");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // Rate opened the store page, once.
  const std::string opened = "open address market://details?id=";
  size_t first = text.find(opened);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(text.find(opened, first + 1), std::string::npos);
}

}  // namespace
