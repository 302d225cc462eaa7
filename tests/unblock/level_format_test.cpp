// Reading level lines and the catalogue.

#include "games/unblock/blockout.h"
#include "games/unblock/level_entity.h"
#include "unblock_fixture.h"

namespace unblock_test {
namespace {

// Feeds hand-written level text to LevelEntity and the game manager and checks what becomes of it:
// hint text turns into steps, block sizes into kinds, catalogue text into lines. The tests that
// need their own levels write a catalogue, load it and then play by index, in that order. They
// show that a line which cannot be built is met when its level starts, and that the game keeps
// running without a board.
std::vector<Hint> HintsOf(const std::string& text) {
  return LevelEntity::Parse(nlohmann::json{{"c", text}}).hints;
}

TEST(LevelFormatTest, HintTextsParseStepByStepOrNotAtAll) {
  // The semicolon after the last step adds no empty step.
  const std::vector<Hint> one = HintsOf("0,4,2;");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].blockIndex, 0);
  EXPECT_EQ(one[0].gridPosition, (Vec2{4, 2}));
  // Four parts, one of them empty, give three steps: an empty part is skipped, while the malformed
  // part in the next check voids the whole text.
  EXPECT_EQ(HintsOf("1,2,3;3,4,0;;0,4,2").size(), 3u);
  EXPECT_TRUE(HintsOf("1,2,3;0,x,2").empty());  // not even the first step
  EXPECT_TRUE(HintsOf("1,2").empty());
  EXPECT_TRUE(HintsOf("").empty());
  EXPECT_EQ(HintsOf(" 1, 2 ,3,9").size(), 1u);  // blanks around numbers, extra parts ignored
}

TEST(LevelFormatTest, BlockKindsFollowSizeAndPlace) {
  nlohmann::json level = nlohmann::json::parse(
      R"({"w":6,"h":6,"b":[{"x":0,"y":3,"w":2,"h":1},{"x":2,"y":0,"w":2,"h":1},)"
      R"({"x":4,"y":0,"w":1,"h":3},{"x":0,"y":5,"w":3,"h":1},{"x":5,"y":3,"w":1,"h":2},)"
      R"({"x":3,"y":2,"w":2,"h":2},{"y":1,"w":"2","h":1}],"e":{"x":6,"y":3},"c":""})");
  LevelEntity entity = LevelEntity::Parse(level);
  ASSERT_EQ(entity.pieces.size(), 7u);
  std::vector<int> kinds;
  for (size_t i = 0; i < entity.pieces.size(); ++i) {
    kinds.push_back(
        LevelEntity::KindOf(static_cast<int>(i), entity.pieces[i]._w, entity.pieces[i]._h));
  }
  // A 2x1 is kind 1 at index 0 and kind 2 elsewhere; 1x2 is 3, 3x1 is 4 and 1x3 is 5. Sizes
  // outside these, here the 2x2 and the last piece with its width read as 0, also come out as 2.
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 5, 4, 3, 2, 2}));
  EXPECT_TRUE(LevelEntity::IsVertical(5));
  EXPECT_FALSE(LevelEntity::IsVertical(4));
  // Missing or non-numeric members read as 0.
  EXPECT_EQ(entity.pieces[6]._x, 0);
  // The width is the text "2", not a number, so it is not converted.
  EXPECT_EQ(entity.pieces[6]._w, 0);
  EXPECT_EQ(entity.pieces[6]._y, 1);
  // A board without a 2x1 first block has no key block.
  EXPECT_NE(LevelEntity::KindOf(0, 1, 2), 1);
}

TEST(LevelFormatTest, TheCatalogueSplitsAtEveryLineFeed) {
  EXPECT_EQ(UnBlock_GameManager::SplitCatalogue("a\nb\nc").size(), 3u);
  EXPECT_EQ(UnBlock_GameManager::SplitCatalogue("a\nb\n").size(), 3u);  // a trailing one counts
}

TEST_F(UnblockTest, LevelIndicesAreClampedAndTheBoardReadsTheExit) {
  EXPECT_EQ(manager()->GetTotalLevels(), 6);
  // Index -5 is clamped to 0 and 99 to 5, the last of the six levels.
  EXPECT_EQ(manager()->GetLevelJsonData(-5)["c"], "3,5,0;1,3,0;0,4,3");
  EXPECT_EQ(manager()->GetLevelJsonData(99)["w"], 4);  // the last level
  Play(1);
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->exitPos, (Vec3{6, 3, 0}));
  EXPECT_EQ(data->blockSizex, 6);
  // The key block leaves from column 4 of row 3: one cell short of that ends nothing.
  Drag(0, {1, 0});
  // The exit is at column 6 and the key block is 2 wide, so it must reach column 6 - 2 = 4. The
  // wait is longer than the 1.2 seconds other tests give an ending, so a wrong one would show.
  engine->StepSeconds(1.5);
  EXPECT_EQ(Seen::endings, 0);
  Drag(0, {1, 0});
  engine->StepSeconds(1.5);
  EXPECT_EQ(Seen::endings, 1);
}

