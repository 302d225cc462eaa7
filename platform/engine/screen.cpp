/*
 * Stores the view settings in process-wide variables; the setters notify nobody, so a reader has
 * to ask again to see a change.
 */
#include "platform/engine/screen.h"

namespace {
int viewWidth = 540;
int viewHeight = 960;
ScreenOrientation currentOrientation = ScreenOrientation::Portrait;
int frameRate = 60;
}  // namespace

int Screen::width() {
  return viewWidth;
}
int Screen::height() {
  return viewHeight;
}

void Screen::SetViewSize(int width, int height) {
  // One bad side rejects the whole size, so the stored width and height stay positive.
  if (width <= 0 || height <= 0) return;
  viewWidth = width;
  viewHeight = height;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  currentOrientation = orientation;
}
ScreenOrientation Screen::orientation() {
  return currentOrientation;
}

void Screen::SetTargetFrameRate(int fps) {
  frameRate = fps <= 0 ? 60 : fps;
}
int Screen::targetFrameRate() {
  return frameRate;
}
