// The wheel's pictures: painted with one sample away from the edges, they match the fully
// sampled pictures and the pixels the wheel has always had.

#include "economy/wheel_art.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<unsigned char>;
using Rgba = std::array<int, 4>;

Rgba At(const Pixels& rgba, int size, int x, int y) {
  const unsigned char* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// The largest difference of a channel over the picture, and where it is.
struct Difference {
  int most = 0;
  int x = 0, y = 0;
};
Difference Compare(const Pixels& a, const Pixels& b, int size) {
  Difference d;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int step = std::abs(a[i] - b[i]);
    if (step > d.most) d = {step, static_cast<int>(i / 4 % size), static_cast<int>(i / 4 / size)};
  }
  return d;
}

struct PaintCase {
  const char* what;
  int slots;  // 0: the ring
  int size;
};

class WheelArtPaintTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(WheelArtPaintTest, OneSampleAwayFromEdgesMatchesEverySample) {
  const PaintCase& c = GetParam();
  Pixels fast = c.slots ? WheelArt::FacePixels(c.slots, c.size) : WheelArt::RingPixels(c.size);
  Pixels full =
      c.slots ? WheelArt::FacePixels(c.slots, c.size, true) : WheelArt::RingPixels(c.size, true);
  ASSERT_EQ(fast.size(), static_cast<size_t>(c.size) * c.size * 4);
  ASSERT_EQ(full.size(), fast.size());
  Difference d = Compare(fast, full, c.size);
  EXPECT_LE(d.most, 2) << "at " << d.x << ", " << d.y;
}

// Sizes as drawn and small ones (edges a few pixels apart); slot counts with one, two, odd
// and the usual twelve slots.
INSTANTIATE_TEST_SUITE_P(
    Pictures, WheelArtPaintTest,
    ::testing::Values(PaintCase{"Face12", 12, WheelArt::kFaceSize}, PaintCase{"Face1", 1, 200},
                      PaintCase{"Face2", 2, 200}, PaintCase{"Face5", 5, 200},
                      PaintCase{"Face7", 7, 333}, PaintCase{"Face12Small", 12, 120},
                      PaintCase{"Ring", 0, WheelArt::kRingSize}, PaintCase{"RingSmall", 0, 130}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.what); });

struct Expected {
  int x, y;
  Rgba rgba;
};

void ExpectPixels(const Pixels& rgba, int size, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    Rgba got = At(rgba, size, e.x, e.y);
    for (int ch = 0; ch < 4; ++ch) {
      EXPECT_NEAR(got[static_cast<size_t>(ch)], e.rgba[static_cast<size_t>(ch)], 2)
          << "pixel " << e.x << ", " << e.y << " channel " << ch;
    }
  }
}

// Pixels of the twelve-slot face and the ring as the game has drawn them: the middle, slots,
// the gold band and the rim, and the mixed pixels on the outer edge, the band and spokes.
TEST(WheelArtTest, PicturesKeepTheirPixels) {
  ExpectPixels(WheelArt::FacePixels(12, WheelArt::kFaceSize), WheelArt::kFaceSize,
               {{384, 384, {255, 255, 255, 255}},
                {384, 60, {82, 141, 240, 255}},
                {437, 200, {255, 148, 92, 255}},
                {384, 33, {255, 197, 61, 255}},
                {384, 20, {46, 58, 89, 255}},
                {0, 0, {0, 0, 0, 0}},
                {46, 200, {46, 58, 89, 63}},
                {77, 200, {98, 92, 82, 255}},
                {196, 200, {251, 215, 219, 255}},
                {331, 200, {202, 189, 248, 255}}});
  ExpectPixels(WheelArt::RingPixels(WheelArt::kRingSize), WheelArt::kRingSize,
               {{256, 256, {0, 0, 0, 0}},
                {256, 18, {255, 244, 194, 255}},
                {256, 8, {254, 226, 122, 132}},
                {256, 30, {255, 225, 121, 83}},
                {213, 18, {255, 255, 255, 44}},
                {274, 18, {255, 255, 255, 89}},
                {312, 18, {254, 232, 149, 165}}});
}

TEST(WheelArtTest, AStopRequestEndsThePaintingWithNothing) {
  std::atomic<bool> stop{true};
  EXPECT_TRUE(WheelArt::FacePixels(12, WheelArt::kFaceSize, false, &stop).empty());
  EXPECT_TRUE(WheelArt::RingPixels(WheelArt::kRingSize, false, &stop).empty());
}

}  // namespace
