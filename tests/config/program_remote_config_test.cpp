// The built programs against a loopback endpoint: a headless run fetches, stores and applies
// the document; the authoring tool makes and reads answer bodies that openssl agrees with.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/json_record.h"
#include "core/pref_keys.h"
#include "core/qor_utilities.h"
#include "platform/net/http_client.h"
#include "platform/storage/player_prefs.h"
#include "remote_config_fixture.h"
#include "support/loopback_http_server.h"
#include "support/openssl_cli.h"
#include "support/spawned_tool.h"

namespace fs = std::filesystem;

// Runs the built game and the authoring tool as separate processes and judges them by what they
// leave behind: exit codes, output files, the preference store and the log. Each test has its own
// temporary directory and writes there a configuration with the shared test key and IV. Encrypted
// texts are made or checked with the openssl command, so the programs are not only tested against
// themselves. The last test keeps the tool running as a server and talks to it over loopback.
extern char** environ;

namespace {

// Gives -1 when the command did not exit normally, for example when a signal ended it. No expected
// exit code here is -1, so a crash can't pass for a proper refusal.
int RunCommand(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time out of each
    // other's directories.
    dir = fs::temp_directory_path() /
          ("pt-remote-program-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path WriteConfig(const std::string& url) {
    Json config = {{"Application", {{"identifier", "com.puzzletrio.e2e"}, {"version", "3.1"}}},
                   {"RemoteServerSelf",
                    {{"url", url}, {"hoursInterval", 1}, {"code", kTestKey}, {"codeiv", kTestIv}}},
                   {"UpdateChecker", {{"updateCheckUrl", ""}}}};
    fs::path path = dir / "config.json";
    std::ofstream(path) << config.dump(2);
    return path;
  }

  fs::path dir;
};

TEST_F(ProgramTest, HeadlessRunFetchesStoresAndAppliesTheDocument) {
  // The settings come in two shapes on purpose: some are JSON objects, others are strings that
  // hold JSON text. Both must be applied, as the log check below asks for every key.
  Json document = {{"GameVersion", "\"3.1\""},
                   {"GameSettings", {{"CoinPerStar", 80}}},
                   {"AdNetworkSetting", R"({"prioritys":["IronSource","Admob"]})"},
                   {"VersionActiveSetting", {{"version", "3.1"}, {"bonus_active_time", 0}}}};
  std::string body = openssl_cli::Encrypt(document.dump(), kTestKey, kTestIv);
  LoopbackHttpServer http;
  http.SetAnswer(200, body);
  fs::path config = WriteConfig(http.Url("/remote"));
  fs::path data = dir / "data";

  // The two clock readings enclose the run, so the stored fetch time must lie between them, ends
  // included.
  int before = LocalWallClockTimeStamp();
  ASSERT_EQ(
      RunCommand(std::string(PT_BINARY_DIR) + "/puzzle-trio --headless --frames 300 --config " +
                 config.string() + " --data-dir " + data.string() + " 2>/dev/null"),
      0);
  int after = LocalWallClockTimeStamp();

  EXPECT_EQ(http.RequestCount(), 1u);
  PlayerPrefs::Open((data / "prefs.sqlite3").string());
  // The store keeps the body exactly as it was received, still encrypted, and not the decrypted
  // document.
  EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::kRemoteCofigKey), body);
  int stored = PlayerPrefs::GetInt(PrefKeys::kRemoteConfigLastTime);
  PlayerPrefs::Close();
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, after);

  std::string log = ReadAll(data / "puzzle-trio.log");
  for (const auto& [key, value] : document.items()) {
    EXPECT_NE(log.find("[REMOTE CONFIG] Get setting successful: " + key), std::string::npos)
        << key << "\n"
        << log;
  }
  EXPECT_NE(log.find("Zel-Not need to wait!"), std::string::npos);
  EXPECT_EQ(log.find(kTestKey), std::string::npos);
  EXPECT_EQ(log.find(kTestIv), std::string::npos);
}

