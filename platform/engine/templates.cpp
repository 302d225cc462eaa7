/*
 * Maps names to builder functions in a process-wide table and turns a name into an object tree.
 * Build leaves the tree with its caller, while Instantiate passes it on to the parent or the
 * active scene.
 */
#include "platform/engine/templates.h"

#include <map>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace {
std::map<std::string, Templates::Builder>& Registry() {
  static std::map<std::string, Templates::Builder> registry;
  return registry;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) {
  Registry()[name] = std::move(builder);
}

void Templates::Unregister(const std::string& name) { Registry().erase(name); }

bool Templates::Has(const std::string& name) { return Registry().count(name) > 0; }

std::unique_ptr<GameObject> Templates::Build(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("missing template: " + name);
    return nullptr;
  }
  // The copy also keeps the function alive if the builder replaces or unregisters its own name
  // while running.
  Builder builder = it->second;  // a builder may register further templates
  return builder();
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  auto tree = Build(name);
  // Also reached when the builder itself returned nothing, which is not logged here.
  if (!tree) return nullptr;
  if (parent) return parent->AddChild(std::move(tree));
  return SceneManager::GetActiveScene().Add(std::move(tree));
}
