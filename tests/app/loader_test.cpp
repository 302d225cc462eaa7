// The loader shows undimmed from its first frame to its last: the loading panel that the
// scene change raises for the whole delay stays under it.

#include <gtest/gtest.h>

#include <string>

#include "program_run.h"
#include "support/png_image.h"

namespace {

TEST(Loader, IsNotDimmedForItsWholeLength) {
  // the loader moves on after one second: 60 frames, the hub draws from about frame 62
  for (int frame : {2, 30, 59}) {
    SCOPED_TRACE(frame);
    const std::string name = "loader-" + std::to_string(frame);
    const std::string shot = (std::filesystem::temp_directory_path() /
                              ("pt-" + name + "-" + std::to_string(getpid())) / "loader.png")
                                 .string();
    ProgramRun run(name, std::to_string(frame) + " quit\n", "--screenshot " + shot);
    ASSERT_EQ(run.exitCode, 0);
    PngImage image(shot);
    ASSERT_TRUE(image.loaded());
    // the pale sky band at the top and the cream below, as the palette gives them
    EXPECT_TRUE(image.Near(270, 60, 0xEAF2FB, 6)) << std::hex << image.at(270, 60);
    EXPECT_TRUE(image.Near(270, 900, 0xFDF6EC, 6)) << std::hex << image.at(270, 900);
  }
}

}  // namespace