TEST_F(ProgramTest, ToolEncryptsAndDecryptsWithTheConfiguredKey) {
  fs::path config = WriteConfig("");
  std::string tool = std::string(PT_BINARY_DIR) + "/puzzle-trio-tool config ";
  std::string plain = R"({"GameSettings":{"CoinPerStar":80}})";
  std::ofstream(dir / "doc.json") << plain;

  ASSERT_EQ(RunCommand(tool + "encrypt " + (dir / "doc.json").string() + " --config " +
                       config.string() + " > " + (dir / "doc.b64").string()),
            0);
  std::string body = ReadAll(dir / "doc.b64");
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(body.back(), '\n');
  bool ok = false;
  // The tool ends its output with a line break, which is cut off here so that openssl gets the
  // Base64 text alone.
  EXPECT_EQ(openssl_cli::Decrypt(body.substr(0, body.size() - 1), kTestKey, kTestIv, &ok), plain);
  EXPECT_TRUE(ok);

  std::ofstream(dir / "openssl.b64") << openssl_cli::Encrypt(plain, kTestKey, kTestIv);
  ASSERT_EQ(RunCommand(tool + "decrypt " + (dir / "openssl.b64").string() + " --config " +
                       config.string() + " > " + (dir / "out.json").string()),
            0);
  EXPECT_EQ(ReadAll(dir / "out.json"), plain + "\n");

  struct Case {
    const char* name;
    std::string args;
    int exitCode = 1;  // 2: bad usage, answered with the usage line
  };
  std::ofstream(dir / "array.json") << "[1]";
  std::ofstream(dir / "other-key.b64")
      << openssl_cli::Encrypt(plain, std::string(32, 'q'), kTestIv);
  // Earlier files serve as bad input: the Base64 text is no JSON, and the JSON document is no
  // Base64. The array is valid JSON but not an object. Only the unknown verb expects exit code 2;
  // the others take the default 1.
  const Case bad[] = {
      {"not JSON", "encrypt " + (dir / "doc.b64").string()},
      {"not an object", "encrypt " + (dir / "array.json").string()},
      {"not Base64", "decrypt " + (dir / "doc.json").string()},
      {"other key", "decrypt " + (dir / "other-key.b64").string()},
      {"missing file", "decrypt " + (dir / "missing").string()},
      {"no verb", "scramble " + (dir / "doc.json").string(), 2},
  };
  for (const Case& c : bad) {
    fs::path err = dir / "err.txt";
    EXPECT_EQ(RunCommand(tool + c.args + " --config " + config.string() + " > /dev/null 2> " +
                         err.string()),
              c.exitCode)
        << c.name;
    std::string message = ReadAll(err);
    // Each failure must be told in exactly one line on stderr.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.name << ": " << message;
    EXPECT_EQ(message.find(kTestKey), std::string::npos) << c.name;
  }
}

TEST_F(ProgramTest, ToolServesTheAnswerToAnyRequestOnLoopback) {
  std::ofstream(dir / "answer.b64") << "QUJD";
  std::string file = (dir / "answer.b64").string();
  SpawnedTool server({"config", "serve", file, "--port", "0"});
  ASSERT_TRUE(server.started());
  const int port = server.ServedPort();  // bound by the tool itself: no other process can take it
  ASSERT_GT(port, 0) << "the tool named no port";
  const std::string portText = std::to_string(port);
  std::optional<HttpResponse> response;
  // The first requests may come before the server answers, so up to 100 are made, 20 ms apart. No
  // engine runs in this test, so it has to poll the client itself for the callback to be called.
  for (int attempt = 0; attempt < 100 && (!response || response->status != 200); ++attempt) {
    response.reset();
    HttpClient::PostForm("http://127.0.0.1:" + portText + "/", {{"data", "{}"}},
                         [&](const HttpResponse& r) { response = r; });
    while (!response) HttpClient::Poll(10);
    if (response->status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->status, 200) << response->error;
  EXPECT_EQ(response->body, "QUJD");

  // A client that sends half a request and waits is dropped, and the next one is answered.
  const int stuck = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  ASSERT_EQ(::connect(stuck, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The headers lack their closing blank line and no body follows, so the server is left waiting
  // for the rest.
  const std::string half = "POST / HTTP/1.1\r\nContent-Length: 10\r\n";
  ASSERT_EQ(::send(stuck, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
  response.reset();
  HttpRequestOptions patient;
  patient.timeoutSeconds = 20;  // far beyond the server's limit for one request
  // Sent while the stuck connection is still open. It can succeed only if the server gives up on
  // the first client within these 20 seconds or serves both.
  HttpClient::PostForm(
      "http://127.0.0.1:" + portText + "/", {{"data", "{}"}},
      [&](const HttpResponse& r) { response = r; }, patient);
  while (!response) HttpClient::Poll(10);
  EXPECT_EQ(response->status, 200) << response->error;
  EXPECT_EQ(response->body, "QUJD");
  char byte;
  // recv returns 0 when the other side has closed the connection and there is nothing left to
  // read; a partial answer would give 1.
  EXPECT_EQ(::recv(stuck, &byte, 1, 0), 0);  // closed without an answer
  ::close(stuck);
}

}  // namespace
