#pragma once
// The makers' own configuration endpoint: posts the application's identity at most once per
// cache interval, keeps the encrypted answer in the preferences, and serves the decrypted
// document. Between fetches, and whenever the endpoint fails, the cached answer is used.

#include <optional>
#include <string>

#include "config/remote_server_base.h"
#include "platform/engine/sequence.h"

// The request record: who is asking.
class RemoteClientData {
 public:
  std::string appid;
  std::string version;

  // Filled from the running application.
  static RemoteClientData Current();
  // {"appid":…,"version":…}, in this order.
  std::string ToJson() const;
};

class RemoteServerSelf : public RemoteServerBase {
 public:
  static constexpr const char* TAG = "REMOTE SELF";

  std::string url;
  // Hours during which a cached answer is used without asking the endpoint.
  int hoursInterval = 0;
  // AES-256 key (32 ASCII characters) and IV (16). Secrets: never logged.
  std::string code;
  std::string codeiv;

  void Fetch() override;

  bool IsValidToFetch();
  void TryToLoadFromCache();
  // Decrypts and reads `jsonData` (an answer body) and tells the listeners; false (logged)
  // when it is not a document.
  bool CallbackFetchDone(const std::string& jsonData);
  // Base64 text -> plaintext; throws std::runtime_error naming what failed.
  std::string Decrypt(const std::string& text) const;

 protected:
  void OnDestroy() override;

 private:
  Sequence FetchSequence();
  // The answer's document; logs why and gives nothing when it is not a JSON object.
  std::optional<DataMap> DecodeDocument(const std::string& body) const;

  int request_ = 0;
};
