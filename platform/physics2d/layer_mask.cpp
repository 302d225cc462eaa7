/*
 * Maps layer names to indices and bits through one table shared by the whole process, in which an
 * empty string marks an unnamed layer. Lookups scan it from 0, and the functions that assign names
 * write only from kFirstUserLayer on.
 */
#include "platform/physics2d/layer_mask.h"

#include <array>

namespace {

constexpr int kFirstUserLayer = 8;

std::array<std::string, LayerMask::kLayerCount> BuiltIns() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = BuiltIns();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed layer, 3.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // "Water" and "UI" give 16 | 32 = 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::Register(std::string_view name) {
  if (name.empty()) return -1;
  // Registering a name twice yields the same layer and uses no second slot.
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  // The unnamed layers 3, 6 and 7 are below the start and are not handed out.
  for (int i = kFirstUserLayer; i < kLayerCount; ++i) {
    if (names[i].empty()) {
      names[i] = std::string(name);
      return i;
    }
  }
  return -1;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < kFirstUserLayer || layer >= kLayerCount) return false;
  Names()[layer] = std::move(name);
  return true;
}

void LayerMask::ResetNames() {
  Names() = BuiltIns();
}
