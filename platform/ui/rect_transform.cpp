/*
 * Turns anchors, pivot and size delta into rectangles, and converts points between the screen and
 * an object's local space. A rect is worked out on demand by climbing the parents until a root
 * canvas or the top of the tree supplies the view rect; nothing is cached. The point conversions
 * instead use the toPixels matrix left by the last layout pass.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"

namespace {

UiRect ViewRect() {
  Vec2 size = Canvas::ViewSize();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// The rect that `object`'s own space sees as its parent's: the nearest ancestor's, moved into
// this object's frame for plain (non-rect) objects in between.
UiRect ParentRectOf(const GameObject* object) {
  const GameObject* parent = object->parent();
  if (!parent) return ViewRect();
  if (auto* rt = parent->GetComponent<RectTransform>()) {
    if (auto* c = parent->GetComponent<Canvas>(); c && c->isRootCanvas()) return ViewRect();
    return rt->rect();
  }
  if (auto* c = parent->GetComponent<Canvas>(); c && c->isRootCanvas()) return ViewRect();
  UiRect r = ParentRectOf(parent);
  // Example: for a plain object at x 100, a parent rect starting at -540 starts at -640. Rotation
  // and scale play no part here.
  Vec3 offset = parent->transform().localPosition();
  r.x -= offset.x;
  r.y -= offset.y;
  return r;
}

}  // namespace

void RectTransform::Resolve(const RectTransform& child, const UiRect& parentRect, UiRect& rect,
                            Vec2& pivotInParent) {
  // Example: in a parent rect of {-540, -960, 1080, 1920}, anchors (0, 1) to (1, 1), pivot (0.5,
  // 1), size delta (0, 200) and position (0, -20) give a pivot at (0, 940) and a rect of {-540,
  // -200, 1080, 200}.
  Vec2 aMin{parentRect.x + child.anchorMin.x * parentRect.width,
            parentRect.y + child.anchorMin.y * parentRect.height};
  Vec2 aMax{parentRect.x + child.anchorMax.x * parentRect.width,
            parentRect.y + child.anchorMax.y * parentRect.height};
  Vec2 size{aMax.x - aMin.x + child.sizeDelta.x, aMax.y - aMin.y + child.sizeDelta.y};
  pivotInParent = {aMin.x + (aMax.x - aMin.x) * child.pivot.x + child.anchoredPosition.x,
                   aMin.y + (aMax.y - aMin.y) * child.pivot.y + child.anchoredPosition.y};
  rect = {-child.pivot.x * size.x, -child.pivot.y * size.y, size.x, size.y};
}

UiRect RectTransform::rect() const {
  if (auto* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return ViewRect();
  UiRect r;
  Vec2 pivotPos;
  Resolve(*this, ParentRectOf(gameObject()), r, pivotPos);
  return r;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(Vec2 position, Vec2 size) {
  anchorMin = anchorMax = {0.5f, 0.5f};
  anchoredPosition = position;
  sizeDelta = size;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Affine2 inverse;
  // A scale of zero has no inverse; `local` is then left untouched.
  if (!laidOut || !toPixels.Invert(inverse)) return false;
  local = inverse.Apply({screen.x, Screen::height() - screen.y});
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && rect().Contains(local);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Vec2 p = toPixels.Apply(local);
  return {p.x, Screen::height() - p.y};
}