TEST_F(UnblockTest, AMalformedHintStillPlaysWithNoHintSteps) {
  WriteCatalogue({R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2},"c":"0,q,2"})",
                  "not json"});
  manager()->LoadCatalogue();
  Play(0);
  // One bad number voids the hint text, so the star limit below is counted from 0 steps.
  EXPECT_EQ(manager()->HintCount(), 0);
  Drag(0, {2, 0});
  engine->StepSeconds(1.2);
  ASSERT_EQ(Seen::endings, 1);
  EXPECT_EQ(progress()->GetLevelData(0).totalStars, 3);  // 2 moves <= 0 + 3
  // A line that is not JSON leaves that level unbuilt and the game running.
  Play(1);
  EXPECT_TRUE(manager()->IsPlaying());
}

TEST_F(UnblockTest, UnplayableLevelLinesAreRefusedWithALineNamingTheLevel) {
  struct Case {
    const char* line;
    const char* fault;
  };
  // A case's place in the array is its level index. The block at x 2147483647 would overflow a
  // plain x + w, yet must still be found outside. The 1x3 at 1,1 covers rows 1 to 3 and meets the
  // key block in cell 1,2. Blocks and levels count from 0 but hint steps from 1: with a single
  // block, a second step naming block 1 reads "hint step 2 naming no block (1)".
  const Case cases[] = {
      {R"({"w":200000,"h":200000,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2}})",
       "has a board of 200000x200000"},
      {R"({"w":2,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":2,"y":2}})", "has a board of 2x4"},
      {R"({"w":4,"h":11,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2}})",
       "has a board of 4x11"},
      {R"({"w":4,"h":4,"b":[],"e":{"x":4,"y":2}})", "has no key block"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":0,"w":1,"h":2}],"e":{"x":4,"y":2}})", "has no key block"},
      {R"({"w":4,"h":4,"b":[{"x":3,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2}})",
       "has block 0 outside the board"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1},{"x":2147483647,"y":0,"w":3,"h":1}]})",
       "has block 1 outside the board"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1},{"x":1,"y":-1,"w":1,"h":2}]})",
       "has block 1 outside the board"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1},{"x":1,"y":1,"w":1,"h":3}]})",
       "has block 1 on block 0"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1}],"e":{"x":4,"y":2},"c":"0,2,2;1,0,0"})",
       "has hint step 2 naming no block (1)"},
      {R"({"w":4,"h":4,"b":[{"x":0,"y":2,"w":2,"h":1}],"c":"-1,2,2"})",
       "has hint step 1 naming no block (-1)"},
  };
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  // Eleven refused lines come first, so this one is level 11, the index played after the loop.
  lines.push_back(Levels()[3]);  // a good level still plays after them
  WriteCatalogue(lines);
  manager()->LoadCatalogue();
  std::vector<std::string> errors;
  const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
    // Lines of other levels are ignored, so they cannot disturb the count of exactly one error for
    // each refused level.
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].line);
    // Emptied for each level, so the single error found below belongs to this one.
    errors.clear();
    Play(static_cast<int>(i));
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = "blockout: level " + std::to_string(i) + " " + cases[i].fault;
    EXPECT_TRUE(errors[0].starts_with(expected)) << errors[0];
    EXPECT_NE(errors[0].find("; it is not built"), std::string::npos) << errors[0];
    // A refused level leaves no blocks in the grid, not even those listed before the faulty one.
    EXPECT_EQ(manager()->BlockOut->gridContainer->transform().childCount(), 0);
    EXPECT_TRUE(manager()->IsPlaying());
  }
  errors.clear();
  Play(static_cast<int>(std::size(cases)));
  EXPECT_TRUE(errors.empty());
  // Finishing the good level shows that the refusals before it left nothing behind that hinders
  // play.
  Drag(0, {2, 0});
  engine->StepSeconds(1.2);
  EXPECT_EQ(Seen::endings, 1);
  Log::RemoveListener(listener);
}

}  // namespace
}  // namespace unblock_test
