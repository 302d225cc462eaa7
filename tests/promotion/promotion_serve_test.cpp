// `puzzle-trio-tool promotion serve FOLDER` answers a GET of a file name in the folder, and
// nothing outside it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/http_client.h"
#include "support/loopback_http_server.h"
#include "support/spawned_tool.h"

namespace fs = std::filesystem;

namespace {

// Starts the real tool on a temporary folder and fetches from it over loopback, checking that a
// file directly in the folder is answered and the other paths tried get 404. The tool picks its
// own port and reports it, and the first request is repeated until it succeeds.
TEST(PromotionServe, AnswersFilesOfTheFolderByNameAndNothingElse) {
  fs::path dir = fs::temp_directory_path() / ("pt-promotion-serve-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "inner");
  std::ofstream(dir / "promotion_infor") << "catalogue";
  std::ofstream(dir / "inner" / "secret") << "inner";
  std::ofstream(dir / ".hidden") << "hidden";
  // A failed ASSERT returns early, so a destructor does the cleaning. Declared before the server,
  // it runs after the server object is gone.
  struct RemoveOnExit {
    fs::path dir;
    ~RemoveOnExit() { fs::remove_all(dir); }
  } remove{dir};
  SpawnedTool server({"promotion", "serve", dir.string(), "--port", "0"});
  ASSERT_TRUE(server.started());
  const int port = server.ServedPort();  // bound by the tool itself: no other process can take it
  ASSERT_GT(port, 0) << "the tool named no port";
  const std::string portText = std::to_string(port);
  auto get = [&](const std::string& path) {
    std::optional<HttpResponse> response;
    HttpClient::Get("http://127.0.0.1:" + portText + path,
                    [&](const HttpResponse& r) { response = r; });
    while (!response) HttpClient::Poll(10);
    return *response;
  };
  HttpResponse first = get("/promotion_infor");
  // 500 pauses of 20 ms allow the tool ten seconds to come up.
  for (int attempt = 0; attempt < 500 && first.status != 200; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the server is starting
    first = get("/promotion_infor");
  }
  EXPECT_EQ(first.status, 200) << first.error;
  EXPECT_EQ(first.body, "catalogue");
  EXPECT_EQ(get("/promotion_infor?v=2").body, "catalogue");
  // A subfolder's file, a dot file, an encoded slash after "..", the folder itself and a missing
  // name.
  for (const char* outside : {"/inner/secret", "/.hidden", "/..%2Fpromotion_infor", "/", "/none"}) {
    EXPECT_EQ(get(outside).status, 404) << outside;
  }
}

}  // namespace
