/*
 * Reads the running version as a number, downloads the published record and opens the notice when
 * the published number is greater. Start launches the check as one sequence, which ends early when
 * there is no address, the request fails or the record cannot be read.
 */
#include "config/update_checker.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "config/json_record.h"
#include "config/popup_update_notice.h"
#include "platform/engine/log.h"
#include "platform/net/http_client.h"
#include "platform/services/app_info.h"

std::optional<float> UpdateChecker::ParseVersion(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  // For empty or blank text both positions are npos and must not be used as offsets below.
  if (begin == std::string::npos) return std::nullopt;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // std::from_chars takes a minus sign but no plus, so "+1.5" is read from the 1.
  if (*first == '+') ++first;
  float value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The number has to use up the whole text: "1.0.0" stops after "1.0", so ptr is not last and
  // nothing is returned. The finite check turns away "inf" and "nan", which from_chars accepts.
  if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

void UpdateChecker::Start() {
  StartSequence(CheckingUpdate());
}

void UpdateChecker::OnDestroy() {
  if (request_) HttpClient::Cancel(request_);
  request_ = 0;
}

Sequence UpdateChecker::CheckingUpdate() {
  if (std::optional<float> parsed = ParseVersion(AppInfo::Version())) {
    currentVersion = *parsed;
  }
  if (updateCheckUrl.empty()) co_return;  // no address configured: nothing to compare with
  auto result = std::make_shared<std::optional<HttpResponse>>();
  request_ = HttpClient::Get(updateCheckUrl,
                             [result](const HttpResponse& response) { *result = response; });
  // a plain pointer: the frame's `result` keeps it alive (the compiler destroys temporaries
  // of a co_await twice, so the wait must capture nothing that owns)
  std::optional<HttpResponse>* slot = result.get();
  co_await WaitUntil([slot] { return slot->has_value(); });
  request_ = 0;
  const HttpResponse& response = **result;
  if (!response.error.empty()) {
    Log::Info("requestUpdate.error: " + response.error);
    co_return;
  }
  try {
    versionData = ReadJsonRecord<VersionData>(Json::parse(response.body));
  } catch (const std::exception& e) {
    Log::Error(e.what());
    co_return;
  }
  Log::Info("versionGeted: " + response.body);
  // Versions compare as decimal numbers: 1.25 is newer than 1.2 and older than 1.3. An equal
  // version shows nothing.
  if (versionData.version > currentVersion) PopupUpdateNotice::Show(versionData);
}
