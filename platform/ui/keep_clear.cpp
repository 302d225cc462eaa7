#include "platform/ui/keep_clear.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

std::vector<Handle<KeepClear>>& Marked() {
  static std::vector<Handle<KeepClear>> marked;
  return marked;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void KeepClear::OnEnable() {
  Marked().emplace_back(this);
}

void KeepClear::OnDisable() {
  std::erase_if(Marked(), [this](const Handle<KeepClear>& h) { return !h || h.get() == this; });
}

std::vector<UiRect> KeepClear::Areas() {
  std::vector<UiRect> areas;
  const float k = Canvas::ScaleFactor();
  if (k <= 0) return areas;
  for (const Handle<KeepClear>& handle : Marked()) {
    const KeepClear* mark = handle.get();
    if (!mark || !mark->isActiveAndEnabled()) continue;
    const auto* rect = mark->GetComponent<RectTransform>();
    if (!rect || !rect->laidOut) continue;
    const UiRect local = rect->rect();
    const Vec2 a = rect->LocalToScreen({local.x, local.y});
    const Vec2 b = rect->LocalToScreen({local.xMax(), local.yMax()});
    areas.push_back({std::min(a.x, b.x) / k, std::min(a.y, b.y) / k, std::abs(b.x - a.x) / k,
                     std::abs(b.y - a.y) / k});
  }
  return areas;
}

float KeepClear::ClearingMove(const UiRect& panel, float gap) {
  const std::vector<UiRect> areas = Areas();
  const bool downwards = panel.center().y > Canvas::ViewSize().y / 2;
  UiRect moved = panel;
  // moving past one area can land on another: repeat until none is covered
  for (size_t round = 0; round <= areas.size(); ++round) {
    bool covered = false;
    for (const UiRect& area : areas) {
      if (!Overlap(moved, area)) continue;
      covered = true;
      moved.y = downwards ? area.y - gap - moved.height : area.yMax() + gap;
    }
    if (!covered) break;
  }
  return moved.y - panel.y;
}

void StayOffKeepClear::Refresh() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  if (!based_) {
    baseAnchored_ = rect->anchoredPosition;
    based_ = true;
  }
  const Vec2 view = Canvas::ViewSize();
  const Vec3 scale = transform().localScale();
  const Vec2 size{rect->sizeDelta.x * scale.x, rect->sizeDelta.y * scale.y};
  const Vec2 point{rect->anchorMin.x * view.x + baseAnchored_.x,
                   rect->anchorMin.y * view.y + baseAnchored_.y};
  const UiRect base{point.x - rect->pivot.x * size.x, point.y - rect->pivot.y * size.y, size.x,
                    size.y};
  rect->anchoredPosition = {baseAnchored_.x, baseAnchored_.y + KeepClear::ClearingMove(base)};
}
