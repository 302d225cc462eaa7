// A picture taken as opaque holds what the general reading gives for the same rows made
// opaque: the same texels and the same bounds of its hollow and solid parts.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/turned_quads.h"

TEST(TurnedImage, TakenAsOpaqueMatchesTheGeneralReadingOfOpaqueRows) {
  struct Case {
    int width, height, pitchPixels;
  };
  // even and odd sizes (the centre on a texel edge or in a texel), rows with padding
  const Case cases[] = {{8, 6, 8}, {7, 5, 9}, {1, 1, 1}, {540, 3, 544}};
  for (const Case& c : cases) {
    std::vector<uint32_t> rows(static_cast<size_t>(c.pitchPixels) * c.height);
    for (size_t i = 0; i < rows.size(); ++i) {
      // alpha taken down here and there, as the software blender leaves an opaque screen
      const uint32_t alpha = i % 3 == 0 ? 0xfd : 0xff;
      rows[i] = alpha << 24 | ((static_cast<uint32_t>(i) * 2654435761u) & 0xffffffu);
    }
    std::vector<uint32_t> opaqueRows = rows;
    for (uint32_t& p : opaqueRows) p |= 0xff000000u;
    TurnedImage general, opaque;
    general.Assign(opaqueRows.data(), c.width, c.height, c.pitchPixels * 4);
    opaque.AssignOpaque(rows.data(), c.width, c.height, c.pitchPixels * 4);
    EXPECT_EQ(opaque.width, general.width);
    EXPECT_EQ(opaque.height, general.height);
    EXPECT_TRUE(opaque.pixels == general.pixels) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(opaque.hollow, general.hollow) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(opaque.solid, general.solid);
    EXPECT_TRUE(opaque.opaque);
    EXPECT_EQ(opaque.opaque, general.opaque);
  }
}

TEST(TurnedImage, FindsItsHollowAndSolidPartsFromTheTexelsNearestTheCentre) {
  // One texel unlike the rest, on a field of opaque or transparent texels: the hollow part
  // ends at the nearest texel that shows, the solid part at the nearest that is not opaque;
  // a translucent texel is premultiplied.
  constexpr uint32_t kOpaque = 0xff336699u, kClear = 0x00000000u, kHalfRed = 0x80ff0000u;
  struct Case {
    int width, height;
    uint32_t field, odd;
    int x, y;  // the odd texel
  };
  const Case cases[] = {
      {9, 7, kOpaque, kHalfRed, 1, 5},  // odd sizes: the centre in a texel
      {10, 6, kOpaque, kClear, 9, 0},   // even: on a texel corner
      {9, 7, kClear, kOpaque, 7, 2},
      {10, 6, kClear, kHalfRed, 0, 0},
      {1, 1, kClear, kOpaque, 0, 0},
      {12, 5, kOpaque, kOpaque, 0, 0},
      // rows of several groups of four: the odd texel either side of the centre column
      {21, 3, kOpaque, kClear, 13, 1},
      {21, 3, kOpaque, kHalfRed, 7, 2},
      {16, 4, kClear, kHalfRed, 9, 3},
      {16, 4, kClear, kOpaque, 2, 0},
  };
  auto distance = [](const Case& c, float x, float y) {
    return std::hypot(x + 0.5f - static_cast<float>(c.width) / 2,
                      y + 0.5f - static_cast<float>(c.height) / 2);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
    std::vector<uint32_t> rows(static_cast<size_t>(c.width) * c.height, c.field);
    rows[static_cast<size_t>(c.y) * c.width + c.x] = c.odd;
    TurnedImage image;
    image.Assign(rows.data(), c.width, c.height, c.width * 4);
    // the texel of the field nearest the centre: the centre's own, or one of the four at it
    const float fieldNearest =
        distance(c, static_cast<float>(c.width / 2), static_cast<float>(c.height / 2));
    const bool field = c.width * c.height > 1;  // (a single texel is the odd one alone)
    const bool fieldShows = field && c.field != kClear;
    const bool oddShows = c.odd != kClear;
    const float oddDistance = distance(c, static_cast<float>(c.x), static_cast<float>(c.y));
    const float none = std::sqrt(static_cast<float>(c.width * c.width + c.height * c.height));
    auto nearest = [&](bool field, bool odd) {
      float d = none;
      if (field) d = std::min(d, fieldNearest);
      if (odd) d = std::min(d, oddDistance);
      return d;
    };
    EXPECT_FLOAT_EQ(image.hollow, nearest(fieldShows, oddShows));
    EXPECT_FLOAT_EQ(image.solid, nearest(field && c.field != kOpaque, c.odd != kOpaque));
    EXPECT_EQ(image.opaque, (!field || c.field == kOpaque) && c.odd == kOpaque);
    const uint32_t odd = image.pixels[static_cast<size_t>(c.y) * c.width + c.x];
    EXPECT_EQ(odd, c.odd == kHalfRed ? 0x80800000u : c.odd);
  }
}

