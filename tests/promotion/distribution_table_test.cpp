// The distribution table's lines and escapes.

#include "promotion/distribution_table.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace {

// Checks that backslash escapes turn into the bytes they spell and malformed ones give an empty
// optional, then that Parse builds its map through the same escapes while leaving out lines it
// cannot use. Both functions are static and take literal text, so no engine or data folder is
// needed.
TEST(DistributionTable, UnescapesAsRegularExpressionEscapes) {
  struct Case {
    const char* field;
    const char* expected;
  };
  const Case cases[] = {
      {"abc\\u0041", "abcA"},
      {"a\\nb\\tc\\rd", "a\nb\tc\rd"},
      {"back\\\\slash", "back\\slash"},
      {"\\,comma\\.", ",comma."},
      {"\\x41\\x7a", "Az"},
      {"\\101\\0", "A\0"},  // octal
      {"\\cA", "\x01"},
      {"caf\\u00E9", "caf\xC3\xA9"},           // two bytes of UTF-8
      {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},  // a surrogate pair is one character
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    std::string expected = c.expected;
    // The NUL from \0 ends a C string, so the literal alone would compare as just "A"; the length
    // of 2 keeps it.
    if (std::string(c.field) == "\\101\\0") expected = std::string("A\0", 2);
    EXPECT_EQ(DistributionTable::Unescape(c.field), expected) << c.field;
  }
  for (const char* broken : {"trailing\\", "\\u12", "\\xZ1", "\\q", "\\c1"}) {
    EXPECT_FALSE(DistributionTable::Unescape(broken).has_value()) << broken;
  }
}

TEST(DistributionTable, SkipsTheHeaderShortLinesAndBrokenEscapes) {
  Log::SetStderr(false);
  // The first "three" line wins over the later one, and line breaks are dropped even when spelled
  // as escapes, so line\nbreak becomes linebreak.
  auto table = DistributionTable::Parse(
      "GameId,Promotion\r\n"
      "abc\\u0041,bouncy\r\n"
      "three,fields,ignored\n"
      "no comma here\n"
      "bad\\q,x\n"
      "three,again\n"
      "line\\nbreak,value\\r\n");
  Log::SetStderr(true);
  EXPECT_EQ(table, (std::map<std::string, std::string>{
                       {"abcA", "bouncy"}, {"three", "fields"}, {"linebreak", "value"}}));
  EXPECT_TRUE(DistributionTable::Parse("GameId,Promotion").empty());
  EXPECT_TRUE(DistributionTable::Parse("").empty());
}

}  // namespace
