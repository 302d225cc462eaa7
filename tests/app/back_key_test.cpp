// The back key through the real program: every screen of the hub and the unblock game goes
// where a player expects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

using Steps = std::vector<std::string>;

TEST(BackKey, GoesBackOnEveryUnblockScreenAndAsksBeforeQuitting) {
  // Pixels of the 540x960 view: the hub's Unblock card, Play on the home screen, level 1 in
  // the list, OK on the quit question.
  ProgramRun run("back-key",
                 "100 click 300 385\n"  // the unblock home
                 "140 key escape\n"     // -> the hub
                 "180 click 300 385\n"
                 "220 click 270 630\n"  // the level list
                 "270 key escape\n"     // -> the unblock home
                 "310 click 270 630\n"
                 "360 click 90 265\n"   // level 1
                 "430 key escape\n"     // -> the unblock home
                 "470 key escape\n"     // -> the hub
                 "510 key escape\n"     // the quit question
                 "550 key escape\n"     // closes it
                 "590 key escape\n"     // asks again
                 "630 click 365 575\n"  // OK: the program ends
                 "680 click 300 385\n"  // never happens
                 "720 quit\n");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(
      run.DialogSteps(),
      (Steps{"open UnBlock_MenuHome", "close UnBlock_MenuHome", "open UnBlock_MenuHome",
             "open UnBlock_MenuChooseLevel", "close UnBlock_MenuHome", "open UnBlock_MenuHome",
             "close UnBlock_MenuChooseLevel", "open UnBlock_MenuChooseLevel",
             "close UnBlock_MenuHome", "open UnBlock_MenuGamePlaying",
             "close UnBlock_MenuChooseLevel", "open UnBlock_MenuHome",
             "close UnBlock_MenuGamePlaying", "close UnBlock_MenuHome", "open PopupCommon",
             "close PopupCommon", "open PopupCommon", "close PopupCommon"}));
}

}  // namespace
