/*
 * Small helpers that clear an object's children, set layers and change world depth.
 */
#include "core/view_object_extension.h"

void ViewObjectExtension::RemoveAllChild(GameObject* parent) {
  if (!parent) return;
  std::vector<Handle<GameObject>> children;
  // Destroying a child at once takes it out of this list, so the loop that destroys must walk its
  // own copy.
  for (auto& child : parent->children()) children.emplace_back(child.get());
  for (auto& child : children) DestroyImmediate(child.get());
}

void ViewObjectExtension::SetLayer(GameObject* parent, int layer, bool includeChild) {
  if (!parent) return;
  parent->SetLayer(layer);
  if (!includeChild) return;
  for (auto& child : parent->children()) child->SetLayer(layer);
}

void TransformExtension::ModifyDepth(Transform& transform, float depth) {
  Vec3 p = transform.position();
  transform.SetPosition({p.x, p.y, depth});
}
