#pragma once
// Ciphertexts and plaintexts made by the `openssl enc` command, the peer our AES code must
// agree with. Keys and IVs are given as the ASCII texts the application configuration holds.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace openssl_cli {

inline std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 15]);
  }
  return hex;
}

// Runs a shell command and returns its stdout; `ok` tells whether it exited with 0.
inline std::string Run(const std::string& command, bool* ok = nullptr) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    if (ok) *ok = false;
    return out;
  }
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
  int status = ::pclose(pipe);
  if (ok) *ok = status == 0;
  return out;
}

inline std::filesystem::path WriteTemp(const std::string& name, const std::string& content) {
  auto path = std::filesystem::temp_directory_path() /
              ("pt-openssl-" + std::to_string(::getpid()) + "-" + name);
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

// Base64 (one line) of `plainText` encrypted with AES-256-CBC and PKCS#7 padding.
inline std::string Encrypt(const std::string& plainText, const std::string& key,
                           const std::string& iv) {
  auto in = WriteTemp("plain", plainText);
  std::string out = Run("openssl enc -aes-256-cbc -K " + Hex(key) + " -iv " + Hex(iv) +
                        " -a -A -in " + in.string());
  std::filesystem::remove(in);
  return out;
}

// The plaintext of a Base64 ciphertext; `ok` is false when openssl refuses it.
inline std::string Decrypt(const std::string& base64, const std::string& key, const std::string& iv,
                           bool* ok = nullptr) {
  auto in = WriteTemp("cipher", base64 + "\n");
  std::string out = Run("openssl enc -d -aes-256-cbc -K " + Hex(key) + " -iv " + Hex(iv) +
                            " -a -A -in " + in.string() + " 2>/dev/null",
                        ok);
  std::filesystem::remove(in);
  return out;
}

}  // namespace openssl_cli
