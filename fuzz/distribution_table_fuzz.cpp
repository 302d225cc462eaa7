// Feeds arbitrary text to the distribution table reader. Besides not crashing: no key or
// value keeps a line break, and text without backslashes unescapes to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/log.h"
#include "promotion/distribution_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetStderr(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& [key, value] : DistributionTable::Parse(text)) {
    if (key.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    if (value.find_first_of("\r\n") != std::string::npos) __builtin_trap();
  }
  auto unescaped = DistributionTable::Unescape(text);
  if (text.find('\\') == std::string_view::npos && unescaped != std::string(text)) {
    __builtin_trap();
  }
  return 0;
}
