// The crypto and HTTP services the configuration fetch stands on, against their real peers:
// the openssl command, a loopback HTTP server and an openssl TLS server.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/crypto/crypto.h"
#include "platform/net/http_client.h"
#include "remote_config_fixture.h"
#include "support/loopback_http_server.h"
#include "support/openssl_cli.h"

// Tests encryption, Base64 and the HTTP client by comparing them with independent programs instead
// of with themselves. The crypto tests pass texts to and from the openssl command with one shared
// key and IV. The HTTP tests send requests to a loopback server, or to an openssl TLS server
// started as a child process, and step the engine until the callback has delivered the answer. A
// TLS test therefore has to wait for its server to listen and must stop it afterwards, which the
// server object does in its constructor and destructor.
extern char** environ;

namespace {

TEST(Crypto, AgreesWithTheOpensslCommandBothWays) {
  // The lengths sit around the 16-byte block: empty, one byte, exactly one block, just over two
  // blocks, and a text with multi-byte characters.
  for (const std::string& plain : {std::string(), std::string("x"), std::string(16, 'b'),
                                   std::string(33, 'c'), std::string("{\"é\":\"ü\"}")}) {
    SCOPED_TRACE(plain.size());
    CryptoResult ours = Crypto::AesCbcEncrypt(plain, kTestKey, kTestIv);
    ASSERT_TRUE(ours.ok) << ours.error;
    // An exact multiple still gains a whole block of padding: 0 bytes become 16, 16 become 32 and
    // 33 become 48.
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
  // The plain text has 7 bytes, so its cipher text is one block of 16 and cutting it to 15 leaves
  // no whole block. The wrong key has the right length, so it gets past the length check and fails
  // only at the padding.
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
    // Error texts can end up in a log, so neither the key nor the IV may appear in them, even when
    // they are the cause.
    EXPECT_EQ(result.error.find(c.key), std::string::npos) << c.name;
    EXPECT_EQ(result.error.find(c.iv), std::string::npos) << c.name;
  }
}

TEST(Crypto, Base64DecodesPaddedTextAcrossLineBreaksAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::string> bytes;
  };
  // Spaces and line breaks between symbols are skipped. Refused are a final group that is not four
  // symbols long, a foreign character, text after the padding, a lone symbol (6 bits make no byte)
  // and the URL alphabet with - and _.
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
  // All 256 byte values, zero included, go there and back. As 256 is 85 * 3 + 1, the encoded text
  // also ends in padding.
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)).value, all);
}

