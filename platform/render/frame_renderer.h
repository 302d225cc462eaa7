#pragma once
// Draws one frame of the loaded scenes into an SDL renderer: the camera's background, world
// renderers by (sortingOrder, hierarchy order), then the canvases by their sorting order.

struct SDL_Renderer;

class FrameRenderer {
 public:
  // Binds `renderer`, sets the view size and draws; the caller presents.
  static void Render(SDL_Renderer* renderer, int width, int height);
};
