/*
 * Wraps OpenSSL's one-shot Base64 calls and its AES-256-CBC cipher behind functions that take and
 * return whole byte strings. Both cipher directions share AesCbc, which checks sizes before it
 * touches OpenSSL and returns output only after the final padding step succeeds. Base64Decode
 * validates the text itself before handing it over, so it can name the position of a bad
 * character.
 */
#include "platform/crypto/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace {

CryptoResult Fail(std::string error) {
  return CryptoResult{false, {}, std::move(error)};
}

// Reports the oldest queued error and clears the rest, so that a later failure on this thread does
// not pick up leftovers from this one.
std::string OpenSslError(const char* what) {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof(text));
  return std::string(what) + ": " + text;
}

CryptoResult AesCbc(bool encrypt, std::string_view input, std::string_view key,
                    std::string_view iv) {
  if (key.size() != Crypto::kAes256KeySize) {
    return Fail("AES key must be 32 bytes, got " + std::to_string(key.size()));
  }
  if (iv.size() != Crypto::kAesBlockSize) {
    return Fail("AES IV must be 16 bytes, got " + std::to_string(iv.size()));
  }
  // Only decryption needs whole blocks. Encryption takes any length, and an empty input becomes
  // one block made up of padding.
  if (!encrypt && (input.empty() || input.size() % Crypto::kAesBlockSize != 0)) {
    return Fail("cipher text length " + std::to_string(input.size()) +
                " is not a positive multiple of the block size");
  }
  // The unique_ptr frees the context on every return below, including the failures.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  if (!ctx) return Fail(OpenSslError("cannot make a cipher context"));
  auto keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  auto ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes,
                        encrypt ? 1 : 0) != 1) {
    return Fail(OpenSslError("cannot set up AES-256-CBC"));
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough. A 20-byte text yields 16 bytes from
  // the update and 16 from the final call, 32 in a buffer of 36.
  std::string out(input.size() + Crypto::kAesBlockSize, '\0');
  int written = 0;
  int total = 0;
  auto outBytes = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), outBytes, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return Fail(OpenSslError(encrypt ? "encryption failed" : "decryption failed"));
  }
  total = written;
  // The final call writes after what the update produced. On decryption the update holds back the
  // last block, because its padding can be checked and removed only here.
  if (EVP_CipherFinal_ex(ctx.get(), outBytes + total, &written) != 1) {
    // wrong key or IV, or a damaged text: the padding does not check out
    return Fail(OpenSslError(encrypt ? "encryption failed" : "bad decrypt (padding invalid)"));
  }
  total += written;
  out.resize(static_cast<size_t>(total));
  return CryptoResult{true, std::move(out), {}};
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

CryptoResult Crypto::AesCbcDecrypt(std::string_view cipherText, std::string_view key,
                                   std::string_view iv) {
  return AesCbc(false, cipherText, key, iv);
}

CryptoResult Crypto::AesCbcEncrypt(std::string_view plainText, std::string_view key,
                                   std::string_view iv) {
  return AesCbc(true, plainText, key, iv);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
  // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte, which the resize drops.
  // Five bytes need 4 * ((5 + 2) / 3) + 1 = 9, and 8 remain.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

CryptoResult Crypto::Base64Decode(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) compact.push_back(c);
  }
  if (compact.size() % 4 != 0) {
    return Fail("Base64 text length " + std::to_string(compact.size()) + " is not a multiple of 4");
  }
  // At most two '=' count as padding. Any other one, in the middle or as a third at the end, fails
  // the character check below.
  size_t padding = 0;
  while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') {
    ++padding;
  }
  for (size_t i = 0; i + padding < compact.size(); ++i) {
    if (!IsBase64Char(compact[i])) {
      // The position counts characters after white space was removed, not those of the original
      // text.
      return Fail("invalid Base64 character at position " + std::to_string(i));
    }
  }
  if (compact.empty()) return CryptoResult{true, {}, {}};
  std::string out(compact.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(compact.data()),
                          static_cast<int>(compact.size()));
  if (n < 0) return Fail("invalid Base64 text");
  // EVP_DecodeBlock counts the padding as zero bytes
  out.resize(static_cast<size_t>(n) - padding);
  return CryptoResult{true, std::move(out), {}};
}
