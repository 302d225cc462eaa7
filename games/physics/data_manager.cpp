#include "games/physics/data_manager.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "games/physics/data_encryption.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/global_configs.h"
#include "platform/engine/log.h"
#include "platform/storage/player_prefs.h"

namespace GameBrainPhysics {

namespace {

std::string SavePath() {
  return BrainPhysics_GlobalConfigs::GameDataSavePath();
}
std::string SaveFileName() {
  return BrainPhysics_GlobalConfigs::GameDataSaveName;
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string BrainPhysics_DataManager::UnreadableCopyPath() {
  return SavePath() + SaveFileName() + ".unreadable";
}

BrainPhysics_DataManager::Catalogue BrainPhysics_DataManager::CurrentCatalogue() const {
  const BrainPhysics_GameLevelManager* levels = BrainPhysics_GameLevelManager::Instance();
  if (!levels) {
    Log::Error("BrainPhysics_DataManager: no level manager in the scene; no levels known");
    return {};
  }
  Catalogue catalogue;
  catalogue.levels = std::max(levels->TotalLevels, 0);
  catalogue.perPage = levels->LevelItemsPerPage;
  catalogue.pages = levels->TotalPages();
  return catalogue;
}

void BrainPhysics_DataManager::LoadGameData() {
  std::optional<GameData> loaded =
      BrainPhysics_DataEncryption::LoadFile<GameData>(SavePath(), SaveFileName());
  if (loaded) {
    gameData_ = std::move(*loaded);
    CheckNewLevel();
  } else {
    // A file we cannot read may still be a player's progress (from a newer writer, or damaged):
    // keep it aside rather than destroy it with the fresh record.
    std::string path = SavePath() + SaveFileName();
    if (FileExists(path)) {
      if (std::rename(path.c_str(), UnreadableCopyPath().c_str()) == 0) {
        Log::Info("Kept the unreadable progress file as " + UnreadableCopyPath());
      } else {
        Log::Error("Cannot keep the unreadable progress file: " +
                   std::string(std::strerror(errno)));
      }
    }
    InitGameData();
  }
  SaveGameData();
}

bool BrainPhysics_DataManager::SaveGameData() {
  return BrainPhysics_DataEncryption::SaveFile(SavePath(), SaveFileName(), gameData_, false);
}

void BrainPhysics_DataManager::CheckNewLevel() {
  Catalogue catalogue = CurrentCatalogue();
  auto& items = gameData_.levelItems;
  while (items.size() < static_cast<size_t>(catalogue.levels)) {
    items.push_back(GetEmptyLevelItem(static_cast<int>(items.size())));
  }
  auto& pages = gameData_.levelPages;
  while (pages.size() < static_cast<size_t>(catalogue.pages)) {
    pages.push_back(GetEmptyLevelPage(static_cast<int>(pages.size())));
  }
}

void BrainPhysics_DataManager::InitGameData() {
  Catalogue catalogue = CurrentCatalogue();
  gameData_ = GameData{};
  gameData_.levelItems = GetEmptyLevelItems(catalogue.levels);
  gameData_.levelPages = GetEmptyLevelPages(catalogue.pages);
}

LevelItem BrainPhysics_DataManager::GetEmptyLevelItem(int index) const {
  LevelItem item;
  item.Index = index;
  item.SetStars(0);
  return item;
}

std::vector<LevelItem> BrainPhysics_DataManager::GetEmptyLevelItems(int total) const {
  std::vector<LevelItem> items;
  for (int i = 0; i < total; ++i) items.push_back(GetEmptyLevelItem(i));
  return items;
}

LevelPage BrainPhysics_DataManager::GetEmptyLevelPage(int page) const {
  LevelPage levelPage;
  levelPage.IsUnlocked = false;
  levelPage.RequireStars = GetTotalStarsFromLastPages(page);
  return levelPage;
}

std::vector<LevelPage> BrainPhysics_DataManager::GetEmptyLevelPages(int total) const {
  std::vector<LevelPage> pages;
  for (int i = 0; i < total; ++i) pages.push_back(GetEmptyLevelPage(i));
  if (!pages.empty()) {
    pages[0].IsUnlocked = true;
    pages[0].RequireStars = 0;
  }
  return pages;
}

int BrainPhysics_DataManager::GetTotalStarsFromLastPages(int page) const {
  if (page <= 0) return 0;
  int perPage = CurrentCatalogue().perPage;
  // The star count is an integer product first, then widened to float as the game did;
  // 64 bits keep it from overflowing.
  auto stars = static_cast<float>(int64_t{page} * perPage * 3);
  float required = BrainPhysics_GlobalConfigs::RequireStarPercentage * stars;
  // Default rounding mode: nearest, ties to even.
  float rounded = std::nearbyint(required);
  if (rounded >= 2147483648.0f) return INT32_MAX;
  if (rounded <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(rounded);
}

void BrainPhysics_DataManager::SaveLevelStagePage(int page) {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::LEVEL_STAGE_SAVE_KEY, std::max(page, 0));
}

int BrainPhysics_DataManager::GetLevelStagePage() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::LEVEL_STAGE_SAVE_KEY, 0);
}

void BrainPhysics_DataManager::SaveReviewGameState() {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::REVIEW_STATE_SAVE_KEY, 1);
}

bool BrainPhysics_DataManager::IsGameReviewed() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::REVIEW_STATE_SAVE_KEY, 0) > 0;
}

void BrainPhysics_DataManager::SetSoundState(bool on) {
  PlayerPrefs::SetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, on ? 1 : 0);
}

bool BrainPhysics_DataManager::IsSoundOn() const {
  return PlayerPrefs::GetInt(BrainPhysics_GlobalConfigs::SOUND_STATE_SAVE_KEY, 1) == 1;
}

}  // namespace GameBrainPhysics
