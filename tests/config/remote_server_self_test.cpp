// The configuration fetch against a real HTTP server on loopback, with answers encrypted by
// the openssl command.

#include "config/remote_server_self.h"

#include <gtest/gtest.h>

#include "config/remote_config_services.h"
#include "config/remote_settings_manager.h"
#include "core/game_utilities_helper.h"
#include "core/module_player_pref_manager.h"
#include "core/shared_events.h"
#include "platform/engine/scene.h"
#include "platform/net/http_client.h"
#include "remote_config_fixture.h"
#include "support/loopback_http_server.h"
#include "support/openssl_cli.h"

namespace {

// GameVersion is a JSON string whose content is itself JSON: the inner quotes belong to the value,
// and a second parse turns it into 7. GameSettings is a plain nested object.
const char* kDocument = R"({"GameVersion":"\"7\"","GameSettings":{"CoinPerStar":80}})";

// Undoes form encoding: '+' becomes a space and %XX one byte, so "%7B" gives 0x7B, '{'. The bound
// i + 2 < size asks for both digits, and a '%' too close to the end is copied as it stands.
std::string UrlDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

class RemoteServerSelfTest : public RemoteConfigTest {
 protected:
  // Builds a server configured by hand instead of through the application configuration. The
  // callback captures the fixture and writes to its members, which holds because TearDown destroys
  // the engine before those members go.
  RemoteServerSelf* MakeServer(const std::string& url, int hoursInterval) {
    auto* server = GameObject::Create("Remote")->AddComponent<RemoteServerSelf>();
    server->url = url;
    server->hoursInterval = hoursInterval;
    server->code = kTestKey;
    server->codeiv = kTestIv;
    server->OnFetchDone.push_back([this](bool ok) {
      results.push_back(ok);
      cacheAtCallback.push_back(ModulePlayerPrefManager::Instance()->GetRemoteConfigData());
    });
    return server;
  }

  // Plants a cache of a chosen age. A negative age puts the stored time in the future: -1800 gives
  // half an hour from now. The time is written last, so the chosen value is the one that stays.
  static void StoreCache(const std::string& body, int secondsAgo) {
    ModulePlayerPrefManager::Instance()->SaveRemoteConfigData(body);
    PlayerPrefs::SetInt(PrefKeys::kRemoteConfigLastTime,
                        GameUtilitiesHelper::Instance()->GetCurrentTimeStamp() - secondsAgo);
  }

  static std::string Encrypted(const std::string& plain) {
    return openssl_cli::Encrypt(plain, kTestKey, kTestIv);
  }

  LoopbackHttpServer http;
  std::vector<bool> results;
  std::vector<std::string> cacheAtCallback;
};

TEST_F(RemoteServerSelfTest, FreshFetchPostsIdentityAppliesTheAnswerThenStoresIt) {
  std::string body = Encrypted(kDocument);
  // Without this check, a failed encryption would show up only later, as a confusing fetch
  // failure.
  ASSERT_FALSE(body.empty());
  http.SetAnswer(200, body);
  // The settings go through the application configuration because AddRemoteConfigServices, called
  // below, creates the server itself.
  SetAppVersion("1.0.0", {{"RemoteServerSelf",
                           {{"url", http.Url("/config")},
                            {"hoursInterval", 6},
                            {"code", kTestKey},
                            {"codeiv", kTestIv}}}});
  int loaded = 0;
  // The listener is a local struct holding a pointer to the test's variable, since AddListener
  // takes an object and a member function.
  struct Counter {
    int* n;
    void On(const OnRemoteConfigLoaded&) { ++*n; }
  } counter{&loaded};
  EventManager::Instance()->AddListener<OnRemoteConfigLoaded>(&counter, &Counter::On, true);
  // seen from inside the listener: the answer is applied before it is stored
  std::string cacheWhenApplied = "unset";
  struct Peek {
    std::string* seen;
    void On(const OnRemoteConfigLoaded&) {
      *seen = ModulePlayerPrefManager::Instance()->GetRemoteConfigData();
    }
  } peek{&cacheWhenApplied};
  EventManager::Instance()->AddListener<OnRemoteConfigLoaded>(&peek, &Peek::On, true);

  // Taken before the fetch so that the stored time can be checked as a range; an exact value would
  // depend on when the clock ticks over.
  int before = GameUtilitiesHelper::Instance()->GetCurrentTimeStamp();
  AddRemoteConfigServices(SceneManager::GetActiveScene());
  // The condition is looked at between frames, so the wait ends after the frame that raised the
  // event. The checks on stored values below therefore also require the store to happen by the end
  // of that frame.
  ASSERT_TRUE(StepUntil([&] { return loaded > 0; })) << AllLines();

  RemoteSettingsManager* manager = RemoteSettingsManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GameSettings.CoinPerStar, 80);
  EXPECT_EQ(manager->GameVersion, "7");
  // The starting value "unset" would remain if the listener had not run, so this proves both that
  // it ran and that nothing was stored yet.
  EXPECT_EQ(cacheWhenApplied, "");
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kRemoteCofigKey), body);
  int stored = PlayerPrefs::GetInt(PrefKeys::kRemoteConfigLastTime);
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, GameUtilitiesHelper::Instance()->GetCurrentTimeStamp());
  EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE SELF] Start fetching from server..."));

  auto requests = http.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/config");
  EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
  ASSERT_EQ(requests[0].body.rfind("data=", 0), 0u) << requests[0].body;
  // The comparison is on the exact text, so the order of the two members counts as well. The 5
  // skips "data=".
  EXPECT_EQ(UrlDecode(requests[0].body.substr(5)),
            R"({"appid":"com.puzzletrio.test","version":"1.0.0"})");
  // Checked again at the end: the wait was satisfied by one or more events, while one fetch must
  // raise exactly one.
  EXPECT_EQ(loaded, 1);
}

