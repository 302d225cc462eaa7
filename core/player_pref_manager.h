#pragma once
// Flags that several screens share, kept in the preferences store as ints (> 0 is true).

#include <string_view>

#include "core/singleton.h"

class PlayerPrefManager : public Singleton<PlayerPrefManager> {
 public:
  // Whether the guide to the shop was already shown.
  bool IsShopGuided() const;
  void SetShopGuidedStatus(bool enable);

  // A flag under any key: true when the stored int is above 0; absent reads false.
  bool GetBool(std::string_view key) const;
  // Stores 1 or 0.
  void SetBool(std::string_view key, bool enable);
};
