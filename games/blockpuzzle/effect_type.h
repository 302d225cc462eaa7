#pragma once
// The particle effects the board and the items ask for.

namespace SGameBlockPuzzle {

enum class EffectType {
  None = 0,
  DestroyBlockNormal = 1,
  DropBlockEffect = 2,
  BombExpEffect = 3,
  FireExplosion01 = 4,
  ElectricExplosion01 = 5,
};

}  // namespace SGameBlockPuzzle
