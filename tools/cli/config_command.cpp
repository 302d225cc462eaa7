// `config encrypt FILE` / `config decrypt FILE`: makes and reads the configuration endpoint's
// answer body with the key and IV of the application configuration, so the makers can author
// the remote document and check what they serve. `config serve FILE` answers every request on
// a loopback port with that file, for a local run of the game against it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/asset_locator.h"
#include "platform/crypto/crypto.h"
#include "tools/cli/command.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

int Fail(const std::string& message) {
  std::fprintf(stderr, "puzzle-trio-tool config: %s\n", message.c_str());
  return 1;
}

// The tool prints the usage line for a 2.
constexpr int kBadUsage = 2;

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return static_cast<bool>(in) || in.eof();
}

std::string DefaultConfigPath() {
  return AssetLocator::Path("config/app_config.json");
}

// The key and IV of the configuration's "RemoteServerSelf" member; an error text otherwise.
std::string ReadSecrets(const std::string& path, std::string& key, std::string& iv) {
  std::string text;
  if (!ReadFile(path, text)) return "cannot read configuration file " + path;
  auto config = nlohmann::json::parse(text, nullptr, false);
  if (config.is_discarded() || !config.is_object()) {
    return "configuration file is not a JSON object: " + path;
  }
  auto server = config.find("RemoteServerSelf");
  if (server == config.end() || !server->is_object() || !server->contains("code") ||
      !server->contains("codeiv") || !(*server)["code"].is_string() ||
      !(*server)["codeiv"].is_string()) {
    return "no RemoteServerSelf code and codeiv texts in " + path;
  }
  key = (*server)["code"].get<std::string>();
  iv = (*server)["codeiv"].get<std::string>();
  return {};
}

bool IsJsonObject(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  return !json.is_discarded() && json.is_object();
}

// One client at a time: a request must arrive whole within this time and size, so a stuck
// or endless client cannot hold the others up.
constexpr int kRequestMilliseconds = 2000;
constexpr size_t kMaxRequestBytes = size_t{1} << 20;

// Reads one request (head and body) so the client sees its whole request taken; false when
// it does not come whole in time.
bool ReadRequest(int client) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestMilliseconds);
  std::string data;
  char buffer[4096];
  auto receive = [&]() -> bool {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{client, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
    if (n <= 0 || data.size() + static_cast<size_t>(n) > kMaxRequestBytes) return false;
    data.append(buffer, static_cast<size_t>(n));
    return true;
  };
  size_t headEnd;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (!receive()) return false;
  }
  size_t length = 0;
  std::string head = data.substr(0, headEnd);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (size_t at = head.find("content-length:"); at != std::string::npos) {
    length = std::strtoul(head.c_str() + at + 15, nullptr, 10);
  }
  while (data.size() - headEnd - 4 < length) {
    if (!receive()) return false;
  }
  return true;
}

int Serve(const std::string& file, int port) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from outside
  address.sin_port = htons(static_cast<uint16_t>(port));
  socklen_t size = sizeof(address);
  if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener, 8) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return Fail("cannot listen on 127.0.0.1:" + std::to_string(port));
  }
  std::fprintf(stderr, "serving %s on http://127.0.0.1:%d/ (Ctrl-C stops)\n", file.c_str(),
               ntohs(address.sin_port));
  for (;;) {
    int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) continue;
    if (!ReadRequest(client)) {
      std::fprintf(stderr, "dropped a request that did not arrive whole in time\n");
      ::close(client);
      continue;
    }
    // a client that stops reading cannot hold the answer up either
    timeval sendLimit{kRequestMilliseconds / 1000, 0};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
    std::string body;
    // read at every request, so an edited answer is served at once
    bool found = ReadFile(file, body);
    std::string status = found ? "200 OK" : "404 Not Found";
    std::string response = "HTTP/1.1 " + status +
                           "\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                           "Content-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body;
    size_t sent = 0;
    while (sent < response.size()) {
      ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::close(client);
  }
}

}  // namespace

int RunConfigCommand(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  std::string configPath = DefaultConfigPath();
  int port = 8931;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--config") {
      if (i + 1 >= args.size()) return kBadUsage;
      configPath = args[++i];
    } else if (args[i] == "--port") {
      char* end = nullptr;
      long value = i + 1 < args.size() ? std::strtol(args[i + 1].c_str(), &end, 10) : -1;
      if (!end || *end || value < 0 || value > 65535) return kBadUsage;
      port = static_cast<int>(value);
      ++i;
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) return kBadUsage;
  const std::string& file = positional[1];
  if (positional[0] == "serve") return Serve(file, port);
  if (positional[0] != "encrypt" && positional[0] != "decrypt") return kBadUsage;
  std::string key, iv;
  if (std::string error = ReadSecrets(configPath, key, iv); !error.empty()) return Fail(error);
  std::string input;
  if (!ReadFile(file, input)) return Fail("cannot read " + file);

  if (positional[0] == "encrypt") {
    if (!IsJsonObject(input)) return Fail(file + " is not a JSON object");
    CryptoResult cipher = Crypto::AesCbcEncrypt(input, key, iv);
    if (!cipher.ok) return Fail(cipher.error);
    std::cout << Crypto::Base64Encode(cipher.value) << '\n';
    return 0;
  }
  CryptoResult cipher = Crypto::Base64Decode(input);
  if (!cipher.ok) return Fail(file + ": " + cipher.error);
  CryptoResult plain = Crypto::AesCbcDecrypt(cipher.value, key, iv);
  if (!plain.ok) return Fail(file + ": " + plain.error);
  std::string_view text = plain.value;
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (!IsJsonObject(text)) return Fail(file + " does not decrypt to a JSON object");
  std::cout << text;
  if (!text.ends_with('\n')) std::cout << '\n';
  return 0;
}
