#pragma once
// Paints the lucky wheel's face and ring on a worker thread while a screen that offers the
// wheel is up, so that the dialog's first opening finds them made rather than painting them
// in its frame. The pixels are the same either way, so no frame depends on whether the worker
// was done. Every call is made on the main thread, and none waits for the worker.

#include <string>

struct SDL_Surface;

class WheelArtAhead {
 public:
  // A screen offering a wheel of `slotCount` slots is up: the pictures not yet made are
  // painted ahead. Pairs with Drop.
  static void Request(int slotCount);
  // That screen is gone: when no other still wants them, pictures painted ahead and not taken
  // are freed, a worker still at it is told to stop, and the registry lets go of the face and
  // the ring (3.4 MB, held by a dialog still showing them), to be painted again when a screen
  // offers the wheel again.
  static void Drop();
  // The painted picture registered as `name` (WheelArt::FaceName or RingName), handed over,
  // if the worker is done; else nullptr, and the worker is told to stop, as its caller now
  // paints the pictures itself.
  static SDL_Surface* Take(const std::string& name);
  // Whether a worker was started and has not yet reported being done.
  static bool Painting();
};
