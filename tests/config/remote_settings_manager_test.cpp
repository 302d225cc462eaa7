// Reading the settings records from a delivered document.

#include "config/remote_settings_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "config/print_remote_settings_json.h"
#include "config/remote_settings_child.h"
#include "core/shared_events.h"
#include "platform/engine/random.h"
#include "remote_config_fixture.h"

namespace {

// A configuration source holding a fixed document (or none), answering at once.
class StaticRemoteServer : public RemoteServerBase {
 public:
  // No value stands for a failed fetch, which differs from a document without keys.
  std::optional<Json> document;
  void Fetch() override {
    if (!document) {
      // Reports the failure without touching `data`.
      RaiseFetchDone(false);
      return;
    }
    // A new map is filled and then moved in, so no key of an earlier document survives. It has to
    // be in place before RaiseFetchDone, whose listeners read it.
    DataMap map;
    for (auto& [key, value] : document->items()) map[key] = value;
    data = std::move(map);
    RaiseFetchDone(true);
  }
};

class RemoteSettingsManagerTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    // The base SetUp removes all listeners, so the counter can only be registered after it.
    RemoteConfigTest::SetUp();
    EventManager::Instance()->AddListener<OnRemoteConfigLoaded>(
        this, &RemoteSettingsManagerTest::OnLoaded, true);
  }
  void OnLoaded(const OnRemoteConfigLoaded&) { ++loadedEvents; }

  // The manager as a scene would build it, with configured starting values, fed `document`.
  RemoteSettingsManager* Start(std::optional<Json> document) {
    // The object is put together outside the scene and added last, so the server, its document and
    // the starting values are all set before the manager begins its work. The tests read the
    // outcome straight after this method returns, without stepping a frame.
    auto object = GameObject::New("RemoteSettingsManager");
    auto* server = object->AddComponent<StaticRemoteServer>();
    server->document = std::move(document);
    auto* manager = object->AddComponent<RemoteSettingsManager>();
    manager->remoteServer = server;
    // The starting values differ from the defaults in the code, so a test can tell a record that
    // was kept from one built afresh: a CostLuckySpin of 777 means kept, 1000 means rebuilt. For
    // cost_revive the pair is 9 and 6500.
    manager->GameSettings.BonusCoinRange = std::vector<int>{1, 2};
    manager->GameSettings.CostLuckySpin = 777;
    manager->GameCommonSettings.lucky_spin_cost = 42;
    manager->GameBlockPuzzleSettings.cost_revive = 9;
    manager->GameBrainPhysicsSettings.gold_per_star = 11;
    manager->VersionActiveSetting.bonus_active_time = 5;
    manager->AdNetworkSetting.ironSourceAppId = "configured";
    // The scene takes over ownership here. The returned pointer is good only until the object is
    // destroyed.
    SceneManager::GetActiveScene().Add(std::move(object));
    return manager;
  }

  int loadedEvents = 0;
};

TEST_F(RemoteSettingsManagerTest, OneRecordDocumentReplacesOnlyThatRecordBuiltFromDefaults) {
  RemoteSettingsManager* m = Start(Json{{"GameSettings", {{"CoinPerStar", 80}}}});

  EXPECT_EQ(m->GameSettings.CoinPerStar, 80);
  EXPECT_EQ(m->GameSettings.CostLuckySpin, 1000);  // code default, not the configured 777
  // The configured list {1, 2} is gone as well: a member absent from the document falls back to
  // its default, not to its previous value.
  EXPECT_FALSE(m->GameSettings.BonusCoinRange.has_value());
  EXPECT_EQ(m->GameSettings.IntervalFreeGiftBox, 35.f);
  EXPECT_EQ(m->GameSettings.TimesPlayToShowGuideShop, 1);
  // the six other records keep their values
  EXPECT_EQ(m->GameCommonSettings.lucky_spin_cost, 42);
  EXPECT_EQ(m->GameBlockPuzzleSettings.cost_revive, 9);
  EXPECT_EQ(m->GameBrainPhysicsSettings.gold_per_star, 11);
  EXPECT_EQ(m->VersionActiveSetting.bonus_active_time, 5);
  EXPECT_EQ(m->AdNetworkSetting.ironSourceAppId, "configured");

  // The document holds one of the seven keys, so each of the other six is reported once.
  EXPECT_EQ(Count(LogLevel::Error, "[REMOTE CONFIG] Key not found: "), 6) << AllLines();
  for (const char* key : {"GameVersion", "GameBlockPuzzleSettings", "GameBrainPhysicsSettings",
                          "GameCommonSettings", "VersionActiveSetting", "AdNetworkSetting"}) {
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("[REMOTE CONFIG] Key not found: ") + key));
  }
  EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE CONFIG] Get setting successful: GameSettings"));
  // Missing keys do not hold back the event; it is raised once for the whole document.
  EXPECT_EQ(loadedEvents, 1);
}

