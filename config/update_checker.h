#pragma once
// Downloads the published version record when it starts and, when a newer version is out,
// shows the update notice.

#include <optional>
#include <string>

#include "config/version_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sequence.h"

class UpdateChecker : public Component {
 public:
  std::string updateCheckUrl;
  VersionData versionData;
  // The running version as a number; stays as it is when the version string is not one.
  float currentVersion = 0;

  // The version string read as a decimal number ("1.25"), or nothing ("1.0.0").
  static std::optional<float> ParseVersion(const std::string& text);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Sequence CheckingUpdate();

  int request_ = 0;
};
