// Every screen drawn by the real program headless matches its reference frame: each input
// script in screens/ walks to a screen and quits there, and the last frame is compared with
// screens/<name>.png within a small tolerance (faster drawing may round a colour a step
// differently, it may not move, drop or add anything).

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/rgba_image.h"
#include "platform/render/screen_capture.h"
#include "support/png_rgba.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScreens = fs::path(PT_TEST_DATA_DIR) / "platform/render/screens";

struct Difference {
  int differingPixels = 0;  // any channel off by more than kPixelTolerance
  double meanError = 0;     // mean absolute channel difference over the whole frame
};

constexpr int kPixelTolerance = 12;

Difference Compare(const RgbaImage& a, const RgbaImage& b) {
  Difference d;
  long long total = 0;
  for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      int e = std::abs(a.pixels[i + c] - b.pixels[i + c]);
      total += e;
      worst = std::max(worst, e);
    }
    if (worst > kPixelTolerance) ++d.differingPixels;
  }
  d.meanError = static_cast<double>(total) / (a.pixels.size() / 4 * 3);
  return d;
}

class ScreenshotCompare : public testing::TestWithParam<std::string> {};

TEST_P(ScreenshotCompare, FrameMatchesTheReference) {
  const std::string name = GetParam();
  fs::path dir = fs::temp_directory_path() / ("pt-shot-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::path shot = dir / "frame.png";
  std::string command = std::string(PT_BINARY_DIR) +
                        "/puzzle-trio --headless --seed 1 --data-dir " + (dir / "data").string() +
                        " --frames 2000 --script " + (kScreens / (name + ".txt")).string() +
                        " --screenshot " + shot.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  RgbaImage reference, frame;
  ASSERT_TRUE(LoadPng(kScreens / (name + ".png"), reference));
  ASSERT_TRUE(LoadPng(shot, frame));
  ASSERT_EQ(frame.width, reference.width);
  ASSERT_EQ(frame.height, reference.height);
  Difference d = Compare(frame, reference);
  // a few pixels of edge rounding; a moved or missing widget differs in thousands
  bool same = d.differingPixels <= frame.width * frame.height / 1000 && d.meanError < 0.5;
  if (!same)
    ScreenCapture::WritePng(frame,
                            (fs::temp_directory_path() / ("pt-shot-" + name + ".png")).string());
  EXPECT_TRUE(same) << name << ": " << d.differingPixels << " pixels differ, mean error "
                    << d.meanError << " (frame kept in " << fs::temp_directory_path().string()
                    << "/pt-shot-" << name << ".png)";
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotCompare,
                         testing::Values("hub", "unblock_home", "unblock_levels", "unblock_play",
                                         "face_shop", "lucky_wheel", "lucky_wheel_turning",
                                         "block_home", "block_board", "physics_level",
                                         "physics_shop"));

// The comparison itself: a frame with a widget moved by a few pixels must not pass.
TEST(ScreenshotCompareSelf, AShiftedWidgetIsADifference) {
  RgbaImage reference;
  ASSERT_TRUE(LoadPng(kScreens / "hub.png", reference));
  RgbaImage shifted = reference;
  // move the top 300 rows three pixels right
  for (int y = 0; y < 300; ++y) {
    for (int x = reference.width - 1; x >= 3; --x) {
      for (int c = 0; c < 4; ++c) {
        shifted.pixels[(static_cast<size_t>(y) * reference.width + x) * 4 + c] =
            reference.pixels[(static_cast<size_t>(y) * reference.width + x - 3) * 4 + c];
      }
    }
  }
  Difference d = Compare(shifted, reference);
  EXPECT_GT(d.differingPixels, reference.width * reference.height / 1000);
  EXPECT_EQ(Compare(reference, reference).differingPixels, 0);
}

}  // namespace