TEST_F(RemoteServerSelfTest, CacheAgeAgainstTheIntervalDecidesWhetherToAsk) {
  struct Case {
    const char* name;
    int secondsAgo;
    int hoursInterval;
    bool asks;
  };
  // One hour is 3600 seconds: an age of 60 is inside it and 3601 is one second past it. An age of
  // -1800 is below the limit too, so a clock set back does not cause a request. With interval 0
  // even an age of 0 is enough to ask.
  const Case cases[] = {
      {"fresh cache", 60, 1, false},
      {"clock set back before the stored time", -1800, 1, false},
      {"expired cache", 3601, 1, true},
      {"interval 0 asks at every start", 0, 0, true},
  };
  std::string body = Encrypted(kDocument);
  http.SetAnswer(200, body);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server counts requests over the whole test, so each case compares with the count at its
    // start.
    size_t asked = http.RequestCount();
    results.clear();
    lines.clear();
    StoreCache(body, c.secondsAgo);
    RemoteServerSelf* server = MakeServer(http.Url(), c.hoursInterval);
    server->Fetch();
    if (!c.asks) {
      // served from the cache before Fetch returns
      EXPECT_EQ(results, std::vector<bool>{true});
      EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE SELF] Not valid to fetching now!"));
      EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE SELF] Cache valid in: "));
    } else {
      // A request must not report before Fetch returns; the result comes only with later frames.
      EXPECT_TRUE(results.empty());
      ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
      EXPECT_EQ(results, std::vector<bool>{true});
    }
    EXPECT_EQ(http.RequestCount() - asked, c.asks ? 1u : 0u);
    EXPECT_EQ(server->GetData("GameSettings"), R"({"CoinPerStar":80})");
    // Destroying the object and stepping one frame clears this server away before the next case
    // creates its own.
    Destroy(server->gameObject());
    engine->Step();
  }
}

TEST_F(RemoteServerSelfTest, AnswersOtherThan200FallBackToTheCache) {
  struct Case {
    int status;
    const char* error;
  };
  std::string cached = Encrypted(R"({"GameVersion":"\"cached\""})");
  // 204 belongs to the success range but brings no document, so it has to take the same fallback
  // path as 404 and 500.
  for (const Case& c :
       {Case{204, "[REMOTE SELF] Error 500"}, Case{404, "[REMOTE SELF] HTTP error 404"},
        Case{500, "[REMOTE SELF] HTTP error 500"}}) {
    SCOPED_TRACE(c.status);
    results.clear();
    lines.clear();
    StoreCache(cached, 10);
    http.SetAnswer(c.status, c.status == 204 ? "" : "oops");
    // Interval 0 forces a request although the cache is only 10 seconds old.
    RemoteServerSelf* server = MakeServer(http.Url(), 0);
    server->Fetch();
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    // The result is true because it tells whether a document is available, not whether the server
    // delivered it.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Logged(LogLevel::Error, c.error)) << AllLines();
    EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE SELF] Try to load from cache"));
    // GetData returns the value with its inner quotes still in place; removing them is left to the
    // reader of the key.
    EXPECT_EQ(server->GetData("GameVersion"), "\"cached\"");
    // the failed answer is not stored
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kRemoteCofigKey), cached);
    Destroy(server->gameObject());
    engine->Step();
  }
}

