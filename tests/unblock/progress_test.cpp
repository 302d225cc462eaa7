// Level progress: the stored "LevelData" text, stars, records, unlocking.

#include <filesystem>

#include "unblock_fixture.h"

namespace unblock_test {
namespace {

// Checks how a finished level becomes stored progress: moves and hint length give the stars,
// SaveLevelData updates the record, opens the following level and writes the "LevelData" text, and
// Load reads that text back. Finished builds the ending event by hand, so the storage tests need
// no board. The last three tests drag the key block to the exit instead and follow the result
// through the screens, including early taps and leaving midway.
OnGameEnding Finished(int level, int move, int hintCount) {
  OnGameEnding e;  // (filled from the game manager, then set here)
  e.currentLevelIndex = level;
  e.move = move;
  e.hintCount = hintCount;
  return e;
}

TEST(StarsTest, ThreeWithinThreeMovesOfTheHintTwoWithinSixElseOne) {
  struct Case {
    int move, hint, stars;
  };
  // Both sides of each limit are covered. With 8 hint steps, 11 moves (8 + 3) still give three
  // stars and 12 give two; 14 (8 + 6) still give two and 15 give one. With no hint steps the
  // limits are 3 and 6.
  const Case cases[] = {{8, 8, 3},  {11, 8, 3}, {12, 8, 2}, {14, 8, 2}, {15, 8, 1},
                        {40, 8, 1}, {3, 0, 3},  {4, 0, 2},  {7, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnBlock_LevelDataManager::GetCalculatedStars(c.move, c.hint), c.stars)
        << c.move << " moves, " << c.hint << " hint steps";
  }
}

TEST_F(UnblockTest, FreshInstallCompletingLevelZeroStoresTheDocumentedText) {
  EXPECT_FALSE(PlayerPrefs::HasKey("LevelData"));
  // Level 0 is open even with nothing stored; other levels need an entry.
  EXPECT_TRUE(progress()->IsLevelUnlocked(0));
  EXPECT_FALSE(progress()->IsLevelUnlocked(1));
  progress()->SaveLevelData(Finished(0, 14, 11));
  // 14 moves are just within 11 + 3, hence three stars. The entry for level 1 is what unlocks it;
  // its recordMove is the largest int, so a real move count will be lower.
  EXPECT_EQ(
      PlayerPrefs::GetString("LevelData"),
      R"({"0":{"totalStars":3,"recordMove":14},"1":{"totalStars":0,"recordMove":2147483647}})");
  EXPECT_TRUE(progress()->IsLevelUnlocked(1));
  EXPECT_FALSE(progress()->IsLevelUnlocked(2));
}

TEST_F(UnblockTest, ProgressSurvivesARestartOfTheProgramInTheStoreFile) {
  const std::string file = (folder / "prefs.sqlite3").string();
  // A file left by an earlier run would bring its own progress into the test.
  std::filesystem::remove(file);
  PlayerPrefs::Open(file);
  progress()->SaveLevelData(Finished(3, 4, 1));
  PlayerPrefs::Close();
  PlayerPrefs::Open(file);
  // Without this Load the checks below would read the progress still in memory and prove nothing
  // about the file.
  progress()->Load();
  EXPECT_EQ(progress()->GetLevelData(3).recordMove, 4);
  EXPECT_EQ(progress()->GetLevelData(3).totalStars, 3);
  EXPECT_TRUE(progress()->IsLevelUnlocked(4));
  PlayerPrefs::Close();
}

TEST_F(UnblockTest, AWorseReplayKeepsTheRecordAndTakesTheNewStars) {
  progress()->SaveLevelData(Finished(4, 12, 9));
  ASSERT_EQ(progress()->GetLevelData(4).totalStars, 3);
  // 20 moves are over 9 + 6, so the stars drop from three to one, while the record keeps the lower
  // count of 12. Stars follow the latest run; the record follows the best.
  progress()->SaveLevelData(Finished(4, 20, 9));
  EXPECT_EQ(progress()->GetLevelData(4).recordMove, 12);
  EXPECT_EQ(progress()->GetLevelData(4).totalStars, 1);
  progress()->SaveLevelData(Finished(4, 10, 9));
  EXPECT_EQ(progress()->GetLevelData(4).recordMove, 10);
  // Finishing level 4 three times leaves a single entry for level 5, still without a record.
  EXPECT_EQ(
      PlayerPrefs::GetString("LevelData"),
      R"({"4":{"totalStars":3,"recordMove":10},"5":{"totalStars":0,"recordMove":2147483647}})");
}

TEST_F(UnblockTest, UnlockingStopsAtTheLastLevelAndNeverReplacesARecord) {
  ASSERT_EQ(manager()->GetTotalLevels(), 6);
  progress()->SaveLevelData(Finished(5, 3, 1));  // the last level
  // Six levels end at index 5, so finishing that one must not add an entry for a level that does
  // not exist.
  EXPECT_FALSE(progress()->LevelDataGroup.count(6));
  progress()->UnlockLevel(5);  // already there: the record stays
  EXPECT_EQ(progress()->GetLevelData(5).recordMove, 3);
  progress()->UnlockLevel(2);
  EXPECT_TRUE(progress()->IsLevelUnlocked(2));
  EXPECT_EQ(progress()->GetLevelData(2).recordMove, LevelData::kNoRecord);
  // A level never unlocked reads as a fresh record that is not added.
  EXPECT_EQ(progress()->GetLevelData(1).totalStars, 0);
  EXPECT_FALSE(progress()->LevelDataGroup.count(1));
}

TEST_F(UnblockTest, UnreadableProgressStartsEmptyAndIsKeptAside) {
  std::vector<std::string> errors;
  int id = Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // The text breaks off before its braces close, as a partly written value would.
  PlayerPrefs::SetString("LevelData", "{\"0\":{\"totalStars\":3");
  progress()->Load();
  Log::RemoveListener(id);
  EXPECT_TRUE(progress()->LevelDataGroup.empty());
  EXPECT_FALSE(progress()->IsLevelUnlocked(1));
  // The text is kept unchanged under a second key, so a later save to "LevelData" does not destroy
  // it.
  EXPECT_EQ(PlayerPrefs::GetString("LevelData_unreadable"), "{\"0\":{\"totalStars\":3");
  ASSERT_EQ(errors.size(), 1u);
  // Entries that are not records are skipped, the rest kept.
  PlayerPrefs::SetString("LevelData", R"({"x":{},"2":{"totalStars":2,"recordMove":9},"3":7})");
  progress()->Load();
  // "x" is no level number and the value of "3" is no object, which leaves level 2 alone.
  EXPECT_EQ(progress()->LevelDataGroup.size(), 1u);
  EXPECT_EQ(progress()->GetLevelData(2).recordMove, 9);
}

TEST_F(UnblockTest, FinishingALevelInPlayShowsTheResultAndOpensTheNext) {
  Play(3);
  // Labels count from 1, so index 3 reads as level 4; the dash in the next label means no record
  // yet.
  EXPECT_EQ(play()->textLevel->text, "Level 4");
  EXPECT_EQ(play()->textBestMove->text, "Best: -/1");
  Drag(0, {2, 0});
  engine->StepSeconds(1.2);
  ASSERT_EQ(Seen::endings, 1);
  EXPECT_EQ(progress()->GetLevelData(3).recordMove, 2);
  EXPECT_EQ(progress()->GetLevelData(3).totalStars, 3);
  end()->buttonNextLevel->Click();
  engine->StepSeconds(0.5);
  EXPECT_EQ(manager()->CurrentLevelIndex(), 4);
  EXPECT_TRUE(manager()->IsPlaying());
  EXPECT_TRUE(manager()->boardX5->activeSelf());
  EXPECT_FALSE(IsOpen(end()));
  // Back to the home screen hides the board.
  play()->buttonBack->Click();
  engine->StepSeconds(0.5);
  EXPECT_FALSE(manager()->gamePlayComponents->activeSelf());
  EXPECT_TRUE(IsOpen(UnBlock_MenuHome::Instance()));
  EXPECT_FALSE(IsOpen(play()));
}

// Taps on Next while the screen closes start one level, never a locked one.
TEST_F(UnblockTest, RepeatedTapsOnNextOpenOnlyTheFollowingLevel) {
  Play(3);
  Drag(0, {2, 0});
  engine->StepSeconds(1.2);
  ASSERT_EQ(Seen::endings, 1);
  // Finishing level 3 opens level 4 but not level 5, so a second advance would land on a locked
  // level.
  ASSERT_FALSE(progress()->IsLevelUnlocked(5));
  end()->buttonNextLevel->Click();
  // The extra taps come while the result screen is still closing, and the last two fall in the
  // same frame.
  engine->StepFrames(8);  // 133 ms later
  end()->buttonNextLevel->Click();
  end()->buttonNextLevel->Click();
  engine->StepSeconds(0.5);
  EXPECT_EQ(manager()->CurrentLevelIndex(), 4);
  EXPECT_EQ(play()->textLevel->text, "Level 5");
}

// Leaving during the key block's exit slide ends nothing: no result over the home screen.
TEST_F(UnblockTest, LeavingDuringTheExitSlideCancelsTheEnding) {
  Play(3);
  Drag(0, {2, 0});
  // The key block is already at the exit, but the ending has not fired yet; the other tests allow
  // it 1.2 seconds.
  engine->StepSeconds(0.3);
  ASSERT_EQ(Seen::endings, 0);
  play()->buttonBack->Click();
  // Longer than an ending takes, so one still pending after leaving would show up here.
  engine->StepSeconds(1.5);
  EXPECT_EQ(Seen::endings, 0);
  EXPECT_FALSE(IsOpen(end()));
  EXPECT_TRUE(IsOpen(UnBlock_MenuHome::Instance()));
  // Progress is stored when a level ends, so a cancelled ending leaves no stars.
  EXPECT_EQ(progress()->GetLevelData(3).totalStars, 0);
}

}  // namespace
}  // namespace unblock_test
