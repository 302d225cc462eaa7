#pragma once
// The cache of the remote configuration answer: the text as the endpoint sent it, and the
// time stamp of when it came.

#include <string>
#include <string_view>

#include "core/pref_keys.h"
#include "core/singleton.h"

class ModulePlayerPrefManager : public Singleton<ModulePlayerPrefManager> {
 public:
  std::string remote_cofig_key = PrefKeys::kRemoteCofigKey;
  std::string remote_config_last_time_key = PrefKeys::kRemoteConfigLastTime;

  void SaveRemoteConfigData(std::string_view data);
  // Empty when nothing was cached yet.
  std::string GetRemoteConfigData() const;
  // Stores the current local wall-clock time stamp.
  void SaveRemoteConfigLastTime();
  // 0 when nothing was cached yet.
  int GetRemoteConfigLastTime() const;
};
