// Feeds arbitrary answers through the remote configuration chain: Base64, AES, the document
// and every settings record. An input starting with '{' skips the decoding, so the records
// are reached directly. A record that reads must write and read back to the same record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/ad_network_setting.h"
#include "config/game_block_puzzle_settings.h"
#include "config/game_brain_physics_settings.h"
#include "config/game_common_settings.h"
#include "config/game_settings.h"
#include "config/json_record.h"
#include "config/version_active_setting.h"
#include "config/version_data.h"
#include "platform/crypto/crypto.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

template <class T>
void ReadRecord(const Json& value) {
  T record;
  try {
    record = ReadJsonRecord<T>(value);
  } catch (const JsonRecordError&) {
    return;
  }
  const Json written = WriteJsonRecord(record);
  T again;
  try {
    again = ReadJsonRecord<T>(written);
  } catch (const JsonRecordError&) {
    __builtin_trap();  // a record read once must always read again
  }
  if (WriteJsonRecord(again) != written) __builtin_trap();
}

void ReadDocument(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const Json document = Json::parse(text, nullptr, false);
  if (!document.is_object()) return;
  for (const auto& [key, value] : document.items()) {
    // values may be given as the record's JSON text, as the manager reads them
    const Json record =
        value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
    ReadRecord<GameSettings>(record);
    ReadRecord<GameCommonSettings>(record);
    ReadRecord<GameBlockPuzzleSettings>(record);
    ReadRecord<GameBrainPhysicsSettings>(record);
    ReadRecord<VersionActiveSetting>(record);
    ReadRecord<AdNetworkSetting>(record);
    ReadRecord<VersionData>(record);
    ReadRecord<std::string>(record);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.starts_with('{')) {
    ReadDocument(input);
    return 0;
  }
  const CryptoResult cipher = Crypto::Base64Decode(input);
  if (!cipher.ok) return 0;
  if (Crypto::Base64Decode(Crypto::Base64Encode(cipher.value)).value != cipher.value) {
    __builtin_trap();
  }
  const CryptoResult plain = Crypto::AesCbcDecrypt(cipher.value, kKey, kIv);
  if (plain.ok) ReadDocument(plain.value);
  return 0;
}
