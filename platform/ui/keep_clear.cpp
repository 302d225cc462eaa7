/*
 * Works out which parts of the view a floating panel must leave free and how far it has to move
 * vertically to do so. Enabled KeepClear marks register in one shared list, which Areas turns into
 * rectangles; FrontDialogAreas collects those of the topmost dialog. StayOffKeepClear feeds both
 * to ClearingMove and applies the result to its panel. Widget rectangles come from the last
 * layout, while the panel's is computed from its anchors and its original position.
 */
#include "platform/ui/keep_clear.h"

#include <algorithm>
#include <limits>

#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace {

std::vector<Handle<KeepClear>>& Marked() {
  static std::vector<Handle<KeepClear>> marked;
  return marked;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The rectangle as the last frame laid it out, in canvas units of the whole view.
bool ViewRect(const RectTransform* rect, float k, UiRect& out) {
  if (!rect || !rect->laidOut) return false;
  const UiRect local = rect->rect();
  const Vec2 a = rect->LocalToScreen({local.x, local.y});
  const Vec2 b = rect->LocalToScreen({local.xMax(), local.yMax()});
  // Min and abs give a positive size even when a mirrored transform swaps the corners; dividing by
  // k turns pixels into canvas units.
  out = {std::min(a.x, b.x) / k, std::min(a.y, b.y) / k, std::abs(b.x - a.x) / k,
         std::abs(b.y - a.y) / k};
  return true;
}

bool Stretched(const RectTransform* rect) {
  return rect->anchorMin.x != rect->anchorMax.x || rect->anchorMin.y != rect->anchorMax.y;
}

}  // namespace

void KeepClear::OnEnable() {
  Marked().emplace_back(this);
}

void KeepClear::OnDisable() {
  // Entries whose component is gone are dropped in the same pass.
  std::erase_if(Marked(), [this](const Handle<KeepClear>& h) { return !h || h.get() == this; });
}

std::vector<UiRect> KeepClear::Areas() {
  std::vector<UiRect> areas;
  const float k = Canvas::ScaleFactor();
  // ViewRect divides by k, so a view without size yields no areas.
  if (k <= 0) return areas;
  for (const Handle<KeepClear>& handle : Marked()) {
    const KeepClear* mark = handle.get();
    if (!mark || !mark->isActiveAndEnabled()) continue;
    UiRect area;
    if (ViewRect(mark->GetComponent<RectTransform>(), k, area)) areas.push_back(area);
  }
  return areas;
}

KeepClear::DialogAreas KeepClear::FrontDialogAreas(int belowOrder) {
  DialogAreas areas;
  const float k = Canvas::ScaleFactor();
  if (k <= 0) return areas;
  const Canvas* front = nullptr;
  for (const Canvas* canvas : FindObjectsOfType<Canvas>()) {
    if (!canvas->isRootCanvas() || canvas->sortingOrder >= belowOrder) continue;
    // On equal orders the first canvas found stays the front one.
    if (front && canvas->sortingOrder <= front->sortingOrder) continue;
    // A canvas without a button is passed over even when it is drawn above the others.
    if (canvas->gameObject()->GetComponentInChildren<Button>()) front = canvas;
  }
  if (!front) return areas;
  const GameObject* dialog = front->gameObject();
  UiRect area;
  for (const Button* button : dialog->GetComponentsInChildren<Button>()) {
    if (ViewRect(button->GetComponent<RectTransform>(), k, area)) areas.content.push_back(area);
  }
  for (const Label* label : dialog->GetComponentsInChildren<Label>()) {
    if (label->text.empty()) continue;
    if (ViewRect(label->GetComponent<RectTransform>(), k, area)) areas.content.push_back(area);
  }
  const Vec2 view = Canvas::ViewSize();
  for (const Image* image : dialog->GetComponentsInChildren<Image>()) {
    const auto* rect = image->GetComponent<RectTransform>();
    // Only images without children count, so a picture that serves as a container is left out.
    if (!rect || !image->gameObject()->children().empty()) continue;
    if (!ViewRect(rect, k, area)) continue;
    // a button's base and shadow are the button's; other stretched images are ground
    const bool ground = Stretched(rect) && !image->gameObject()->GetComponentInParent<Button>();
    if (!ground) {
      areas.content.push_back(area);
    } else if (area.width < view.x || area.height < view.y) {
      areas.cards.push_back(area);
    }
  }
  return areas;
}

