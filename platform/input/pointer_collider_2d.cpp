/*
 * Makes enabled PointerCollider2D components findable by WorldPointerTargets. They all share one
 * ColliderTester, which keeps handles to them and tests each against the point when asked.
 */
#include "platform/input/pointer_collider_2d.h"

#include <vector>

#include "platform/render/affine.h"
#include "platform/render/renderer_2d.h"
#include "platform/input/world_pointer_targets.h"

namespace {

class ColliderTester : public IWorldPointerHitTester {
 public:
  std::vector<Handle<PointerCollider2D>> colliders;

  void CollectHits(Vec2 world, std::vector<WorldPointerHit>& hits) override {
    // Drops handles whose collider is gone, so get() below gives a live object.
    std::erase_if(colliders, [](const Handle<PointerCollider2D>& h) { return !h; });
    for (auto& h : colliders) {
      PointerCollider2D* c = h.get();
      if (!c->isActiveAndEnabled() || !c->OverlapPoint(world)) continue;
      GameObject* object = c->gameObject();
      auto* renderer = object->GetComponent<Renderer2D>();
      hits.push_back(
          {object, renderer ? renderer->sortingOrder : 0, object->transform().position().z});
    }
  }
};

ColliderTester& Tester() {
  static ColliderTester tester;
  return tester;
}

}  // namespace

void PointerCollider2D::OnEnable() {
  Tester().colliders.emplace_back(this);
  // Repeated calls are harmless, as Add ignores a tester it already holds.
  WorldPointerTargets::Add(&Tester());
}

void PointerCollider2D::OnDisable() {
  std::erase_if(Tester().colliders,
                [this](const Handle<PointerCollider2D>& h) { return !h || h.get() == this; });
}

bool PointerCollider2D::OverlapPoint(Vec2 world) const {
  Affine2 inverse;
  // A transform without an inverse, such as one scaled to zero, cannot be hit.
  if (!Affine2::World(transform()).Invert(inverse)) {
    return false;
  }
  // Tests in local space, edges included. With size (2, 1) and offset (1, 0), local point (1.8,
  // 0.4) becomes (0.8, 0.4) and is inside.
  Vec2 p = inverse.Apply(world) - offset;
  if (shape == Shape::Circle) return p.x * p.x + p.y * p.y <= radius * radius;
  return p.x >= -size.x / 2 && p.x <= size.x / 2 && p.y >= -size.y / 2 && p.y <= size.y / 2;
}
