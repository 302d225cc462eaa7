#pragma once
// The lucky wheel's pictures, drawn by code and registered as sprites: the face with its
// coloured slots, the ring of lights that spins with it, and the pointer.

#include <string>

class WheelArt {
 public:
  // Local angle in degrees (counter-clockwise from +x) of the centre of slot `index` of
  // `count`: slot 0 at the bottom, then clockwise, so the wheel's stop angle for a slot brings
  // that slot under the pointer at the top.
  static float SlotAngle(int index, int count);

  // Registered once per name; each returns the registry name.
  static std::string Face(int slotCount);
  static std::string Ring();
  static std::string Pointer();
};
