#pragma once
// Tags the play rules recognise objects by.

namespace GameBrainPhysics {

struct BrainPhysics_Tags {
  static constexpr const char* bucketTag = "Bucket";
  static constexpr const char* wallLeftTag = "WallLeft";
  static constexpr const char* wallRightTag = "WallRight";
  static constexpr const char* wallUpTag = "WallUp";
  static constexpr const char* wallDownTag = "WallDown";
  static constexpr const char* ballTag = "Ball";
  // Drawn pieces carry it, so that buckets count them by default.
  static constexpr const char* shapeTag = "Shape";
};

}  // namespace GameBrainPhysics
