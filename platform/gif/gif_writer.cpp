/*
 * Encodes equally sized frames into a GIF using giflib. WriteGif writes the screen size and shared
 * palette, the loop extension, then a control block and pixel rows for each frame. The ok flag
 * stops further writing after the first failure, and the file is closed on each way out once
 * opened.
 */
#include "platform/gif/gif_writer.h"

#include <gif_lib.h>

#include <cstring>

namespace {

// The first palette entry after the cube, whose indices run from 0 to 215.
constexpr int kTransparentIndex = 216;

int CubeIndex(uint8_t r, uint8_t g, uint8_t b) {
  // Rounds to the nearest of six levels 51 apart: 128 gives 767 / 255 = 3, so (255, 128, 0)
  // becomes 5 * 36 + 3 * 6 + 0 = 198, which the palette shows as (255, 153, 0).
  auto level = [](uint8_t v) { return (v * 5 + 127) / 255; };
  return level(r) * 36 + level(g) * 6 + level(b);
}

}  // namespace

bool WriteGif(const std::string& path, const std::vector<GifWriterFrame>& frames,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  if (frames.empty() || frames[0].image.empty()) return fail("no frames");
  int width = frames[0].image.width;
  int height = frames[0].image.height;
  int code = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &code);
  if (!gif) return fail(GifErrorString(code));
  auto close = [&](bool ok) {
    int closeError = 0;
    // A close error is reported just when all went well before, so it does not replace an earlier
    // cause.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
      return fail(GifErrorString(closeError));
    }
    return ok;
  };

  GifColorType colors[256] = {};
  for (int i = 0; i < 216; ++i) {
    colors[i] = {static_cast<GifByteType>(i / 36 * 51), static_cast<GifByteType>(i / 6 % 6 * 51),
                 static_cast<GifByteType>(i % 6 * 51)};
  }
  // Colour maps need a power-of-two size, so the cube is padded to 256 entries.
  ColorMapObject* map = GifMakeMapObject(256, colors);
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  // loop for ever
  unsigned char application[] = "NETSCAPE2.0";
  unsigned char loop[] = {1, 0, 0};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
       EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

  std::vector<GifPixelType> line(static_cast<size_t>(width));
  for (const GifWriterFrame& frame : frames) {
    if (!ok) break;
    if (frame.image.width != width || frame.image.height != height) {
      close(false);
      return fail("frames differ in size");
    }
    GraphicsControlBlock control{};
    // Clears the frame before the next is drawn; otherwise its transparent pixels would show the
    // old picture.
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.DelayTime = frame.delayHundredths;
    control.TransparentColor = kTransparentIndex;
    GifByteType extension[4];
    size_t length = EGifGCBToExtension(&control, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
             GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        RgbaPixel p = frame.image.At(x, y);
        line[static_cast<size_t>(x)] =
            static_cast<GifPixelType>(p.a < 128 ? kTransparentIndex : CubeIndex(p.r, p.g, p.b));
      }
      ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
  }
  if (!ok) {
    // Copied before closing, which frees gif.
    std::string why = GifErrorString(gif->Error);
    close(false);
    return fail(why);
  }
  return close(true);
}