class HttpClientTest : public RemoteConfigTest {
 protected:
  // Takes the counter and the response by reference because the callback fills them while the
  // engine steps. If no answer comes, the expectations fail and an empty response is returned, so
  // the caller can go on without reading an empty optional.
  HttpResponse Await(int& calls, const std::optional<HttpResponse>& response) {
    EXPECT_TRUE(StepUntil([&] { return response.has_value(); }));
    EXPECT_EQ(calls, 1);
    return response.value_or(HttpResponse{});
  }
  // Asks until the server is up (a refused connection while it starts counts for nothing).
  HttpResponse GetOnceListening(const std::string& url, const HttpRequestOptions& options) {
    HttpResponse last;
    for (int attempt = 0; attempt < 50; ++attempt) {
      std::optional<HttpResponse> response;
      HttpClient::Get(
          url, [&](const HttpResponse& r) { response = r; }, options);
      StepUntil([&] { return response.has_value(); });
      last = response.value_or(HttpResponse{});
      // The missing first letter lets the search match both "Connect" and "connect". Any other
      // outcome, a certificate error included, ends the loop at once; after 50 tries the last
      // response is returned as it is.
      if (last.error.find("onnect") == std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return last;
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
  // A space becomes + and ~ stays as it is, while & and = inside a value are escaped so that they
  // can't be taken for separators: 1&2=3~ turns into 1%262%3D3~.
  EXPECT_EQ(HttpClient::EncodeForm({{"data", R"({"a":"b c"})"}, {"x", "1&2=3~"}}),
            "data=%7B%22a%22%3A%22b+c%22%7D&x=1%262%3D3~");
  // Characters outside ASCII are escaped byte by byte, so this two-byte character gives two
  // escapes.
  EXPECT_EQ(HttpClient::EncodeForm({{"k", "\xC3\xA9"}}), "k=%C3%A9");
}

TEST_F(HttpClientTest, OversizedAnswerRefusedAndCancelledRequestSilent) {
  http.SetAnswer(200, std::string(5000, 'z'));
  int calls = 0;
  std::optional<HttpResponse> response;
  HttpRequestOptions small;
  // The 5000-byte answer passes this limit. It must be refused as a whole, with an empty body, and
  // not handed over cut to 4096 bytes.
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
  // A request that can't start also gets an id, and cancelling that id must keep its failure from
  // reaching the callback.
  int failed = HttpClient::Get("", [&](const HttpResponse&) { ++cancelled; });
  HttpClient::Cancel(failed);
  // Answers arrive on later frames, so the count means something only after some frames have
  // passed.
  engine->StepFrames(20);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(HttpClient::PendingCount(), 0u);
}

// An openssl TLS server on loopback with a fresh self-signed certificate, answering each
// path with the file of that name, which holds a whole HTTP answer.
class TlsServer {
 public:
  explicit TlsServer(const std::map<std::string, std::string>& answers) {
    dir_ = std::filesystem::temp_directory_path() / ("pt-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const std::string key = (dir_ / "key.pem").string();
    cert_ = (dir_ / "cert.pem").string();
    bool made = false;
    openssl_cli::Run(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + cert_ + " 2>/dev/null",
        &made);
    EXPECT_TRUE(made);
    for (const auto& [name, answer] : answers) std::ofstream(dir_ / name) << answer;
    // Port 0: the server binds a free port itself and names it on its first line, so no
    // other process can take the port between choosing and binding it.
    int out[2];
    if (pipe(out) != 0) {
      ADD_FAILURE() << "no pipe for openssl s_server";
      return;
    }
    // The child's stdout becomes the write end of the pipe, which is how the port number gets back
    // to this process.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The server looks for the answer files in its working directory, hence the cd. With exec,
    // openssl takes the shell's place, so pid_ is the server itself and the later SIGTERM reaches
    // it.
    const std::string command = "cd '" + dir_.string() +
                                "' && exec openssl s_server -HTTP -accept 127.0.0.1:0"
                                " -cert cert.pem -key key.pem 2>/dev/null";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    EXPECT_EQ(posix_spawnp(&pid_, "sh", &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end must go: while it is open, a server that dies early would never
    // give end of file, and reading the port would hang.
    close(out[1]);
    output_ = out[0];  // kept open while the server runs: it writes a line per connection
    port_ = ReadAcceptedPort();
    EXPECT_GT(port_, 0) << "openssl s_server named no port";
  }
  ~TlsServer() {
    // pid_ is still 0 when the constructor gave up early, and kill with 0 would signal the test's
    // own process group.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waits for the child to end before its directory is removed, and leaves no zombie behind.
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
    std::filesystem::remove_all(dir_);
  }
  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }
  const std::string& certificate() const { return cert_; }

 private:
  // Reads the server's output up to its "ACCEPT 127.0.0.1:PORT" line (printed once it
  // listens); 0 when it ends first.
  int ReadAcceptedPort() {
    std::string text;
    char c;
    while (read(output_, &c, 1) == 1) {
      if (c != '\n') {
        text += c;
        continue;
      }
      const std::string prefix = "ACCEPT 127.0.0.1:";
      if (text.rfind(prefix, 0) == 0) return std::atoi(text.c_str() + prefix.size());
      text.clear();
    }
    return 0;
  }

  std::filesystem::path dir_;
  std::string cert_;
  int port_ = 0;
  pid_t pid_ = 0;
  int output_ = -1;
};

TEST_F(HttpClientTest, UntrustedCertificateIsRefused) {
  TlsServer tls({{"ok", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"}});
  // No CA bundle is given here, so nothing vouches for the self-signed certificate.
  const HttpResponse r = GetOnceListening(tls.Url("/ok"), {});
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, RedirectsOfAnHttpsRequestStayOnHttps) {
  http.SetAnswer(200, "plain");
  const auto redirect = [](const std::string& to) {
    return "HTTP/1.0 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n";
  };
  TlsServer tls({{"ok", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"},
                 {"to-http", redirect(http.Url("/"))},
                 {"to-https", redirect("/ok")}});
  HttpRequestOptions trusting;
  trusting.caBundlePath = tls.certificate();

  // The relative Location resolves against the https address, so this redirect is followed to /ok.
  // It proves that redirects work at all before the refused one is tried.
  const HttpResponse secure = GetOnceListening(tls.Url("/to-https"), trusting);
  EXPECT_EQ(secure.status, 200) << secure.error;
  EXPECT_EQ(secure.body, "ok");

  const HttpResponse downgraded = GetOnceListening(tls.Url("/to-http"), trusting);
  EXPECT_TRUE(downgraded.isNetworkError) << downgraded.status << " " << downgraded.body;
  EXPECT_NE(downgraded.body, "plain");
  // The plain server saw no request, so the client stopped before following the redirect and did
  // not merely discard the answer.
  EXPECT_EQ(http.RequestCount(), 0u);
}

}  // namespace