TEST_F(RemoteSettingsManagerTest, RecordAsStringReadsLikeTheSameObject) {
  Json record = {{"coin_destroy_block", 7},
                 {"group_bonus_coin", {100, 200}},
                 {"cost_items", {{"CostBomb", 10}}}};
  RemoteSettingsManager* asObject = Start(Json{{"GameBlockPuzzleSettings", record}});
  // Copied by value, because the manager holding it is destroyed on the next line. The second
  // record can stay a reference, as its manager lives on.
  GameBlockPuzzleSettings fromObject = asObject->GameBlockPuzzleSettings;
  DestroyImmediate(asObject->gameObject());
  // dump() turns the same object into text, so the key now holds a JSON string that must be parsed
  // a second time.
  RemoteSettingsManager* asText = Start(Json{{"GameBlockPuzzleSettings", record.dump()}});
  const GameBlockPuzzleSettings& fromText = asText->GameBlockPuzzleSettings;

  // Comparing the written JSON covers all members the writer puts out, without needing an equality
  // operator on the records.
  EXPECT_EQ(WriteJsonRecord(fromText), WriteJsonRecord(fromObject));
  EXPECT_EQ(fromText.coin_destroy_block, 7);
  EXPECT_EQ(fromText.group_bonus_coin, (std::vector<int>{100, 200}));
  ASSERT_TRUE(fromText.cost_items.has_value());
  EXPECT_EQ(fromText.cost_items->CostBomb, 10);
  EXPECT_EQ(fromText.cost_items->CostDoubleCoin, 2000);  // nested defaults apply
  EXPECT_EQ(fromText.cost_revive, 6500);
}

TEST_F(RemoteSettingsManagerTest, EnumerationsByNumberOrNameAndMemberNamesInAnyCase) {
  // The numbers are the enumeration values: 3 and 1 stand for IronSource and Admob in `prioritys`,
  // while 1 means Facebook in the native list and Top for the anchor.
  Json byNumber = {{"prioritys", {3, 1}}, {"nativePrioritys", {1}}, {"bannerAnchor", 1}};
  // Gives the same settings by name, with the case of member names changed and "admob" in lower
  // case. The member that no record knows must be ignored rather than make the read fail.
  Json byName = {{"PRIORITYS", {"IronSource", "admob"}},
                 {"nativeprioritys", {"Facebook"}},
                 {"BannerAnchor", "Top"},
                 {"AdmobNatives", {{"home", "unit-1"}}},
                 {"unknownMember", true}};
  std::vector<AdNetwork> expected = {AdNetwork::IronSource, AdNetwork::Admob};
  for (const Json& record : {byNumber, byName}) {
    SCOPED_TRACE(record.dump());
    RemoteSettingsManager* m = Start(Json{{"AdNetworkSetting", record}});
    EXPECT_EQ(m->AdNetworkSetting.prioritys, expected);
    EXPECT_EQ(m->AdNetworkSetting.nativePrioritys,
              std::vector<NativeAdNetworks>{NativeAdNetworks::Facebook});
    EXPECT_EQ(m->AdNetworkSetting.bannerAnchor, BannerAnchor::Top);
    EXPECT_EQ(m->AdNetworkSetting.ironSourceAppId, "");  // built afresh
    // Each pass starts a manager of its own, so the previous one is removed first.
    DestroyImmediate(m->gameObject());
  }
}

