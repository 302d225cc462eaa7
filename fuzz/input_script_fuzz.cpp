// Feeds arbitrary input scripts to the parser. What it accepts is in frame order, within the
// frame bound, and maps to finite screen points.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputScript script;
  std::string error;
  if (!script.Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error)) {
    if (error.empty() || !script.events().empty()) __builtin_trap();
    return 0;
  }
  int previous = 0;
  for (const InputScript::Event& e : script.events()) {
    // a click's release is one frame after its press
    if (e.frame < previous || e.frame < 0 || e.frame > InputScript::kMaxFrame + 1) {
      __builtin_trap();
    }
    previous = e.frame;
    const Vec2 p = InputScript::ToScreen(e, 540, 960);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) __builtin_trap();
  }
  return 0;
}
