/*
 * Checks the preference catalogue, the two managers built on it and the PlayerPrefs facade below
 * them. With no file open the facade works on a memory store, which Close discards, so each test
 * begins as a fresh install. Values are often written through a manager and read back through
 * PlayerPrefs, or the reverse, which pins the stored form as well as the round trip.
 */
#include "core/player_pref_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/module_player_pref_manager.h"
#include "core/pref_keys.h"
#include "core/qor_utilities.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/prefs_store.h"

namespace {

class PlayerPrefManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Close();
    // The managers are plain singletons that outlive a test, so they are dropped along with the
    // store.
    ResetPlainSingletons();
  }
  void TearDown() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefManagerTest, FreshStoreReadsEveryCatalogueKeyAsItsDefault) {
  std::set<std::string_view> keys;
  for (const PrefKeys::Entry& entry : PrefKeys::kCatalogue) {
    EXPECT_TRUE(keys.insert(entry.key).second) << "key listed twice: " << entry.key;
    // Checked before the reads, so the values below can only come from the defaults passed in.
    EXPECT_FALSE(PlayerPrefs::HasKey(entry.key)) << entry.key;
    switch (entry.kind) {
      case PrefKeys::Kind::Int:
        EXPECT_EQ(PlayerPrefs::GetInt(entry.key, entry.intDefault), entry.intDefault);
        break;
      case PrefKeys::Kind::Float:
        EXPECT_EQ(PlayerPrefs::GetFloat(entry.key, entry.floatDefault), entry.floatDefault);
        break;
      case PrefKeys::Kind::Text:
        EXPECT_EQ(PlayerPrefs::GetString(entry.key, entry.textDefault), entry.textDefault);
        break;
    }
  }
  // Adding or removing a catalogue key means changing this count; together with the duplicate
  // check it makes such a change deliberate.
  EXPECT_EQ(keys.size(), 36u);
  // What a fresh install must see: sound on, first run, no coins, no progress, no cache.
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsSoundEnableKey, PrefKeys::kIsSoundEnableKeyDefault),
            1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kSoundKey, PrefKeys::kSoundKeyDefault), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsSoundOn, PrefKeys::kIsSoundOnDefault), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kIsFirstTimePlay, PrefKeys::kIsFirstTimePlayDefault), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kMoneyKey, PrefKeys::kMoneyKeyDefault), 0);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kLevelData, PrefKeys::kLevelDataDefault), "");
  EXPECT_EQ(PlayerPrefs::GetFloat(PrefKeys::kKeySaveLastScroll), 0.f);
  EXPECT_FALSE(PlayerPrefManager::Instance()->IsShopGuided());
  EXPECT_EQ(ModulePlayerPrefManager::Instance()->GetRemoteConfigData(), "");
  EXPECT_EQ(ModulePlayerPrefManager::Instance()->GetRemoteConfigLastTime(), 0);
}

TEST_F(PlayerPrefManagerTest, FlagIsTrueOnlyAboveZero) {
  PlayerPrefManager* prefs = PlayerPrefManager::Instance();
  // Any stored integer can be read as a flag: 2 counts as true, while -1 and a missing key count
  // as false. SetBool itself writes just 1 or 0.
  PlayerPrefs::SetInt("flag", 2);
  EXPECT_TRUE(prefs->GetBool("flag"));
  PlayerPrefs::SetInt("flag", -1);
  EXPECT_FALSE(prefs->GetBool("flag"));
  EXPECT_FALSE(prefs->GetBool("never_written"));
  prefs->SetBool("flag", true);
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
  prefs->SetBool("flag", false);
  // With 5 as the default, a result of 0 shows that false is stored as a value and not by deleting
  // the key.
  EXPECT_EQ(PlayerPrefs::GetInt("flag", 5), 0);
}

TEST_F(PlayerPrefManagerTest, ShopGuideFlagIsStoredAsInt) {
  PlayerPrefManager::Instance()->SetShopGuidedStatus(true);
  EXPECT_EQ(PlayerPrefs::GetInt("is_shop_guided"), 1);
  EXPECT_TRUE(PlayerPrefManager::Instance()->IsShopGuided());
}

TEST_F(PlayerPrefManagerTest, RemoteConfigCacheKeepsTextAndTimeStamp) {
  ModulePlayerPrefManager* cache = ModulePlayerPrefManager::Instance();
  // The key text is part of the stored data, odd spelling included. Changing it would leave an
  // existing cache unread under the old name.
  EXPECT_EQ(cache->remote_cofig_key, "remote_cofig_key");
  EXPECT_EQ(cache->remote_config_last_time_key, "remote_config_last_time");
  cache->SaveRemoteConfigData("U2FsdGVk+/==");
  EXPECT_EQ(PlayerPrefs::GetString("remote_cofig_key"), "U2FsdGVk+/==");
  EXPECT_EQ(cache->GetRemoteConfigData(), "U2FsdGVk+/==");

  // The clock may tick between the calls, so the saved stamp is checked against a range and not
  // against one exact value.
  const int before = QorUtilities::Instance()->GetCurrentTimeStamp();
  cache->SaveRemoteConfigLastTime();
  const int after = QorUtilities::Instance()->GetCurrentTimeStamp();
  const int saved = PlayerPrefs::GetInt("remote_config_last_time");
  EXPECT_GE(saved, before);
  EXPECT_LE(saved, after);
  EXPECT_EQ(cache->GetRemoteConfigLastTime(), saved);
}

TEST_F(PlayerPrefManagerTest, FacadeUsesTheOpenedFileAndMemoryOtherwise) {
  std::string dir = (std::filesystem::temp_directory_path() / "prefs_facade_XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs the string's writable buffer.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::string path = dir + "/prefs.sqlite3";

  PlayerPrefs::SetInt("k", 1);  // memory store, not the file
  PlayerPrefs::Open(path);
  EXPECT_EQ(PlayerPrefs::Store().Path(), path);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefManager::Instance()->SetBool("k", true);
  PlayerPrefs::Close();
  EXPECT_TRUE(PlayerPrefs::Store().IsInMemory());
  // Closing the file brings a new memory store: neither the file's value nor the 1 set in memory
  // at the start is there.
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::Open(path);
  EXPECT_TRUE(PlayerPrefManager::Instance()->GetBool("k"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  // The database file is closed before its folder is deleted.
  PlayerPrefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
