#include "app/scenes/paint_art_ahead.h"

void PaintArtAhead::OnEnable() {
  frames_ = 0;
}

void PaintArtAhead::Update() {
  // the screen's first frame comes first: the worker would share its core on a small device
  if (++frames_ != 2 || !request) return;
  request();
}
