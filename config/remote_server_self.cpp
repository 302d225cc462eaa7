/*
 * Gets the configuration document from the endpoint or from the preferences and hands it to the
 * listeners. Fetch chooses between the two by the age of the cached answer; FetchSequence posts
 * the request and turns to the cache when no usable document comes back. Both sources go through
 * DecodeDocument, which undoes Base64 and AES before parsing, since the cache holds the answer
 * body as it was received. `data` changes only after a successful decode.
 */
#include "config/remote_server_self.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/game_utilities_helper.h"
#include "core/module_player_pref_manager.h"
#include "core/qor_log.h"
#include "platform/crypto/crypto.h"
#include "platform/net/http_client.h"
#include "platform/services/app_info.h"

namespace {
constexpr int64_t kSecondsPerHour = 3600;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

RemoteClientData RemoteClientData::Current() {
  return RemoteClientData{AppInfo::Identifier(), AppInfo::Version()};
}

std::string RemoteClientData::ToJson() const {
  Json json = Json::object();
  json["appid"] = appid;
  json["version"] = version;
  return json.dump();
}

// The cache path and the path without a url tell the listeners before this returns, so listeners
// have to be added before the call.
void RemoteServerSelf::Fetch() {
  if (IsValidToFetch()) {
    QorLog::D(TAG, "Start fetching from server...");
    if (url.empty()) {
      // nothing to ask (a build without an endpoint): the cache or the defaults stay
      QorLog::D(TAG, "No server url set");
      TryToLoadFromCache();
      return;
    }
    StartSequence(FetchSequence());
  } else {
    QorLog::D(TAG, "Not valid to fetching now!");
    TryToLoadFromCache();
  }
}

bool RemoteServerSelf::IsValidToFetch() {
  ModulePlayerPrefManager* prefs = ModulePlayerPrefManager::Instance();
  // With no cached answer there is nothing to fall back on, so the stored time is not looked at.
  if (prefs->GetRemoteConfigData().empty()) return true;
  // 64 bits: a large interval must not wrap into the past
  int64_t due =
      int64_t{prefs->GetRemoteConfigLastTime()} + int64_t{hoursInterval} * kSecondsPerHour;
  int64_t now = GameUtilitiesHelper::Instance()->GetCurrentTimeStamp();
  QorLog::D(TAG, "Cache valid in: " + std::to_string(due - now));
  // With hoursInterval 12 and a last time of 1000000, due is 1000000 + 43200 = 1043200, and from
  // that second on the endpoint is asked again. An interval of 0 makes the cache due at once.
  return now >= due;
}

Sequence RemoteServerSelf::FetchSequence() {
  std::string form = RemoteClientData::Current().ToJson();
  auto result = std::make_shared<std::optional<HttpResponse>>();
  // The callback shares ownership of `result`, so a response that comes after the sequence is gone
  // still writes to live memory.
  request_ = HttpClient::PostForm(url, {{"data", form}},
                                  [result](const HttpResponse& response) { *result = response; });
  // a plain pointer: the frame's `result` keeps it alive (the compiler destroys temporaries
  // of a co_await twice, so the wait must capture nothing that owns)
  std::optional<HttpResponse>* slot = result.get();
  co_await WaitUntil([slot] { return slot->has_value(); });
  // The response is in, so OnDestroy has nothing left to cancel.
  request_ = 0;
  const HttpResponse& res = **result;
  if (res.isNetworkError || res.isHttpError) {
    QorLog::E(TAG, res.error);
  } else if (res.status == 200) {
    // An answer that is no document must not replace the last good one, nor its time.
    if (std::optional<DataMap> document = DecodeDocument(res.body)) {
      // Set before the listeners run, because they read the document through HasKey and GetData.
      data = std::move(document);
      RaiseFetchDone(true);
      // Saves the body still encrypted, the form that TryToLoadFromCache expects.
      ModulePlayerPrefManager::Instance()->SaveRemoteConfigData(res.body);
      // A failed fetch skips this line, so the cache stays due and the next Fetch asks again.
      ModulePlayerPrefManager::Instance()->SaveRemoteConfigLastTime();
      co_return;
    }
  } else {
    QorLog::E(TAG, "Error 500");
  }
  // Network errors, other status codes and unreadable answers all end here.
  TryToLoadFromCache();
}

void RemoteServerSelf::TryToLoadFromCache() {
  QorLog::D(TAG, "Try to load from cache");
  CallbackFetchDone(ModulePlayerPrefManager::Instance()->GetRemoteConfigData());
}

bool RemoteServerSelf::CallbackFetchDone(const std::string& jsonData) {
  // An empty cache counts as a failure without a decode, so no decoding error is logged for it.
  std::optional<DataMap> map = jsonData.empty() ? std::nullopt : DecodeDocument(jsonData);
  // Moving from an optional leaves it engaged, so has_value() below still tells whether the decode
  // worked. On failure `data` keeps the earlier document.
  if (map) data = std::move(map);
  RaiseFetchDone(map.has_value());
  return map.has_value();
}

std::optional<RemoteServerBase::DataMap> RemoteServerSelf::DecodeDocument(
    const std::string& body) const {
  try {
    // Decrypt and Json::parse both report by throwing, so the one catch below turns any of their
    // failures into an empty result.
    std::string plainText = Decrypt(body);
    Json document = Json::parse(plainText);
    if (!document.is_object()) {
      throw std::runtime_error("the document is " + json_record::Describe(document) +
                               ", not an object");
    }
    DataMap map;
    for (auto& [key, value] : document.items()) map[key] = std::move(value);
    return map;
  } catch (const std::exception& e) {
    QorLog::E(TAG, std::string("Fetch fail: ") + e.what());
    return std::nullopt;
  }
}

std::string RemoteServerSelf::Decrypt(const std::string& text) const {
  CryptoResult cipherText = Crypto::Base64Decode(text);
  if (!cipherText.ok) throw std::runtime_error(cipherText.error);
  CryptoResult plain = Crypto::AesCbcDecrypt(cipherText.value, code, codeiv);
  if (!plain.ok) throw std::runtime_error(plain.error);
  std::string_view bytes = plain.value;
  // Only a mark at the very start is dropped; text without one passes unchanged.
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return std::string(bytes);
}

void RemoteServerSelf::OnDestroy() {
  if (request_) HttpClient::Cancel(request_);
  request_ = 0;
}
