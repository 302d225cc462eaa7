// The application pause through the real program: the headless script takes the window's
// focus away and gives it back; the sound and the ironSource SDK hear it once per change.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

TEST(ApplicationPause, FocusLostAndRegainedPausesAndResumesTheSoundAndTheAdSdkOnce) {
  ProgramRun run("pause",
                 "30 focus out\n"
                 "40 focus out\n"  // no change: nothing new
                 "60 focus in\n"
                 "90 quit\n");
  ASSERT_EQ(run.exitCode, 0);
  std::vector<std::string> lines;
  std::ifstream in(run.dir / "puzzle-trio.log");
  for (std::string line; std::getline(in, line);) {
    if (line.find("paused") != std::string::npos || line.find("resumed") != std::string::npos)
      lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "I application paused", "I sound: paused", "I ironSource: application paused",
                       "I application resumed", "I sound: resumed",
                       "I ironSource: application resumed"}));
}

}  // namespace
