#pragma once
// The distribution table: which promotion key each distribution key of the makers' games
// shows. Text lines "distribution key,promotion key" after one header line; each field has
// its backslash escapes resolved and its line breaks dropped.

#include <map>
#include <optional>
#include <string>
#include <string_view>

class DistributionTable {
 public:
  // Lines with fewer than two fields (a trailing line feed makes one) or a broken escape are
  // skipped with a log line; the first line of a repeated key wins.
  static std::map<std::string, std::string> Parse(std::string_view text);

  // Resolves \n \t \r \f \v \a \b \e, \xHH, \uHHHH (as UTF-8), \0 and octal digits, \cX,
  // and a backslash before any other character (that character); empty when broken (a lone
  // backslash at the end, too few hex digits).
  static std::optional<std::string> Unescape(std::string_view field);
};
