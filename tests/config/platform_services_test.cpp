// The crypto and HTTP services the configuration fetch stands on, against their real peers:
// the openssl command, a loopback HTTP server and an openssl TLS server.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/crypto/crypto.h"
#include "platform/net/http_client.h"
#include "remote_config_fixture.h"
#include "support/loopback_http_server.h"
#include "support/openssl_cli.h"

extern char** environ;

namespace {

TEST(Crypto, AgreesWithTheOpensslCommandBothWays) {
  for (const std::string& plain : {std::string(), std::string("x"), std::string(16, 'b'),
                                   std::string(33, 'c'), std::string("{\"é\":\"ü\"}")}) {
    SCOPED_TRACE(plain.size());
    CryptoResult ours = Crypto::AesCbcEncrypt(plain, kTestKey, kTestIv);
    ASSERT_TRUE(ours.ok) << ours.error;
    EXPECT_EQ(ours.value.size(), (plain.size() / 16 + 1) * 16);  // PKCS#7 always pads
    bool ok = false;
    EXPECT_EQ(openssl_cli::Decrypt(Crypto::Base64Encode(ours.value), kTestKey, kTestIv, &ok),
              plain);
    EXPECT_TRUE(ok);

    CryptoResult cipher = Crypto::Base64Decode(openssl_cli::Encrypt(plain, kTestKey, kTestIv));
    ASSERT_TRUE(cipher.ok) << cipher.error;
    CryptoResult back = Crypto::AesCbcDecrypt(cipher.value, kTestKey, kTestIv);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.value, plain);
  }
}

TEST(Crypto, RefusesBadKeysAndDamagedTextsWithoutNamingTheKey) {
  std::string cipher = Crypto::AesCbcEncrypt("{\"a\":1}", kTestKey, kTestIv).value;
  struct Case {
    const char* name;
    std::string text, key, iv;
    const char* error;
  };
  const Case cases[] = {
      {"other key", cipher, std::string(32, 'k'), kTestIv, "bad decrypt"},
      {"short key", cipher, std::string(kTestKey).substr(1), kTestIv, "key must be 32 bytes"},
      {"short IV", cipher, kTestKey, std::string(kTestIv).substr(1), "IV must be 16 bytes"},
      {"cut text", cipher.substr(0, 15), kTestKey, kTestIv, "multiple of the block size"},
      {"empty text", "", kTestKey, kTestIv, "multiple of the block size"},
  };
  for (const Case& c : cases) {
    CryptoResult result = Crypto::AesCbcDecrypt(c.text, c.key, c.iv);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    EXPECT_EQ(result.error.find(c.key), std::string::npos) << c.name;
    EXPECT_EQ(result.error.find(c.iv), std::string::npos) << c.name;
  }
}

TEST(Crypto, Base64DecodesPaddedTextAcrossLineBreaksAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::string> bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"Zg==", "f"},
      {"Zm8=", "fo"},
      {"Zm9v", "foo"},
      {"Zm9v\nYmFy\r\n", "foobar"},
      {" Zm9v YQ== ", "fooa"},
      {"Zg=", std::nullopt},
      {"Zm9v!A==", std::nullopt},
      {"Zg==Zg==", std::nullopt},
      {"Z===", std::nullopt},
      {"Zm9v-_==", std::nullopt},
  };
  for (const Case& c : cases) {
    CryptoResult result = Crypto::Base64Decode(c.text);
    EXPECT_EQ(result.ok, c.bytes.has_value()) << c.text << ": " << result.error;
    if (c.bytes && result.ok) {
      EXPECT_EQ(result.value, *c.bytes) << c.text;
    }
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)).value, all);
}

class HttpClientTest : public RemoteConfigTest {
 protected:
  HttpResponse Await(int& calls, const std::optional<HttpResponse>& response) {
    EXPECT_TRUE(StepUntil([&] { return response.has_value(); }));
    EXPECT_EQ(calls, 1);
    return response.value_or(HttpResponse{});
  }
  LoopbackHttpServer http;
};

TEST_F(HttpClientTest, AnswersArriveOnALaterFrameThroughTheCallback) {
  http.SetAnswer(200, "hello");
  int calls = 0;
  std::optional<HttpResponse> response;
  HttpClient::Get(http.Url("/a?b=1"), [&](const HttpResponse& r) {
    ++calls;
    response = r;
  });
  EXPECT_EQ(calls, 0);  // never from inside the call
  HttpResponse r = Await(calls, response);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(http.Requests().at(0).target, "/a?b=1");
}

TEST_F(HttpClientTest, FormFieldsAreUrlEncoded) {
  EXPECT_EQ(HttpClient::EncodeForm({{"data", R"({"a":"b c"})"}, {"x", "1&2=3~"}}),
            "data=%7B%22a%22%3A%22b+c%22%7D&x=1%262%3D3~");
  EXPECT_EQ(HttpClient::EncodeForm({{"k", "\xC3\xA9"}}), "k=%C3%A9");
}

TEST_F(HttpClientTest, OversizedAnswerRefusedAndCancelledRequestSilent) {
  http.SetAnswer(200, std::string(5000, 'z'));
  int calls = 0;
  std::optional<HttpResponse> response;
  HttpRequestOptions small;
  small.maxResponseBytes = 4096;
  HttpClient::Get(
      http.Url(),
      [&](const HttpResponse& r) {
        ++calls;
        response = r;
      },
      small);
  HttpResponse r = Await(calls, response);
  EXPECT_TRUE(r.isNetworkError);
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.error.find("larger than 4096"), std::string::npos) << r.error;

  int cancelled = 0;
  int id = HttpClient::Get(http.Url(), [&](const HttpResponse&) { ++cancelled; });
  HttpClient::Cancel(id);
  int failed = HttpClient::Get("", [&](const HttpResponse&) { ++cancelled; });
  HttpClient::Cancel(failed);
  engine->StepFrames(20);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
  auto dir = std::filesystem::temp_directory_path() / ("pt-tls-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
  bool made = false;
  openssl_cli::Run(
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout " +
          key + " -out " + cert + " 2>/dev/null",
      &made);
  ASSERT_TRUE(made);
  int port;
  {
    LoopbackHttpServer probe;  // a free port, handed to the TLS server
    port = probe.port();
  }
  std::string accept = "127.0.0.1:" + std::to_string(port);
  const char* argv[] = {"openssl", "s_server",   "-quiet", "-www",      "-accept", accept.c_str(),
                        "-cert",   cert.c_str(), "-key",   key.c_str(), nullptr};
  pid_t server = 0;
  ASSERT_EQ(posix_spawnp(&server, "openssl", nullptr, nullptr, const_cast<char**>(argv), environ),
            0);
  std::string url = "https://127.0.0.1:" + std::to_string(port) + "/";
  // retry while the server comes up: only a certificate refusal counts
  std::string error;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::optional<HttpResponse> response;
    HttpClient::Get(url, [&](const HttpResponse& r) { response = r; });
    StepUntil([&] { return response.has_value(); });
    error = response ? response->error : "";
    if (error.find("certificate") != std::string::npos) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  std::filesystem::remove_all(dir);
  EXPECT_NE(error.find("certificate"), std::string::npos) << error;
}

}  // namespace
