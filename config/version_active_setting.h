#pragma once
// The one application version whose ads are switched, and its activation time for the
// native side.

#include <string>

#include "config/json_record.h"

class VersionActiveSetting {
 public:
  std::string version;
  int bonus_active_time = 0;
  bool is_disable_all = false;

  template <class V>
  void VisitFields(V&& v) {
    v("version", version);
    v("bonus_active_time", bonus_active_time, json_record::kSeconds);
    v("is_disable_all", is_disable_all);
  }
};
