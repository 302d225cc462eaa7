#pragma once
// The block-face catalogue, drawn by code: each face's colour and pattern on all four block
// shapes, with how it is obtained.

#include "games/unblock/block_face_data.h"

namespace Game_UnblockSlide {

class UnBlock_FaceArt {
 public:
  // The faces in shop order; sprites are made once and kept by name.
  static BlockFaceDataGroup Catalogue();
};

}  // namespace Game_UnblockSlide