TEST(TurnedImage, PremultipliesEveryTexelAsTheRoundedProductOfItsColourAndAlpha) {
  // every alpha with colours across their range, rows whose width leaves a remainder of
  // each size beyond whole groups of texels, read into its own pixels or from other rows;
  // then runs of clear texels (colours left in them), opaque and translucent ones, which
  // make whole groups of each as well as mixed ones
  for (const bool runs : {false, true})
    for (int width : {1, 2, 3, 4, 5, 7, 8, 13, 37}) {
      SCOPED_TRACE(::testing::Message() << width << (runs ? " in runs" : ""));
      const int height = 256 * 3 / width + 1;
      std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
      for (size_t i = 0; i < rows.size(); ++i) {
        const uint32_t any = static_cast<uint32_t>(i % 256), run = static_cast<uint32_t>(i / 9 % 3);
        const uint32_t a = !runs ? any : run == 0 ? 0 : run == 1 ? 255 : any;
        rows[i] = a << 24 | ((static_cast<uint32_t>(i) * 2654435761u) & 0xffffffu);
      }
      TurnedImage fromRows, inPlace;
      fromRows.Assign(rows.data(), width, height, width * 4);
      inPlace.pixels.assign(rows.begin(), rows.end());
      inPlace.Assign(inPlace.pixels.data(), width, height, width * 4);
      size_t clear = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        const uint32_t p = rows[i], a = p >> 24;
        clear += a == 0;
        uint32_t want = a << 24;
        for (int shift : {0, 8, 16}) want |= (((p >> shift) & 0xff) * a + 127) / 255 << shift;
        ASSERT_EQ(fromRows.pixels[i], want) << i;
        ASSERT_EQ(inPlace.pixels[i], want) << i;
      }
      EXPECT_EQ(fromRows.mostlyClear, 2 * clear >= rows.size());
    }
}

TEST(TurnedImage, HollowAndSolidPartsOfRingsAreThoseOfTheNearestTexels) {
  // rings of texels opaque, translucent and clear, of many sizes and widths, off the centre
  // either way, against the distances of every texel to the centre
  for (int w : {5, 8, 17, 30, 61}) {
    for (int h : {3, 9, 40}) {
      for (float inner : {0.0f, 0.2f, 0.45f}) {
        for (float off : {-0.2f, 0.0f, 0.2f}) {
          SCOPED_TRACE(::testing::Message()
                       << w << "x" << h << " inner " << inner << " off " << off);
          const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2;
          const float radius = std::min(cx, cy), ringX = cx + off * static_cast<float>(w);
          std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
          float hollow = std::hypot(static_cast<float>(w), static_cast<float>(h));
          float solid = hollow;
          for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
              const float d =
                  std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
              // clear in the middle, a translucent band, opaque, then translucent and clear
              const float r = std::hypot(static_cast<float>(x) + 0.5f - ringX,
                                         static_cast<float>(y) + 0.5f - cy) /
                              radius;
              const uint32_t a = r < inner          ? 0
                                 : r < inner + 0.1f ? 0x80
                                 : r < 0.8f         ? 0xff
                                 : r < 1.0f         ? 0x40
                                                    : 0;
              rows[static_cast<size_t>(y) * w + x] = a << 24 | 0x336699u;
              if (a != 0) hollow = std::min(hollow, d);
              if (a != 255) solid = std::min(solid, d);
            }
          }
          TurnedImage image;
          image.Assign(rows.data(), w, h, w * 4);
          EXPECT_NEAR(image.hollow, hollow, 1e-4f);
          EXPECT_NEAR(image.solid, solid, 1e-4f);
        }
      }
    }
  }
}
