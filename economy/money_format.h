#pragma once
// Number texts of coin amounts: "N0" (group separators, no decimals, a leading minus).

#include <cstdint>
#include <string>

class MoneyFormat {
 public:
  // 12345 -> "12,345", -1234 -> "-1,234".
  static std::string N0(int64_t value);
  // "+{0}" with N0 above 0, otherwise N0 alone (a change of 0 reads "0").
  static std::string Change(int64_t value);
};