TEST_F(RemoteServerSelfTest, UnreadableAnswerKeepsTheCacheAndItsTimeAndFallsBackToIt) {
  struct Case {
    const char* name;
    std::string body;
    const char* failure;
  };
  // The cases fail one stage further each time: decoding the Base64, decrypting, parsing the JSON,
  // and finally the check that the top level is an object.
  const Case cases[] = {
      {"not Base64", "%%% not base64 %%%", "Base64"},
      {"other key", openssl_cli::Encrypt(kDocument, "ffffffffffffffffffffffffffffffff", kTestIv),
       "bad decrypt"},
      {"not JSON", Encrypted("GameSettings=80"), "[json.exception.parse_error"},
      {"JSON but not an object", Encrypted("[1,2]"), "the document is an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    lines.clear();
    PlayerPrefs::DeleteAll();
    const std::string cached = Encrypted(kDocument);
    // Two hours old against an interval of one hour, so the server is asked first and the cache
    // serves only as the fallback.
    StoreCache(cached, 2 * 3600);
    const int cachedTime = PlayerPrefs::GetInt(PrefKeys::kRemoteConfigLastTime);
    http.SetAnswer(200, c.body);
    const size_t asked = http.RequestCount();
    RemoteServerSelf* server = MakeServer(http.Url(), 1);
    server->Fetch();
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(http.RequestCount(), asked + 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Exactly one failure: the bad answer is reported, and reading the cache afterwards adds no
    // second one.
    EXPECT_EQ(Count(LogLevel::Error, std::string("[REMOTE SELF] Fetch fail: ")), 1) << AllLines();
    EXPECT_NE(AllLines().find(c.failure), std::string::npos) << AllLines();
    EXPECT_EQ(server->GetData("GameSettings"), R"({"CoinPerStar":80})");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kRemoteCofigKey), cached);
    // The time must stay with the old body. A refreshed time would make this cache count as new
    // and hold back the next request for an hour.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::kRemoteConfigLastTime), cachedTime);
    // the key and IV never reach the log
    EXPECT_EQ(AllLines().find(kTestKey), std::string::npos);
    EXPECT_EQ(AllLines().find(kTestIv), std::string::npos);
    Destroy(server->gameObject());
    engine->Step();
  }
}

TEST_F(RemoteServerSelfTest, FailedFetchKeepsThePreviousDocument) {
  RemoteServerSelf* server = MakeServer("", 0);
  // Calling the callback directly feeds in answers without any request. The second one decrypts
  // well but is broken JSON, so it must fail before the data of the first is replaced.
  server->CallbackFetchDone(Encrypted(R"({"GameVersion":"\"1\""})"));
  server->CallbackFetchDone(Encrypted("{broken"));
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(server->GetData("GameVersion"), "\"1\"");
}

TEST_F(RemoteServerSelfTest, NoServerAndNoCacheReportsNoDocumentWithoutDecrypting) {
  int closedPort;
  {
    // A server opened and closed again yields a port on which nothing listens any more, so the
    // connection fails without leaving the machine.
    LoopbackHttpServer gone;
    closedPort = gone.port();
  }
  RemoteServerSelf* server = MakeServer("http://127.0.0.1:" + std::to_string(closedPort) + "/", 1);
  server->Fetch();
  ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{false});
  // Only the tag is compared, because the rest of the line depends on the connection error.
  EXPECT_TRUE(Logged(LogLevel::Error, "[REMOTE SELF] ")) << AllLines();
  EXPECT_TRUE(Logged(LogLevel::Info, "[REMOTE SELF] Try to load from cache"));
  // This line would appear if the missing cache were passed on to decryption like a real body.
  EXPECT_FALSE(Logged(LogLevel::Error, "[REMOTE SELF] Fetch fail: "));
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kRemoteCofigKey));
}

TEST_F(RemoteServerSelfTest, EmptyUrlFallsQuietlyToTheCache) {
  // 7200 seconds against a one-hour interval: by its age alone this cache would call for a
  // request. The result is still expected as soon as Fetch returns, with no frame stepped.
  StoreCache(Encrypted(kDocument), 7200);
  RemoteServerSelf* server = MakeServer("", 1);
  server->Fetch();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(Count(LogLevel::Error, ""), 0) << AllLines();
}

TEST_F(RemoteServerSelfTest, ByteOrderMarkBeforeTheDocumentIsSkipped) {
  RemoteServerSelf* server = MakeServer("", 1);
  // The three bytes are the UTF-8 byte order mark. They sit inside the encrypted text, so they can
  // be skipped only after decryption and have to be gone before the JSON is parsed.
  server->CallbackFetchDone(Encrypted("\xEF\xBB\xBF" + std::string(kDocument)));
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(server->GetData("GameSettings"), R"({"CoinPerStar":80})");
}

TEST_F(RemoteServerSelfTest, DestroyedBeforeTheAnswerCancelsQuietly) {
  http.SetAnswer(200, Encrypted(kDocument));
  RemoteServerSelf* server = MakeServer(http.Url(), 0);
  server->Fetch();
  // The object goes while its request is still open. A late answer must not call back into the
  // destroyed component.
  DestroyImmediate(server->gameObject());
  // These frames give an answer that still arrives the chance to be delivered, so the empty
  // results below mean something.
  engine->StepFrames(30);
  EXPECT_EQ(HttpClient::PendingCount(), 0u);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::kRemoteCofigKey));
}

}  // namespace
