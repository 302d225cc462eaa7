// A picture taken as opaque holds what the general reading gives for the same rows made
// opaque: the same texels and the same bounds of its hollow and solid parts.

#include <gtest/gtest.h>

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
