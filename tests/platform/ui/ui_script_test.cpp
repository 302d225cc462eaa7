// Input scripts: parse errors name their line; replay drives the pointer and keys by frame.

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/input/input_script.h"
#include "platform/ui/button.h"
#include "ui_fixture.h"

TEST(InputScriptTest, MalformedLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 click 10", "s line 1: click needs x and y"},
      {"# intro\n\n2 jump 1 1", "s line 3: unknown command: jump"},
      {"x down 1 1", "s line 1: not a frame number: x"},
      {"-1 down 1 1", "s line 1: not a frame number: -1"},
      {"2147483647 click 1 1",
       "s line 1: frame 2147483647 is beyond the last one a script may name (10000000)"},
      {"1 quit\n10000001 key a",
       "s line 2: frame 10000001 is beyond the last one a script may name (10000000)"},
      {"99999999999 quit", "s line 1: not a frame number: 99999999999"},
      {"4 down 1 y", "s line 1: bad y: y"},
      {"4 down -3 1", "s line 1: bad x: -3"},
      {"4 down 2.2e36 1", "s line 1: bad x: 2.2e36"},  // found by fuzzing: scaled to infinity
      {"4 move 1 nan", "s line 1: bad y: nan"},
      {"4 key", "s line 1: key needs one key name"},
      {"4 key hyper", "s line 1: unknown key: hyper"},
      {"4 quit now", "s line 1: quit takes nothing after it"},
      {"5 focus", "s line 1: focus needs out or in"},
      {"5 focus away", "s line 1: focus needs out or in"},
      {"7", "s line 1: missing command"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse(c.text, "s", error)) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(script.events().empty());
  }
  std::string error;
  InputScript missing;
  EXPECT_FALSE(missing.Load("/nonexistent/script.txt", error));
  EXPECT_EQ(error, "cannot read script /nonexistent/script.txt (No such file or directory)");
  // A folder exists but is no script, so it gets its own message instead of the system's error
  // text.
  EXPECT_FALSE(missing.Load("/", error));
  EXPECT_EQ(error, "cannot read script / (is a folder)");
}

TEST(InputScriptTest, CoordinatesArePixelsOfTheReferenceViewOrFractions) {
  InputScript script;
  std::string error;
  // The input also mixes in a carriage return, a trailing comment and a key line out of frame
  // order.
  ASSERT_TRUE(script.Parse("5 down 270 240\r\n6 move 0.25 1.0 # drag\n3 key escape\n", "s", error))
      << error;
  const auto& e = script.events();
  // One key line makes two events, a press on frame 3 and a release on frame 4, so three lines
  // give four events.
  ASSERT_EQ(e.size(), 4u);  // key press and release, sorted before the pointer
  EXPECT_EQ(e[0].frame, 3);
  EXPECT_EQ(e[1].kind, InputScript::Event::Kind::KeyUp);
  EXPECT_EQ(e[1].frame, 4);
  // a 1080x1920 view: pixels scale, fractions take the view; y counts from the top
  EXPECT_EQ(InputScript::ToScreen(e[2], 1080, 1920), Vec2(540, 1440));
  // 0.25 of 1080 is 270, and 1.0 from the top is the bottom edge, 0. The pixel pair above is
  // doubled to 540 and 480, and 1920 - 480 gives 1440.
  EXPECT_EQ(InputScript::ToScreen(e[3], 1080, 1920), Vec2(270, 0));
}

TEST_F(UiTest, ScriptReplayClicksAButtonPressesBackAndQuits) {
  Button* button = UiStyle::AddButton(MakeCanvas(), "OK", {400, 200});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("2 click 270 480\n4 key back\n6 click 0.5 0.1\n8 quit\n", "s", error));
  // The callback borrows the script, which must therefore outlive the steps below. It feeds the
  // events by the current frame number.
  backend->SetInputSource([&] { script.Feed(Time::frameCount(), 540, 960); });
  bool sawBack = false;
  // The quit request is global; one left set would end the loop before its first step.
  Application::ClearQuitRequest();
  // The limit of 20 ends the loop even if the quit never arrives.
  for (int i = 0; i < 20 && !Application::IsQuitRequested(); ++i) {
    engine->Step();
    // The key is down for one frame only, so the sighting has to be remembered. The script's
    // "back" arrives as Escape.
    sawBack = sawBack || Input::GetKeyDown(KeyCode::Escape);
  }
  // 0.1 from the top is 96 pixels down, while the button reaches only 50 pixels either side of the
  // centre at 480.
  EXPECT_EQ(clicks, 1);  // the second click is far above the button
  EXPECT_TRUE(sawBack);
  // The quit is seen after the very step whose frame it names, with no frame more.
  EXPECT_EQ(Time::frameCount(), 8);
  EXPECT_TRUE(script.finished());
  Application::ClearQuitRequest();
}
