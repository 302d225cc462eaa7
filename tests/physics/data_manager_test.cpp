/*
 * Drives the player's progress record through scene starts on a real folder: loading it, topping
 * it up to the level catalogue, saving it, and setting aside what cannot be decoded. A typical
 * test prepares the file, calls StartScene, and compares the record in memory with the one OnDisk
 * reads back. The save that a start triggers runs beside the frames, so the disk is looked at only
 * after FinishSaving, SaveGameData or the engine's end has waited for it. For a second start, a
 * test replaces the engine, which drops the old managers while the folder stays. Failures are read
 * from the collected log lines.
 */
#include "games/physics/data_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "games/physics/data_encryption.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/global_configs.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/storage/nrbf_writer.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {
namespace {

namespace fs = std::filesystem;

// Reads the raw bytes, undecoded, for exact comparison. A file that does not open gives an empty
// string, the same as an empty file.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content without any encoding, which lets a test plant a damaged file. The
// stream is a temporary, so the file is closed when the statement ends.
void WriteText(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    // The listener captures this fixture; its id is kept so that TearDown can remove it.
    listener =
        Log::AddListener([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep runs side by side apart; a folder left by an earlier
    // process with the same id is removed first.
    folder = fs::path(PT_BINARY_DIR) / "physics_data" /
             (std::string(test->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Has to be set before a scene starts, since the data manager looks for its file there.
    Application::SetPersistentDataPath(folder.string());
    PlayerPrefs::DeleteAll();
    engine = std::make_unique<Engine>();
  }
  void TearDown() override {
    // The engine goes first: its end waits for a save still running, which writes into the folder
    // and may log. Only then can the listener and the folder go.
    engine.reset();
    Log::RemoveListener(listener);
    Log::SetStderr(true);
    fs::remove_all(folder);
  }

  fs::path File() const { return folder / BrainPhysics_GlobalConfigs::GameDataSaveName; }

  // The physics scene as it starts: the level manager's settings, then the data manager;
  // with `saved`, the save it starts beside the frames is waited for.
  BrainPhysics_DataManager* StartScene(int totalLevels, int perPage = 12, bool saved = true) {
    auto* levels = GameObject::Create("levels")->AddComponent<BrainPhysics_GameLevelManager>();
    levels->TotalLevels = totalLevels;
    levels->LevelItemsPerPage = perPage;
    // Adding the component already loads the record and sizes it by the counts set above; counts
    // set later would miss it.
    auto* manager = GameObject::Create("data")->AddComponent<BrainPhysics_DataManager>();
    if (saved) BrainPhysics_DataManager::FinishSaving();
    return manager;
  }

  // Stores a record through the game's own file format. The ASSERT leaves just this helper when it
  // fails, and the calling test goes on.
  static void Save(const GameData& data, const fs::path& file) {
    ASSERT_TRUE(BrainPhysics_DataEncryption::SaveFile(file.parent_path().string() + "/",
                                                      file.filename().string(), data, false));
  }

  // Stars repeat 0, 1, 2, 3 by index, so item 3 has 3 and item 4 has 0 again. The requirement of
  // 99 is one the page rule gives in none of these tests, so a page kept from the file can be told
  // from one added at the start.
  static GameData Record(int items, int pages) {
    GameData data;
    for (int i = 0; i < items; ++i) data.levelItems.push_back({i, i % 4});
    for (int p = 0; p < pages; ++p) data.levelPages.push_back({true, 99});
    return data;
  }

  // Decodes the file anew at each call, independent of the record the manager holds; empty when no
  // record can be read.
  std::optional<GameData> OnDisk() const {
    return BrainPhysics_DataEncryption::LoadFile<GameData>(
        folder.string() + "/", BrainPhysics_GlobalConfigs::GameDataSaveName);
  }

  // Compares the beginning only, as the rest of a line may name a path or a cause that differs
  // between runs.
  bool Logged(const std::string& prefix) const {
    for (const std::string& line : logged) {
      if (line.starts_with(prefix)) return true;
    }
    return false;
  }

  std::unique_ptr<Engine> engine;
  fs::path folder;
  int listener = 0;
  // Lines since SetUp or since a test last cleared them.
  std::vector<std::string> logged;
};

// The requirements hold one entry for each page, so their number is also the expected page count.
// The sizes are asserted first, so that the loops cannot index past the end. Page 0 alone starts
// unlocked.
void ExpectFresh(const GameData& data, int levels, const std::vector<int>& requirements) {
  ASSERT_EQ(data.levelItems.size(), static_cast<size_t>(levels));
  for (int i = 0; i < levels; ++i) {
    EXPECT_EQ(data.levelItems[i].Index, i);
    EXPECT_EQ(data.levelItems[i].Stars(), 0);
  }
  ASSERT_EQ(data.levelPages.size(), requirements.size());
  for (size_t p = 0; p < requirements.size(); ++p) {
    EXPECT_EQ(data.levelPages[p].IsUnlocked, p == 0) << "page " << p;
    EXPECT_EQ(data.levelPages[p].RequireStars, requirements[p]) << "page " << p;
  }
}

// 30 levels at 12 a page make 3 pages. A page holds 36 stars, so page 1 asks for 0.7 * 36 = 25.2,
// rounded to 25, and page 2 for 0.7 * 72 = 50.4, rounded to 50.
TEST_F(DataManagerTest, FirstStartBuildsAFreshRecordAndWritesIt) {
  BrainPhysics_DataManager* manager = StartScene(30);
  EXPECT_EQ(BrainPhysics_DataManager::Instance(), manager);
  ExpectFresh(manager->GetGameData(), 30, {0, 25, 50});
  EXPECT_TRUE(Logged("No progress file yet: "));
  std::optional<GameData> disk = OnDisk();
  ASSERT_TRUE(disk);
  ExpectFresh(*disk, 30, {0, 25, 50});
  // A missing file is a first start and not a damaged one, so nothing is set aside.
  EXPECT_TRUE(BrainPhysics_DataManager::UnreadableCopies().empty());
}

// The save loading starts runs beside the frames: a save asked for meanwhile lands after it,
// and so does the end of the screen; a failure of its own is logged when it is waited for.
TEST_F(DataManagerTest, TheSaveAfterLoadingIsOvertakenByNothing) {
  // Without the wait, the start's own save may still be running when the record changes below.
  BrainPhysics_DataManager* manager = StartScene(12, 12, false);
  manager->GetGameData().levelItems[2].SetStars(2);
  EXPECT_TRUE(manager->SaveGameData());
  ASSERT_TRUE(OnDisk());
  // The start's save holds 0 stars for this item; reading 2 shows that it did not land last.
  EXPECT_EQ(OnDisk()->levelItems[2].stars, 2);

  engine.reset();
  engine = std::make_unique<Engine>();
  // With the old file gone, the 14 levels found below can come only from the next start.
  fs::remove(File());
  StartScene(14, 12, false);
  engine.reset();  // the screen's end waits for its save
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->levelItems.size(), 14u);

  engine = std::make_unique<Engine>();
  fs::remove(File());
  fs::create_directory(File().string() + ".tmp");  // the new file cannot be written
  logged.clear();
  StartScene(12, 12, false);
  BrainPhysics_DataManager::FinishSaving();
  EXPECT_TRUE(Logged("Error when write to binary file: "));
  EXPECT_FALSE(fs::exists(File()));
}

// The stars of earlier pages are 3 * page size * page number. At 12 a page, page 3 needs 0.7 * 108
// = 75.6, so 76, and page 8 needs 0.7 * 288 = 201.6, so 202.
TEST_F(DataManagerTest, PageRequirementIsSeventyPercentOfEarlierStarsRoundedHalfToEven) {
  // No levels are needed: the rule uses the page size and not the level count.
  BrainPhysics_DataManager* manager = StartScene(0);
  const int expected[] = {0, 25, 50, 76, 101, 126, 151, 176, 202, 227, 252};
  for (int p = 0; p <= 10; ++p) EXPECT_EQ(manager->GetTotalStarsFromLastPages(p), expected[p]);
  // The size is read at each call, so it can change without a new start; two pages of 5 hold 30
  // stars and give 21.
  BrainPhysics_GameLevelManager::Instance()->LevelItemsPerPage = 5;
  EXPECT_EQ(manager->GetTotalStarsFromLastPages(2), 21);
  // 0.7f * 15 and 0.7f * 75 come out as exactly 10.5 and 52.5 in float: ties go to even.
  BrainPhysics_GameLevelManager::Instance()->LevelItemsPerPage = 1;
  // Rounding halves upwards would give 11 here and 53 below.
  EXPECT_EQ(manager->GetTotalStarsFromLastPages(5), 10);
  EXPECT_EQ(manager->GetTotalStarsFromLastPages(25), 52);  // 52.5 -> 52
}

// The file has 12 levels and 1 page, the catalogue 29 levels. Items 12 to 28 are appended, and
// since 29 levels need 3 pages, pages 1 and 2 are added locked, with requirements from the rule.
TEST_F(DataManagerTest, GrownCatalogueAppendsItemsAndPagesAndKeepsProgress) {
  GameData stored = Record(12, 1);
  stored.levelItems[3].stars = 3;
  Save(stored, File());

  BrainPhysics_DataManager* manager = StartScene(29);
  const GameData& data = manager->GetGameData();
  ASSERT_EQ(data.levelItems.size(), 29u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(data.levelItems[i].stars, i % 4);
  for (int i = 12; i < 29; ++i) {
    EXPECT_EQ(data.levelItems[i].Index, i);
    EXPECT_EQ(data.levelItems[i].stars, 0);
  }
  ASSERT_EQ(data.levelPages.size(), 3u);
  EXPECT_TRUE(data.levelPages[0].IsUnlocked);  // stored values stay as they were
  EXPECT_EQ(data.levelPages[0].RequireStars, 99);
  EXPECT_FALSE(data.levelPages[1].IsUnlocked);
  EXPECT_EQ(data.levelPages[1].RequireStars, 25);
  EXPECT_FALSE(data.levelPages[2].IsUnlocked);
  EXPECT_EQ(data.levelPages[2].RequireStars, 50);
  ASSERT_TRUE(OnDisk());
  EXPECT_EQ(OnDisk()->levelItems.size(), 29u);
}

TEST_F(DataManagerTest, AStartThatChangesNothingLeavesTheFileInPlaceAChangeReplacesIt) {
  Save(Record(12, 1), File());
  // A save writes a new file and puts it in the old one's place, so the inode number shows whether
  // one took place even if the bytes would be equal.
  const auto inode = [this] {
    struct stat info {};
    EXPECT_EQ(::stat(File().c_str(), &info), 0);
    return info.st_ino;
  };
  const auto before = inode();
  // 12 levels and 1 page match the stored record, so there is nothing to top up.
  StartScene(12);
  EXPECT_EQ(inode(), before) << "the same bytes were written again";
  engine.reset();
  engine = std::make_unique<Engine>();
  StartScene(13);  // a level more: the record is topped up and saved
  EXPECT_NE(inode(), before);
  EXPECT_EQ(OnDisk()->levelItems.size(), 13u);
}

// Five levels would fill a single page, yet all 30 items and 3 pages stay, and with them the
// player's stars.
TEST_F(DataManagerTest, ShrunkCatalogueRemovesNothing) {
  Save(Record(30, 3), File());
  BrainPhysics_DataManager* manager = StartScene(5);
  EXPECT_EQ(manager->GetGameData().levelItems.size(), 30u);
  EXPECT_EQ(manager->GetGameData().levelPages.size(), 3u);
  EXPECT_EQ(OnDisk()->levelItems.size(), 30u);
}

TEST_F(DataManagerTest, EachUnreadableFileIsKeptAsideUnderItsOwnNameAndReplacedByAFreshRecord) {
  // Valid bytes to cut in half for the truncated case.
  std::vector<uint8_t> valid;
  std::string error;
  ASSERT_TRUE(NrbfWriter::Write(Record(20, 2).ToNrbf(), &valid, &error));
  std::string validText(valid.begin(), valid.end());

  // Another graph: a valid stream whose root is no GameData.
  GameData other = Record(1, 0);
  NrbfValue graph = other.ToNrbf();
  // The object refers to its class by pointer, so both are copied before the name changes and the
  // first graph stays as it was. The new root differs from a real record in its class name alone.
  auto renamed = std::make_shared<NrbfClass>(*graph.Object()->type);
  renamed->name = "Settings";
  auto root = std::make_shared<NrbfObject>(*graph.Object());
  root->type = renamed;
  std::vector<uint8_t> otherBytes;
  ASSERT_TRUE(NrbfWriter::Write(root, &otherBytes, &error));

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"other_graph", std::string(otherBytes.begin(), otherBytes.end())},
      {"truncated", validText.substr(0, validText.size() / 2)},
      {"empty", ""},
      {"text", "{\"levelItems\":[]}"},
  };
  // One after another, within the same second: every copy stays.
  std::vector<std::string> kept;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites the fresh record that the previous round saved.
    WriteText(File(), c.bytes);
    logged.clear();
    BrainPhysics_DataManager* manager = StartScene(14);
    ExpectFresh(manager->GetGameData(), 14, {0, 25});
    EXPECT_TRUE(Logged("Error when read from binary file: "));
    EXPECT_TRUE(Logged("Kept the unreadable progress file as "));
    ASSERT_TRUE(OnDisk());
    ExpectFresh(*OnDisk(), 14, {0, 25});
    kept.push_back(c.bytes);
    std::vector<std::string> onDisk;
    // Compares contents, since the copies' names are not known here. Both lists are sorted because
    // the order of the copies is not part of the rule; the empty file counts as a copy too.
    for (const std::string& copy : BrainPhysics_DataManager::UnreadableCopies())
      onDisk.push_back(ReadText(copy));
    std::vector<std::string> expected = kept;
    std::sort(onDisk.begin(), onDisk.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(onDisk, expected);
    engine.reset();  // a new scene for the next file
    engine = std::make_unique<Engine>();
  }
}

// The player's file must outlive a start at which it will not open (here: no read permission,
// as the player could meet it; root reads it anyway, so that start runs as "nobody"): it
// stays in place, nothing is kept aside or saved over it, and a later start reads it.
TEST_F(DataManagerTest, FileThatWillNotOpenIsLeftAloneAndReadAtTheNextStart) {
  Save(Record(12, 1), File());
  const std::string before = ReadText(File());
  // The child may run as another user, so the folder is opened to everyone; that leaves the file's
  // own permissions as the one obstacle.
  fs::permissions(folder, fs::perms::all);
  fs::permissions(File(), fs::perms::none);
  // The block runs in a child process, so its change of user does not reach this test. The group
  // is changed before the user, because afterwards the right to do so is gone. Exit code 3 means
  // the switch failed, 1 that a check did.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        BrainPhysics_DataManager* manager = StartScene(12);
        bool fresh = manager->GetGameData().levelItems.size() == 12 &&
                     manager->GetGameData().levelItems[3].stars == 0;
        bool refused = !manager->SaveGameData();
        _exit(fresh && refused && Logged("Cannot open the progress file ") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadText(File()), before);
  EXPECT_TRUE(BrainPhysics_DataManager::UnreadableCopies().empty());

  BrainPhysics_DataManager* manager = StartScene(12);
  // Three stars come from the stored record; the fresh one in the child had 0 here.
  EXPECT_EQ(manager->GetGameData().levelItems[3].stars, 3);
  EXPECT_TRUE(manager->SaveGameData());
}

// An undecodable file in a folder this process cannot write: it cannot go aside, so it stays
// where it is and nothing replaces it.
TEST_F(DataManagerTest, UndecodableFileThatCannotGoAsideStaysInPlace) {
  WriteText(File(), "damaged");
  const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  // The file stays readable, so it opens and fails at decoding, unlike in the test above, where
  // opening fails.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Moving a file aside needs write permission on its folder, which is withheld here while reading
  // and entering remain possible.
  fs::permissions(folder, rx);
  // With the damaged file still in place, SaveGameData has to refuse, or the fresh record would
  // overwrite it.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        BrainPhysics_DataManager* manager = StartScene(12);
        bool fresh = manager->GetGameData().levelItems.size() == 12;
        bool refused = !manager->SaveGameData();
        _exit(fresh && refused && Logged("Cannot keep the unreadable progress file ") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  // Write permission comes back so that TearDown can remove the folder.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(ReadText(File()), "damaged");
  EXPECT_TRUE(BrainPhysics_DataManager::UnreadableCopies().empty());
}

// With no level count to go by, the record stays empty and the cause is logged.
TEST_F(DataManagerTest, WithoutALevelManagerNoLevelsAreKnown) {
  auto* manager = GameObject::Create("data")->AddComponent<BrainPhysics_DataManager>();
  EXPECT_TRUE(manager->GetGameData().levelItems.empty());
  EXPECT_TRUE(manager->GetGameData().levelPages.empty());
  EXPECT_TRUE(Logged("BrainPhysics_DataManager: no level manager"));
}

// Loading keeps out-of-range stars as they are, while SetStars limits them to 0 to 3: 5 becomes 3
// and -1 becomes 0.
TEST_F(DataManagerTest, StoredStarsReadAsStoredOnlyAssignmentsClamp) {
  GameData stored = Record(3, 1);
  stored.levelItems[0].stars = 7;
  stored.levelItems[1].stars = -2;
  Save(stored, File());
  BrainPhysics_DataManager* manager = StartScene(3);
  GameData& data = manager->GetGameData();
  EXPECT_EQ(data.levelItems[0].Stars(), 7);
  EXPECT_EQ(data.levelItems[1].Stars(), -2);
  // The total uses the stored values too; the last 2 is the third item's, from Record's pattern.
  EXPECT_EQ(data.TotalStars(), 7 - 2 + 2);
  data.levelItems[0].SetStars(5);
  data.levelItems[1].SetStars(-1);
  EXPECT_EQ(data.levelItems[0].Stars(), 3);
  EXPECT_EQ(data.levelItems[1].Stars(), 0);
  EXPECT_TRUE(manager->SaveGameData());
  EXPECT_EQ(OnDisk()->levelItems[0].stars, 3);
}

// A save first writes a file ending in ".tmp" beside the real one, so a failure there leaves the
// old progress untouched.
TEST_F(DataManagerTest, FailedSaveIsReportedAndLeavesTheOldFile) {
  BrainPhysics_DataManager* manager = StartScene(12);
  std::string before = ReadText(File());
  manager->GetGameData().levelItems[0].SetStars(3);
  // The temporary file's place is taken by a folder, so the new file cannot be written.
  fs::create_directory(File().string() + ".tmp");
  logged.clear();
  EXPECT_FALSE(manager->SaveGameData());
  EXPECT_TRUE(Logged("Error when write to binary file: "));
  EXPECT_EQ(ReadText(File()), before);
  fs::remove(File().string() + ".tmp");
  // The record in memory kept the 3 stars through the failed attempt, so saving again is enough.
  EXPECT_TRUE(manager->SaveGameData());
  EXPECT_EQ(OnDisk()->levelItems[0].stars, 3);
  EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

// A negative page is stored as 0, and with no stored setting the sound counts as on.
TEST_F(DataManagerTest, SettingsKeys) {
  BrainPhysics_DataManager* manager = StartScene(0);
  EXPECT_EQ(manager->GetLevelStagePage(), 0);
  manager->SaveLevelStagePage(4);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_STAGE_SAVE_KEY", -1), 4);
  manager->SaveLevelStagePage(-2);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVEL_STAGE_SAVE_KEY", -1), 0);

  EXPECT_FALSE(manager->IsGameReviewed());
  manager->SaveReviewGameState();
  EXPECT_EQ(PlayerPrefs::GetInt("REVIEW_STATE_SAVE_KEY"), 1);
  EXPECT_TRUE(manager->IsGameReviewed());

  EXPECT_TRUE(manager->IsSoundOn());
  manager->SetSoundState(false);
  EXPECT_EQ(PlayerPrefs::GetInt("IS_SOUND_ON", -1), 0);
  EXPECT_FALSE(manager->IsSoundOn());
  manager->SetSoundState(true);
  EXPECT_EQ(PlayerPrefs::GetInt("IS_SOUND_ON", -1), 1);
}

// A part-filled page counts as a whole one: 25 levels at 12 a page make 3. A page size of 0 or a
// negative level count gives 0 pages, so the division by zero never happens.
TEST(LevelManager, TotalPagesIsTheCeilingOfLevelsOverPageSize) {
  struct Case {
    int levels, perPage, pages;
  } cases[] = {{30, 12, 3}, {24, 12, 2}, {25, 12, 3}, {1, 12, 1},
               {0, 12, 0},  {30, 0, 0},  {-5, 12, 0}};
  for (const Case& c : cases) {
    // Needs neither an engine nor a game object, as the page count comes from the two fields set
    // here.
    BrainPhysics_GameLevelManager manager;
    manager.TotalLevels = c.levels;
    manager.LevelItemsPerPage = c.perPage;
    EXPECT_EQ(manager.TotalPages(), c.pages) << c.levels << "/" << c.perPage;
  }
}

}  // namespace
}  // namespace GameBrainPhysics
