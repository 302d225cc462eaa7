#pragma once
// Draws one frame of the loaded scenes into an SDL renderer: the camera's background, world
// renderers by (sortingOrder, hierarchy order), then the canvases by their sorting order.
// The frame is recorded first and compared with the last one drawn into the same target:
// only the pixels that changed are redrawn, and an unchanged frame not at all, so the
// target must keep its pixels between frames (or the backend calls Invalidate).

#include <SDL2/SDL_rect.h>

#include <vector>

struct SDL_Renderer;

class FrameRenderer {
 public:
  // Binds `renderer`, sets the view size and draws; the caller presents. False when the
  // frame was the same as the last one and nothing was drawn.
  static bool Render(SDL_Renderer* renderer, int width, int height);
  // SDL draw calls the last Render made (none for an unchanged frame).
  static int lastDrawCalls();
  // The areas of the target the last Render drew, all its pixels that changed; nullptr when
  // it drew the whole target.
  static const std::vector<SDL_Rect>* lastDrawnAreas();
  // The target lost its pixels (or another one is drawn into): the next frame is drawn whole.
  static void Invalidate();
  // Frees the copy kept of the screen under a change, before a picture as large takes its
  // memory (a screen coming in over the whole view, under which none is kept).
  static void ReleaseKeptScreen();
};