// A network this version does not know is left out; the rest of the record stands.
TEST_F(RemoteSettingsManagerTest, UnknownNetworkValuesAreSkipped) {
  // In the first list 0 and "Meta" are dropped, in the second 7. The known networks keep their
  // order, and the members after the lists are still read.
  Json record = {{"prioritys", {0, "IronSource", "Meta", 1}},
                 {"nativePrioritys", {"Facebook", 7, "Admob"}},
                 {"ironSourceAppId", "remote"},
                 {"AdmobNatives", {{"home", "unit-1"}}}};
  RemoteSettingsManager* m = Start(Json{{"AdNetworkSetting", record}});
  EXPECT_EQ(m->AdNetworkSetting.prioritys,
            (std::vector<AdNetwork>{AdNetwork::IronSource, AdNetwork::Admob}));
  EXPECT_EQ(m->AdNetworkSetting.nativePrioritys,
            (std::vector<NativeAdNetworks>{NativeAdNetworks::Facebook, NativeAdNetworks::Admob}));
  EXPECT_EQ(m->AdNetworkSetting.ironSourceAppId, "remote");
  // Stops the test here if the map is missing, since the next line dereferences the optional.
  ASSERT_TRUE(m->AdNetworkSetting.AdmobNatives.has_value());
  EXPECT_EQ(m->AdNetworkSetting.AdmobNatives->at("home"), "unit-1");
  // The index counts positions in the incoming list: "Meta" is at 2 there, although the dropped 0
  // before it never reaches the result.
  EXPECT_TRUE(Logged(LogLevel::Info, "settings: prioritys[2]: unknown value")) << AllLines();
  DestroyImmediate(m->gameObject());
}

