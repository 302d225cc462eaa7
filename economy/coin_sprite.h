#pragma once
// The coin picture, drawn by code and registered as the sprite "coin", so labels can show it
// inline with <sprite="coin" index=0> and images by name.

class CoinSprite {
 public:
  static constexpr const char* kName = "coin";
  // Registers the sprite once; later calls do nothing.
  static void Register();
};
