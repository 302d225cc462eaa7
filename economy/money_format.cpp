/*
 * Builds the text from the digits of the magnitude and adds the sign separately, so a minus never
 * counts toward a group of three.
 */
#include "economy/money_format.h"

std::string MoneyFormat::N0(int64_t value) {
  // the magnitude in unsigned, so the lowest int64 has one too
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (value < 0) out += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // For 12345 the comma goes in at i = 2, where 3 digits remain; i > 0 keeps 123456 from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string MoneyFormat::Change(int64_t value) {
  return value > 0 ? "+" + N0(value) : N0(value);
}
