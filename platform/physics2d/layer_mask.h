#pragma once
// Layer names: 32 layers, the first few built in ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5), the rest named by the games.

#include <initializer_list>
#include <string>
#include <string_view>

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty when unnamed or out of range.
  static std::string LayerToName(int layer);
  // Bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // The layer already called `name`, else the first free one from 8 on; -1 when full.
  static int Register(std::string_view name);
  // Names a free layer from 8 on; false for built-in or out-of-range layers.
  static bool SetLayerName(int layer, std::string name);
  // Back to the built-in names only (tests).
  static void ResetNames();
  // The bit of a layer; a layer outside 0..31 counts as "Default".
  static unsigned Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 1u << kDefault;
  }
};
