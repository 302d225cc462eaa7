// Members of the application configuration are read one way everywhere: plain values and
// records alike keep the code value when missing or unusable, and the log names the member,
// never its value (some are secrets).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/game_settings.h"
#include "config/json_record.h"
#include "platform/engine/app_config.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace {

// Checks how configuration members are read: first single values from a JSON object, then whole
// records from a named section of the application configuration. The fixture listens to the log
// and collects the error lines, so a test can compare both the values left in its variables and
// the exact messages. TearDown undoes the listener, the stderr switch and the configuration, all
// of which are shared by the whole process.
class ConfigMemberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    listener = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveListener(listener);
    Log::SetStderr(true);
    Application::SetConfig(nlohmann::ordered_json::object());
  }
  int listener = 0;
  std::vector<std::string> errors;
};

TEST_F(ConfigMemberTest, PlainValuesKeepTheCodeValueWhenMissingOrOfTheWrongKind) {
  const auto values = nlohmann::ordered_json::parse(
      R"({"on": true, "count": 3, "delay": 1.5, "word": "secret-key", "off": 1, "n": "2"})");
  // The targets start with values of their own, so a refused read shows as an unchanged variable:
  // n stays 7 and does not become 2 or 0.
  bool on = false, off = false;
  int count = 0, n = 7;
  float delay = 0;
  std::string word, missing = "kept";
  EXPECT_TRUE(app_config::ReadMember(values, "S", "on", on));
  EXPECT_TRUE(app_config::ReadMember(values, "S", "count", count));
  EXPECT_TRUE(app_config::ReadMember(values, "S", "delay", delay));
  EXPECT_TRUE(app_config::ReadMember(values, "S", "word", word));
  EXPECT_FALSE(app_config::ReadMember(values, "S", "missing", missing));
  EXPECT_FALSE(app_config::ReadMember(values, "S", "off", off));  // 1 is no bool
  EXPECT_FALSE(app_config::ReadMember(values, "S", "n", n));      // a text is no number
  EXPECT_TRUE(on);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(delay, 1.5f);
  EXPECT_EQ(word, "secret-key");
  EXPECT_EQ(missing, "kept");
  EXPECT_FALSE(off);
  EXPECT_EQ(n, 7);
  // A missing member is silent; only a member of the wrong kind is logged. That is why three reads
  // fail but two lines are expected.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Unusable configuration value S.off; the code value stays",
                        "Unusable configuration value S.n; the code value stays"}));
}

TEST_F(ConfigMemberTest, RecordsComeFromTheirSectionAndAnUnusableOneKeepsTheCodeRecord) {
  Application::SetConfig(nlohmann::ordered_json::parse(
      R"({"Manager": {"Good": {"CoinPerStar": 70}, "Bad": {"CoinPerStar": "code-1234"}},
          "NotASection": 5})"));
  GameSettings good, bad, absent;
  // 11 is set beforehand to show that a bad record leaves the caller's object as it was.
  bad.CoinPerStar = 11;
  ReadConfigMember("Manager", "Good", good);
  ReadConfigMember("Manager", "Bad", bad);
  ReadConfigMember("NotASection", "Good", absent);
  EXPECT_EQ(good.CoinPerStar, 70);
  EXPECT_EQ(bad.CoinPerStar, 11);
  EXPECT_EQ(absent.CoinPerStar, GameSettings{}.CoinPerStar);
  // Only Bad is logged. A section that is a number, like NotASection, counts as absent and adds no
  // line.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Unusable configuration value Manager.Bad; the code value stays");
}

}  // namespace
