#pragma once
// The published version record of the update check: {"version": 1.2, "description": "..."}.

#include <string>

class VersionData {
 public:
  float version = 0;
  std::string description;

  template <class V>
  void VisitFields(V&& v) {
    v("version", version);
    v("description", description);
  }
};
