#include "platform/render/font_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FontFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = fs::path(PT_BINARY_DIR) / ("font_file_" + std::to_string(::getpid()) + ".bin");
    // larger than a few blocks, and not a whole number of them
    for (int i = 0; i < 3 * 4096 + 777; ++i) bytes.push_back(static_cast<char>((i * 131) >> 3));
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
  }
  void TearDown() override { fs::remove(path); }

  fs::path path;
  std::vector<char> bytes;
};

// Reads as a font library makes them, a seek before each: near and far, backwards, across a
// block's end, larger than a block, at and past the end of the file.
TEST_F(FontFileTest, EveryReadHoldsTheFilesBytesWhereverItSeeks) {
  std::string error;
  SDL_RWops* file = font_file::Open(path.string(), &error);
  ASSERT_TRUE(file) << error;
  const Sint64 size = static_cast<Sint64>(bytes.size());
  EXPECT_EQ(SDL_RWsize(file), size);
  struct Case {
    Sint64 at;
    size_t count;
    size_t expected;
  } cases[] = {
      {0, 12, 12},       {100, 4, 4},       {8, 2, 2},           {4090, 20, 20},
      {500, 9000, 9000},  {4096, 4096, 4096}, {size - 10, 64, 10}, {size, 4, 0},
      {size + 50, 4, 0},  {1, 0, 0},          {12000, 300, 300},   {2, 4094, 4094},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ASSERT_EQ(SDL_RWseek(file, c.at, RW_SEEK_SET), c.at);
    std::vector<char> got(c.count + 1, '\x55');
    ASSERT_EQ(SDL_RWread(file, got.data(), 1, c.count), c.expected);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + c.expected, bytes.begin() + c.at));
    EXPECT_EQ(got[c.expected], '\x55') << "wrote past what it read";
    EXPECT_EQ(SDL_RWtell(file), c.at + static_cast<Sint64>(c.expected));
  }
  // whole objects only, the others' seeks
  ASSERT_EQ(SDL_RWseek(file, -6, RW_SEEK_END), size - 6);
  char pairs[8];
  EXPECT_EQ(SDL_RWread(file, pairs, 4, 2), 1u);
  EXPECT_EQ(SDL_RWseek(file, -100, RW_SEEK_CUR), size - 100);  // as stdio, past the part too
  EXPECT_LT(SDL_RWseek(file, -1, RW_SEEK_SET), 0);
  EXPECT_EQ(SDL_RWwrite(file, pairs, 1, 1), 0u);
  EXPECT_EQ(SDL_RWclose(file), 0);
}

TEST_F(FontFileTest, AMissingFileOrAFolderDoesNotOpen) {
  std::string error;
  EXPECT_FALSE(font_file::Open((path.string() + ".missing"), &error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(font_file::Open(fs::path(PT_BINARY_DIR).string(), &error));
  EXPECT_EQ(error, "not a regular file");
}

}  // namespace
