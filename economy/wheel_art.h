#pragma once
// The lucky wheel's pictures, drawn by code and registered as sprites: the face with its
// coloured slots, the ring of lights that spins with it, and the pointer.

#include <atomic>
#include <string>
#include <vector>

struct SDL_Surface;

class WheelArt {
 public:
  static constexpr int kFaceSize = 768;
  static constexpr int kRingSize = 512;
  static constexpr int kSlotCount = 12;  // of every game's wheel

  // Local angle in degrees (counter-clockwise from +x) of the centre of slot `index` of
  // `count`: slot 0 at the bottom, then clockwise, so the wheel's stop angle for a slot brings
  // that slot under the pointer at the top.
  static float SlotAngle(int index, int count);

  // Registered once per name; each returns the registry name. The face and the ring come
  // from the painting ahead (WheelArtAhead) when it is done, else are painted now.
  static std::string Face(int slotCount);
  static std::string Ring();
  static std::string Pointer();

  static std::string FaceName(int slotCount);
  static std::string RingName();

  // RGBA pixels (row major, `size` x `size`) of the face and the ring; they touch no shared
  // state, so a worker thread may paint them. Pixels near an edge get 2x2 samples, the rest
  // one; `everySample` gives every pixel 2x2 (the reference the faster painting matches).
  // A set `stop` ends the painting early with an empty result.
  static std::vector<unsigned char> FacePixels(int slotCount, int size, bool everySample = false,
                                               const std::atomic<bool>* stop = nullptr);
  static std::vector<unsigned char> RingPixels(int size, bool everySample = false,
                                               const std::atomic<bool>* stop = nullptr);

  // The face and the ring at their sizes as surfaces in the drawing format, ready to be a
  // sprite's texture; nullptr when stopped (or out of memory). Safe off the main thread.
  static SDL_Surface* FaceSurface(int slotCount, const std::atomic<bool>* stop = nullptr);
  static SDL_Surface* RingSurface(const std::atomic<bool>* stop = nullptr);
};