float KeepClear::ClearingMove(const UiRect& panel, float gap) {
  // When neither way has room the answer is 0, and the panel stays where it is.
  return ClearingMove(panel, Areas(), gap).value_or(0);
}

std::optional<float> KeepClear::ClearingMove(const UiRect& panel, const std::vector<UiRect>& areas,
                                             float gap) {
  const float viewHeight = Canvas::ViewSize().y;
  auto clear = [&](bool downwards) {
    UiRect moved = panel;
    // moving past one area can land on another: repeat until none is covered
    for (size_t round = 0; round <= areas.size(); ++round) {
      bool covered = false;
      for (const UiRect& area : areas) {
        if (!Overlap(moved, area)) continue;
        covered = true;
        // With a gap of 16, a panel 100 high goes below an area starting at y 500 to 500 - 16 -
        // 100 = 384, or above one ending at 560 to 576.
        moved.y = downwards ? area.y - gap - moved.height : area.yMax() + gap;
      }
      if (!covered) break;
    }
    return moved;
  };
  auto inView = [&](const UiRect& r) { return r.y >= 0 && r.yMax() <= viewHeight; };
  // Y grows upwards, so a centre past half the height means the upper half.
  const bool downwards = panel.center().y > viewHeight / 2;
  for (bool way : {downwards, !downwards}) {
    const UiRect moved = clear(way);
    // A panel that starts partly outside the view's height can get no move even when it covers
    // nothing.
    if (inView(moved)) return moved.y - panel.y;
  }
  return std::nullopt;
}

void StayOffKeepClear::Refresh() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // The original place is stored once and each move is measured from it, so moves do not add up
  // and the panel returns when the way is free. A position set from outside after that is
  // overwritten by the next refresh.
  if (!based_) {
    baseAnchored_ = rect->anchoredPosition;
    based_ = true;
  }
  const Vec2 view = Canvas::ViewSize();
  const Vec3 scale = transform().localScale();
  const Vec2 size{rect->sizeDelta.x * scale.x, rect->sizeDelta.y * scale.y};
  // Only anchorMin is read, hence the need for point anchors. Anchor 0.5 in a view 1080 wide with
  // base x 0 gives 540; a width of 600 with pivot 0.5 then starts at 240.
  const Vec2 point{rect->anchorMin.x * view.x + baseAnchored_.x,
                   rect->anchorMin.y * view.y + baseAnchored_.y};
  const UiRect base{point.x - rect->pivot.x * size.x, point.y - rect->pivot.y * size.y, size.x,
                    size.y};
  const std::vector<UiRect> marked = KeepClear::Areas();
  const Canvas* own = gameObject()->GetComponentInParent<Canvas>();
  // The limit is exclusive, which keeps the panel's own canvas from being taken for the dialog.
  const KeepClear::DialogAreas front =
      KeepClear::FrontDialogAreas(own ? own->sortingOrder : std::numeric_limits<int>::max());
  auto with = [&marked](const std::vector<UiRect>& more) {
    std::vector<UiRect> areas = marked;
    areas.insert(areas.end(), more.begin(), more.end());
    return areas;
  };
  const std::vector<UiRect> content = with(front.content);
  std::optional<float> move = KeepClear::ClearingMove(base, content);
  // a panel that must move goes off the cards altogether where the view has room, else off
  // their content; a screen full of content leaves only the marked widgets to keep clear
  if (move && *move != 0) {
    std::vector<UiRect> cards = with(front.cards);
    cards.insert(cards.end(), front.content.begin(), front.content.end());
    if (std::optional<float> offCards = KeepClear::ClearingMove(base, cards)) move = offCards;
  }
  // Reached when the content leaves no room either way; if the marks leave none either, the panel
  // goes back to its base position.
  if (!move) move = KeepClear::ClearingMove(base, marked);
  rect->anchoredPosition = {baseAnchored_.x, baseAnchored_.y + move.value_or(0)};
}
