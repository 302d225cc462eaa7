#pragma once
// Art drawn by code whose pixels a worker thread may paint ahead of the frame that first
// draws it, while the player looks at another screen. The pixels are the same either way, and
// no frame waits: art the worker has not finished is painted by that frame itself, and the
// worker's is thrown away. The paint function runs on either thread, so it may read only what
// it captured.
//
//   SpritePtr star = PaintAhead::Deferred("icons/star", 128, 128, 100, {0.5f, 0.5f}, Paint);
//   PaintAhead::Request("icons/star");  // a screen that leads to the star is up

#include <functional>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

class PaintAhead {
 public:
  using Paint = std::function<std::vector<unsigned char>()>;

  // As Sprites::Deferred (registered under `name`, painted when first drawn), and known here
  // by its name so that Request can paint it ahead.
  static SpritePtr Deferred(const std::string& name, int width, int height, float pixelsPerUnit,
                            Vec2 pivot, Paint paint);
  // The worker paints the pixels of the art registered by Deferred as `name`, unless they are
  // painted, asked for already, or the art is gone. Returns at once.
  static void Request(const std::string& name);
  // The screens that asked are gone: all pixels painted ahead and not drawn are freed, and
  // art not yet painted is no longer asked for. A later Request paints it again.
  static void Drop();
  // Whether the worker is yet to paint `name` or is painting it: work that needs its pixels
  // may wait for them rather than paint them itself.
  static bool Pending(const std::string& name);
  // Whether the worker has pixels of `name` ready and not yet drawn (tests).
  static bool Ready(const std::string& name);
  // Waits until the worker has nothing left to do (tests).
  static void Finish();
};
