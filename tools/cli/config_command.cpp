// `config encrypt FILE` / `config decrypt FILE`: makes and reads the configuration endpoint's
// answer body with the key and IV of the application configuration, so the makers can author
// the remote document and check what they serve. `config serve FILE` answers every request on
// a loopback port with that file, for a local run of the game against it.

#include <cctype>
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
#include "tools/cli/loopback_server.h"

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

int Serve(const std::string& file, int port) {
  std::string error = ServeOnLoopback(port, file, [&file](const LoopbackRequest&) {
    LoopbackAnswer answer;
    // read at every request, so an edited answer is served at once
    if (!ReadFile(file, answer.body)) answer.status = "404 Not Found";
    return answer;
  });
  return Fail(error);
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
