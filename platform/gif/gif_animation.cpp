/*
 * Decodes a GIF into full-canvas frames using giflib. Load checks the sizes, then draws each image
 * over one running canvas, stores a copy as the frame and applies that image's disposal to prepare
 * the canvas for the next. Failures go through one helper that fills the error and returns an
 * empty animation.
 */
#include "platform/gif/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace {

// Lets unique_ptr close the file on every return path of Load.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

std::string GifError(int code) {
  const char* text = GifErrorString(code);
  return text ? text : "unknown GIF error " + std::to_string(code);
}

// Draws one image of the file onto the canvas, skipping its transparent index.
void Draw(const SavedImage& saved, const ColorMapObject* globalMap, int transparent,
          RgbaImage& canvas) {
  const GifImageDesc& desc = saved.ImageDesc;
  const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : globalMap;
  if (!map || !saved.RasterBits) return;
  for (int y = 0; y < desc.Height; ++y) {
    int cy = desc.Top + y;
    // An image may reach outside the canvas; those rows and columns are skipped, as writing them
    // would overrun pixels.
    if (cy < 0 || cy >= canvas.height) continue;
    for (int x = 0; x < desc.Width; ++x) {
      int cx = desc.Left + x;
      if (cx < 0 || cx >= canvas.width) continue;
      int index = saved.RasterBits[static_cast<size_t>(y) * desc.Width + x];
      // Skipped pixels keep what earlier images left there. Without a transparent colour the value
      // is -1, which no index equals.
      if (index == transparent || index >= map->ColorCount) continue;
      const GifColorType& c = map->Colors[index];
      uint8_t* p = &canvas.pixels[(static_cast<size_t>(cy) * canvas.width + cx) * 4];
      p[0] = c.Red;
      p[1] = c.Green;
      p[2] = c.Blue;
      p[3] = 255;
    }
  }
}

void Clear(const GifImageDesc& desc, RgbaImage& canvas) {
  for (int y = std::max(0, desc.Top); y < std::min(canvas.height, desc.Top + desc.Height); ++y) {
    for (int x = std::max(0, desc.Left); x < std::min(canvas.width, desc.Left + desc.Width); ++x) {
      uint8_t* p = &canvas.pixels[(static_cast<size_t>(y) * canvas.width + x) * 4];
      p[0] = p[1] = p[2] = p[3] = 0;
    }
  }
}

}  // namespace

float GifAnimation::TotalSeconds() const {
  float total = 0;
  for (const GifFrame& frame : frames) total += frame.seconds;
  return total;
}

GifAnimation GifAnimation::Load(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path + ": " + why;
    return GifAnimation{};
  };
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path.c_str(), &code));
  if (!gif) return fail(GifError(code));
  // The canvas size is known once the file is opened, so a bad one is refused before the images
  // are read.
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxSide || gif->SHeight > kMaxSide) {
    return fail("unusable canvas size");
  }
  if (DGifSlurp(gif.get()) != GIF_OK) return fail(GifError(gif->Error));
  if (gif->ImageCount <= 0) return fail("no frames");
  size_t frameBytes = static_cast<size_t>(gif->SWidth) * gif->SHeight * 4;
  // A 1000 x 1000 canvas takes 4,000,000 bytes a frame, so 33 frames fit in the limit of
  // 134,217,728 and 34 are refused.
  if (frameBytes * static_cast<size_t>(gif->ImageCount) > kMaxDecodedBytes) {
    return fail("too many frames to hold");
  }

  GifAnimation animation;
  animation.width = gif->SWidth;
  animation.height = gif->SHeight;
  RgbaImage canvas{gif->SWidth, gif->SHeight, std::vector<uint8_t>(frameBytes, 0)};
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& saved = gif->SavedImages[i];
    GraphicsControlBlock control;
    // These defaults stand for an image that has no graphics control block.
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.DelayTime = 0;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif.get(), i, &control);

    RgbaImage before;
    // Saved before drawing, since this disposal brings back the canvas as it was without the
    // image.
    if (control.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
    Draw(saved, gif->SColorMap, control.TransparentColor, canvas);
    float seconds = control.DelayTime / 100.0f;
    // A delay of 1 is 0.01 s and shows for 0.1 s; a delay of 2 is 0.02 s and is kept.
    animation.frames.push_back({canvas, seconds < kMinimumDelay ? kShortDelayShown : seconds});
    // Disposal comes after the frame is stored, so it affects the next frame and not this one.
    if (control.DisposalMode == DISPOSE_BACKGROUND) {
      Clear(saved.ImageDesc, canvas);
    } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = std::move(before);
    }
  }
  return animation;
}
