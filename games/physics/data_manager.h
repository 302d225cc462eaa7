#pragma once
// Owns the physics game's progress record: loads it when the game screen starts, tops it up
// to the current catalogue, saves it on request. Also the physics game's settings keys for the
// last stage page, the review state and the sound switch.

#include <string>
#include <vector>

#include "core/singleton.h"
#include "games/physics/game_data.h"
#include "games/physics/level_item.h"
#include "games/physics/level_page.h"

namespace GameBrainPhysics {

// Scene-scoped: lives with the physics game's screen and loads the record when created.
class BrainPhysics_DataManager : public SingletonMono<BrainPhysics_DataManager> {
 public:
  GameData& GetGameData() { return gameData_; }
  const GameData& GetGameData() const { return gameData_; }
  void SetGameData(GameData data) { gameData_ = std::move(data); }

  // Tries this often to open a progress file that is there but will not open.
  static constexpr int kOpenAttempts = 3;
  // Between the progress file's name and the time stamp of a copy kept aside.
  static constexpr const char* kUnreadableTag = ".unreadable-";

  // Reads the progress file, tops it up or builds a fresh record, and writes it back. A file
  // that cannot be decoded is kept aside first; one that cannot be opened (or kept aside) is
  // left alone, and the session plays on a fresh record that is never saved over it.
  void LoadGameData();
  // Writes the record to the progress file; false (logged) when that failed or the file is
  // left alone this session. Waits for the save loading started, so the later record wins.
  bool SaveGameData();
  // Waits for the save that loading starts beside the frames (its syncs cost the screen's
  // first frame milliseconds on a first start) and logs its failure. Every later save, load
  // and the manager's end wait for it too.
  static void FinishSaving();
  // Appends items and pages that the catalogue has and the record lacks; removes nothing.
  void CheckNewLevel();
  // Replaces the record with one for the whole catalogue, only page 0 unlocked.
  void InitGameData();

  LevelItem GetEmptyLevelItem(int index) const;
  std::vector<LevelItem> GetEmptyLevelItems(int total) const;
  LevelPage GetEmptyLevelPage(int page) const;
  std::vector<LevelPage> GetEmptyLevelPages(int total) const;
  // Stars that open `page`: 70 % of all the stars of the pages before it, rounded to nearest
  // with ties to even, the product taken in 32-bit float.
  int GetTotalStarsFromLastPages(int page) const;

  // The stage page shown last on the level selection screen; a negative page is stored as 0.
  void SaveLevelStagePage(int page);
  int GetLevelStagePage() const;
  // Remembers that the player accepted the rating prompt.
  void SaveReviewGameState();
  bool IsGameReviewed() const;
  void SetSoundState(bool on);
  bool IsSoundOn() const;

  // The copies of unreadable progress files kept aside, sorted by name.
  static std::vector<std::string> UnreadableCopies();

 protected:
  void Awake() override { LoadGameData(); }
  void OnDestroy() override { FinishSaving(); }

 private:
  struct Catalogue {
    int levels = 0;
    int perPage = 12;
    int pages = 0;
  };
  // The level manager's settings; none in the scene reads as an empty catalogue.
  Catalogue CurrentCatalogue() const;

  void HoldProgressFile();
  // The save right after loading, made beside the frames.
  void SaveAfterLoading();

  GameData gameData_;
  bool progressFileHeld_ = false;
};

}  // namespace GameBrainPhysics
