// The order in which the asset folder is found, and what a folder without assets does.

#include "platform/assets/asset_locator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class AssetLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() / ("pt-assets-" + std::to_string(getpid()));
    fs::remove_all(base);
    unsetenv(AssetLocator::kEnvironmentVariable);
    AssetLocator::Reset();
  }
  void TearDown() override {
    unsetenv(AssetLocator::kEnvironmentVariable);
    AssetLocator::Reset();
    fs::remove_all(base);
  }
  // A folder that holds assets (the default configuration marks it).
  fs::path MakeAssets(const std::string& name) {
    fs::path folder = base / name;
    fs::create_directories(folder / "config");
    std::ofstream(folder / "config/app_config.json") << "{}";
    return folder;
  }
  fs::path base;
};

TEST_F(AssetLocatorTest, AnExplicitFolderComesBeforeTheEnvironmentAndTheBuildTree) {
  fs::path named = MakeAssets("named");
  fs::path fromEnv = MakeAssets("env");
  setenv(AssetLocator::kEnvironmentVariable, fromEnv.c_str(), 1);

  std::string error;
  ASSERT_TRUE(AssetLocator::Locate(named.string(), &error)) << error;
  EXPECT_EQ(AssetLocator::Root(), named.string());
  EXPECT_EQ(AssetLocator::Path("levels/blockout/0.txt"), named.string() + "/levels/blockout/0.txt");

  ASSERT_TRUE(AssetLocator::Locate("", &error)) << error;
  EXPECT_EQ(AssetLocator::Root(), fromEnv.string());

  // Nothing named: this test runs from the build folder, so the source tree's assets serve.
  unsetenv(AssetLocator::kEnvironmentVariable);
  ASSERT_TRUE(AssetLocator::Locate("", &error)) << error;
  EXPECT_TRUE(fs::is_regular_file(AssetLocator::Path("config/app_config.json")));
  EXPECT_TRUE(fs::is_directory(AssetLocator::Path("fonts")));
}

TEST_F(AssetLocatorTest, ANamedFolderWithoutAssetsIsAnErrorAndKeepsTheFolderFoundBefore) {
  fs::path good = MakeAssets("good");
  fs::path empty = base / "empty";
  fs::create_directories(empty);
  std::string error;
  ASSERT_TRUE(AssetLocator::Locate(good.string(), &error));

  EXPECT_FALSE(AssetLocator::Locate(empty.string(), &error));
  EXPECT_NE(error.find(empty.string()), std::string::npos) << error;
  EXPECT_EQ(AssetLocator::Root(), good.string());

  // A wrong environment variable is not skipped in favour of another folder.
  setenv(AssetLocator::kEnvironmentVariable, (base / "missing").c_str(), 1);
  EXPECT_FALSE(AssetLocator::Locate("", &error));
  EXPECT_NE(error.find(AssetLocator::kEnvironmentVariable), std::string::npos) << error;
}

}  // namespace
