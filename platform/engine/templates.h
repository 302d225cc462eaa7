#pragma once
// Named templates: factories that build an object tree ("blockout/sprite/blocks1", dialog and
// piece templates). Instantiating one adds the tree to a scene, which runs its creation.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"

class Templates {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;
  // Process-wide; a later registration under the same name replaces the earlier one.
  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  // A detached tree, or nullptr (logged) when no template has that name.
  static std::unique_ptr<GameObject> Build(const std::string& name);
  // A live copy under `parent`, or a root of the active scene; nullptr when missing.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
};