TEST_F(RemoteSettingsManagerTest, UnreadableKeyKeepsItsRecordAndTheOthersAreStillRead) {
  struct Case {
    const char* name;
    Json value;
    const char* error;
  };
  // In these braces a list of name and value pairs becomes a JSON object, while {1, 2} becomes an
  // array. 4294967296 is 2^32 and does not fit in 32 bits; cut down to them it would turn into 0.
  // The smallest and largest 32-bit integers do fit and have to be stopped by the range check
  // instead. A case without an error text expects GameSettings to be read and a different key to
  // fail.
  const Case cases[] = {
      {"null value", nullptr, "[REMOTE CONFIG] Value of key is null: GameSettings"},
      {"empty text", "", "[REMOTE CONFIG] Value of key is null: GameSettings"},
      {"JSON null text", "null", "[REMOTE CONFIG] Data of key is null: GameSettings"},
      {"not JSON", "{CoinPerStar:", "[REMOTE CONFIG] Get setting fail with error: \n"},
      {"wrong member type",
       {{"CoinPerStar", "many"}},
       "[REMOTE CONFIG] Get setting fail with error: \n"},
      {"integer out of range", {{"CoinPerStar", 4294967296}}, "[REMOTE CONFIG] Get setting fail"},
      {"not an object", {1, 2}, "[REMOTE CONFIG] Get setting fail with error: \n"},
      {"negative amount",
       {{"CoinPerStar", -100}},
       "[REMOTE CONFIG] Get setting fail with error: \ncannot read CoinPerStar: -100 is outside "
       "0..10000000"},
      {"smallest integer", {{"CoinPerStar", -2147483648}}, "[REMOTE CONFIG] Get setting fail"},
      {"absurd price", {{"CostLuckySpin", 2147483647}}, "[REMOTE CONFIG] Get setting fail"},
      {"negative duration", {{"IntervalFreeGiftBox", -1.5}}, "[REMOTE CONFIG] Get setting fail"},
      {"negative list element",
       {{"BonusCoinRange", {100, -5}}},
       "[REMOTE CONFIG] Get setting fail with error: \ncannot read BonusCoinRange[1]"},
      {"broken record in a later key", {{"CoinPerStar", 80}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    loadedEvents = 0;
    // GameCommonSettings is valid in every case, so its change from 42 to 5 shows that reading
    // goes on after a failed key.
    Json document = {{"GameSettings", c.value}, {"GameCommonSettings", {{"lucky_spin_cost", 5}}}};
    // A plain text where `prioritys` needs a list makes the whole AdNetworkSetting record fail.
    if (!c.error) document["AdNetworkSetting"] = {{"prioritys", "Admob"}};
    RemoteSettingsManager* m = Start(document);
    if (c.error) {
      EXPECT_TRUE(Logged(LogLevel::Error, c.error)) << AllLines();
      // Two members are checked because the record has to be kept as a whole, not just in the
      // member that was wrong.
      EXPECT_EQ(m->GameSettings.CostLuckySpin, 777);
      EXPECT_EQ(m->GameSettings.BonusCoinRange, (std::vector<int>{1, 2}));
    } else {
      EXPECT_EQ(m->GameSettings.CoinPerStar, 80);
      EXPECT_EQ(m->AdNetworkSetting.ironSourceAppId, "configured");
      EXPECT_TRUE(Logged(LogLevel::Error, "[REMOTE CONFIG] Get setting fail with error: \n"));
    }
    EXPECT_EQ(m->GameCommonSettings.lucky_spin_cost, 5);
    // A failed record does not suppress the event, nor does it raise a second one.
    EXPECT_EQ(loadedEvents, 1);
    DestroyImmediate(m->gameObject());
  }
}

TEST_F(RemoteSettingsManagerTest, OutOfRangeNumbersInEveryRecordKeepTheConfiguredRecord) {
  // The first record pairs a good value with a bad one: lucky_spin_cost 5 would be accepted, but
  // the 101 beside it rejects the whole record, so 42 stays. Nothing is applied in part.
  RemoteSettingsManager* m = Start(
      Json{{"GameCommonSettings", {{"lucky_spin_cost", 5}, {"gift_box_chance_get_item", 101}}},
           {"GameBlockPuzzleSettings", {{"cost_items", {{"CostBomb", -1}}}}},
           {"GameBrainPhysicsSettings", {{"gold_mutilple_first_3stars", -2}}},
           {"VersionActiveSetting", {{"bonus_active_time", -60}}}});
  EXPECT_EQ(m->GameCommonSettings.lucky_spin_cost, 42);
  EXPECT_EQ(m->GameBlockPuzzleSettings.cost_revive, 9);
  EXPECT_EQ(m->GameBrainPhysicsSettings.gold_per_star, 11);
  EXPECT_EQ(m->VersionActiveSetting.bonus_active_time, 5);
  // One failure for each of the four records, so an error in one does not end the reading of the
  // rest.
  EXPECT_EQ(Count(LogLevel::Error, "[REMOTE CONFIG] Get setting fail with error: \ncannot read "),
            4)
      << AllLines();
  // The error names the path to the nested member, which lets the value be found in the document.
  EXPECT_TRUE(Logged(LogLevel::Error,
                     "[REMOTE CONFIG] Get setting fail with error: \ncannot read "
                     "cost_items.CostBomb: -1 is outside 0..10000000"))
      << AllLines();
}

TEST_F(RemoteSettingsManagerTest, GameVersionIsAQuotedStringOrANumber) {
  struct Case {
    Json value;
    const char* expected;
  };
  // The text is parsed as JSON once more: with inner quotes it gives 2.1.0, and the number 12
  // becomes "12". A bare 2.1.0 is not valid JSON and fails. "kept" only marks that case and is
  // never compared with the version.
  for (const Case& c : {Case{"\"2.1.0\"", "2.1.0"}, Case{12, "12"}, Case{"2.1.0", "kept"}}) {
    RemoteSettingsManager* m = Start(Json{{"GameVersion", c.value}});
    if (std::string(c.expected) == "kept") {
      // Each manager is new and got no version at the start, so the value kept after the failure
      // is the empty one.
      EXPECT_EQ(m->GameVersion, "");
      EXPECT_TRUE(Logged(LogLevel::Error, "[REMOTE CONFIG] Get setting fail with error: \n"));
    } else {
      EXPECT_EQ(m->GameVersion, c.expected);
    }
    DestroyImmediate(m->gameObject());
  }
}

TEST_F(RemoteSettingsManagerTest, FailedFetchKeepsEveryRecordAndRaisesNothing) {
  // With no document the fetch reports failure, and the manager must leave its records alone. It
  // logs no error of its own and raises no event, so listeners do not take old values for a new
  // load.
  RemoteSettingsManager* m = Start(std::nullopt);
  EXPECT_EQ(loadedEvents, 0);
  EXPECT_EQ(m->GameSettings.CostLuckySpin, 777);
  EXPECT_EQ(Count(LogLevel::Error, "[REMOTE CONFIG]"), 0);
}

TEST_F(RemoteSettingsManagerTest, RandomPicksCoverTheListAndFallBackWhenItIsEmpty) {
  // A fixed seed makes the draws repeatable, so whether 200 of them reach every value does not
  // change from run to run.
  Random::InitState(3);
  RemoteSettingsManager* m = Start(std::nullopt);
  // The lists are set after Start, which loads nothing here, so no document replaces them.
  m->GameSettings.BonusCoinRange = std::vector<int>{10, 20, 30};
  m->GameCommonSettings.gift_box_free_coins = std::vector<int>{5, 6};
  m->GameBlockPuzzleSettings.group_bonus_coin = std::vector<int>{7};
  std::set<int> bonus, free;
  for (int i = 0; i < 200; ++i) {
    bonus.insert(m->GetRandomBonusCoin());
    free.insert(m->GameCommonSettings.GetFreeCoin());
    // With one element there is a single valid index, so any other result would mean a draw
    // outside the list.
    EXPECT_EQ(m->GameBlockPuzzleSettings.GetRandomBonusCoin(), 7);
  }
  EXPECT_EQ(bonus, (std::set<int>{10, 20, 30}));
  EXPECT_EQ(free, (std::set<int>{5, 6}));

  // Covers both ways of having nothing to pick from: a list that is present but empty, and an
  // optional without a value. Neither may be indexed; the fallback is 500 for GetFreeCoin and 0
  // for the other two.
  m->GameSettings.BonusCoinRange = std::vector<int>{};
  m->GameCommonSettings.gift_box_free_coins.reset();
  m->GameBlockPuzzleSettings.group_bonus_coin.reset();
  EXPECT_EQ(m->GetRandomBonusCoin(), 0);
  EXPECT_EQ(m->GameCommonSettings.GetFreeCoin(), 500);
  EXPECT_EQ(m->GameBlockPuzzleSettings.GetRandomBonusCoin(), 0);
}

// The write of a full disk fails only when the file is flushed: no success line then.
TEST_F(RemoteSettingsManagerTest, AFailedExportIsReportedAsAnError) {
  // On Linux this device can be opened for writing but answers writes with "no space left".
  // Systems without it skip the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  auto dir = std::filesystem::temp_directory_path() / ("pt-full-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The link carries the name the export uses, so the ordinary write ends up on the full device.
  std::filesystem::create_symlink("/dev/full", dir / "GameSettings.json");
  Application::SetPersistentDataPath(dir.string());
  RemoteSettingsManager* m = Start(std::nullopt);
  m->gameObject()->AddComponent<PrintRemoteSettingsJson>()->OnKeyPressed('A');
  // The success line must not appear just because the file opened and took the text into its
  // buffer.
  EXPECT_EQ(Count(LogLevel::Info, "Game Settings Exported"), 0);
  EXPECT_TRUE(Logged(LogLevel::Error, "cannot write " + (dir / "GameSettings.json").string()));
  // The path is application-wide state that the fixture does not reset, so the test puts it back
  // itself.
  Application::SetPersistentDataPath(".");
  // Removes the link and the directory; remove_all does not follow links, so the device is
  // untouched.
  std::filesystem::remove_all(dir);
}

TEST_F(RemoteSettingsManagerTest, ExportedRecordsReadBackAsTheSameRecords) {
  auto dir = std::filesystem::temp_directory_path() / ("pt-export-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Application::SetPersistentDataPath(dir.string());
  RemoteSettingsManager* m = Start(std::nullopt);
  // The optional nested record is given a value so that the round trip covers it too.
  m->GameBlockPuzzleSettings.cost_items = ItemHelperCosts{};
  m->GameBlockPuzzleSettings.cost_items->CostBomb = 1;
  auto* printer = m->gameObject()->AddComponent<PrintRemoteSettingsJson>();
  // Three of the keys export one record each, in upper or lower case. 'x' belongs to no export,
  // and the counts of 1 below show that it triggers none.
  for (char key : {'A', 'b', 'C', 'x'}) printer->OnKeyPressed(key);

  auto read = [&](const char* name) { return Json::parse(std::ifstream(dir / name)); };
  // The file is read into a record and written again before comparing, so layout and spacing in
  // the file do not matter.
  EXPECT_EQ(WriteJsonRecord(ReadJsonRecord<GameSettings>(read("GameSettings.json"))),
            WriteJsonRecord(m->GameSettings));
  EXPECT_EQ(WriteJsonRecord(
                ReadJsonRecord<GameBlockPuzzleSettings>(read("GameBlockPuzzleSettings.json"))),
            WriteJsonRecord(m->GameBlockPuzzleSettings));
  EXPECT_EQ(WriteJsonRecord(
                ReadJsonRecord<GameBrainPhysicsSettings>(read("GameBrainPhysicsSettings.json"))),
            WriteJsonRecord(m->GameBrainPhysicsSettings));
  for (const char* line : {"Game Settings Exported", "GameBlockPuzzleSettings Exported",
                           "GameBrainPhysicsSettings Exported"}) {
    EXPECT_EQ(Count(LogLevel::Info, line), 1) << line;
  }

  // the authoring texts go the other way
  m->gameSettingsText = read("GameSettings.json").dump();
  // This text replaces the configured cost_revive of 9 with 3, while the invalid one below must
  // leave its record alone.
  m->blockPuzzleSettingText = R"({"cost_revive": 3})";
  m->brainSettingText = "not json";
  // Changed after the export, so the 50 expected below can come only from the exported text.
  m->GameSettings.CoinPerStar = 1;
  m->CacheGameSetting();
  EXPECT_EQ(m->GameSettings.CoinPerStar, 50);
  EXPECT_EQ(m->GameBlockPuzzleSettings.cost_revive, 3);
  // The text that is not JSON fails by itself: the configured 11 stays and the other two records
  // are still taken over.
  EXPECT_EQ(m->GameBrainPhysicsSettings.gold_per_star, 11);
  std::filesystem::remove_all(dir);
  Application::SetPersistentDataPath(".");
}

class ChildProbe : public RemoteSettingsChild {
 public:
  // Has to be set before the first event arrives, because the handler dereferences it unchecked.
  int* calls = nullptr;
  // The leading :: is needed: inside the class this method's name hides the event type of the same
  // name.
  void OnRemoteConfigLoaded(const ::OnRemoteConfigLoaded&) override { ++*calls; }
};

TEST_F(RemoteSettingsManagerTest, SettingsChildHearsLoadsAcrossScenesUntilDestroyed) {
  // An empty scene is enough, since only the change of scene matters here.
  SceneManager::RegisterScene("RemoteSettingsNext", [](Scene&) {});
  int staying = 0, leaving = 0;
  // Creates a probe in the active scene with its counter already connected, and returns what Add
  // gives back so that the caller can mark the object as persistent.
  auto make = [](const char* name, int* calls) {
    auto object = GameObject::New(name);
    object->AddComponent<ChildProbe>()->calls = calls;
    return SceneManager::GetActiveScene().Add(std::move(object));
  };
  SceneManager::DontDestroyOnLoad(make("Staying", &staying));
  make("Leaving", &leaving);
  // Both probes exist at this point, so each counter goes to 1.
  EventManager::Instance()->TriggerEvent(OnRemoteConfigLoaded{});
  // The change of scene destroys "Leaving" with its old scene, while "Staying" was taken out of
  // that fate above.
  SceneManager::LoadSceneImmediate("RemoteSettingsNext");
  // Only the surviving probe may hear this one: its counter goes to 2 and the other stays at 1. A
  // subscription left behind by the destroyed probe would show up here.
  EventManager::Instance()->TriggerEvent(OnRemoteConfigLoaded{});
  EXPECT_EQ(staying, 2);  // subscribed on the persistent set: scene changes keep it
  EXPECT_EQ(leaving, 1);
}

}  // namespace
