#pragma once
// Symmetric cipher and text encoding of the device services: AES-256-CBC with PKCS#7 padding
// and Base64. Failures come back as a result with an error text; keys and IVs never appear in
// that text.

#include <string>
#include <string_view>

struct CryptoResult {
  bool ok = false;
  std::string value;  // the output bytes when ok
  std::string error;  // one line when not ok
};

class Crypto {
 public:
  static constexpr size_t kAes256KeySize = 32;
  static constexpr size_t kAesBlockSize = 16;

  // `key` must be 32 bytes and `iv` 16 bytes; the padding is checked on decryption.
  static CryptoResult AesCbcDecrypt(std::string_view cipherText, std::string_view key,
                                    std::string_view iv);
  static CryptoResult AesCbcEncrypt(std::string_view plainText, std::string_view key,
                                    std::string_view iv);

  // Standard alphabet with padding, on one line.
  static std::string Base64Encode(std::string_view bytes);
  // Standard alphabet; white space anywhere is skipped, padding is required as in the
  // encoder's output, and any other character is an error.
  static CryptoResult Base64Decode(std::string_view text);
};
