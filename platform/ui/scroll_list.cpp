/*
 * Scrolls a list of any length with just enough row objects to cover the viewport. Drags, inertia
 * and the setters feed offset_, which is kept within 0 and MaxOffset(). Layout, run in each
 * LateUpdate and by the setters, then moves the content object and hands rows that left the view
 * to items that entered it. rows_ and rowIndex_ run in parallel and must grow and shrink together.
 * A row source has to be set before rows come into view.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/engine/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

void ScrollList::Awake() {
  GameObject* self = gameObject();
  if (!GetComponent<RectTransform>()) self->AddComponent<RectTransform>();
  if (!GetComponent<RectMask2D>()) self->AddComponent<RectMask2D>();
  if (!GetComponent<Graphic>()) {
    // an invisible surface so drags between rows still reach the list
    self->AddComponent<Image>()->color = {1, 1, 1, 0};
  }
  GameObject* content = self->AddChild(GameObject::New("Content"));
  auto* rt = content->AddComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  // With anchors and pivot on the top edge, a positive anchoredPosition.y slides the content up by
  // that much, which scrolls down the list.
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 0};
  content_ = content;
  // Builds the rows for an item count set before content_ existed, when Layout returned at once.
  Layout();
}

float ScrollList::ViewportHeight() const {
  auto* rt = GetComponent<RectTransform>();
  return rt ? rt->rect().height : 0;
}

float ScrollList::MaxOffset() const {
  // Example: 10 items at the default sizes take 20 + 20 + 10 * 220 - 20 = 2220 units, as no gap
  // follows the last row; a 1000-unit viewport leaves 1220 to scroll.
  float total = paddingTop + paddingBottom + itemCount_ * Stride() - (itemCount_ > 0 ? spacing : 0);
  return std::max(0.0f, total - ViewportHeight());
}

void ScrollList::SetItemCount(int count) {
  itemCount_ = std::max(0, count);
  rebindAll_ = true;
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  Layout();
}

void ScrollList::Refresh() {
  rebindAll_ = true;
  Layout();
}

float ScrollList::normalizedPosition() const {
  float max = MaxOffset();
  return max <= 0 ? 1.0f : 1.0f - offset_ / max;
}

void ScrollList::SetNormalizedPosition(float position) {
  SetScrollOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * MaxOffset());
}

void ScrollList::SetScrollOffset(float offset) {
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  velocity_ = 0;
  Layout();
}

void ScrollList::ScrollToIndex(int index) {
  // The row's top lands paddingTop below the viewport's edge, like the first row's at offset 0.
  SetScrollOffset(index * Stride());
}

GameObject* ScrollList::RowForIndex(int index) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rowIndex_[i] == index && rows_[i] && rows_[i]->activeSelf()) return rows_[i].get();
  }
  return nullptr;
}

void ScrollList::OnPointerDown(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0;
  dragMoved_ = 0;
}

void ScrollList::OnDrag(const PointerEventData& data) {
  // Pixels to canvas units: at a scale of 0.5, a 30-pixel drag scrolls 60 units. The floor avoids
  // dividing by zero.
  float units = data.delta.y / std::max(Canvas::ScaleFactor(), 1e-4f);
  offset_ = std::clamp(offset_ + units, 0.0f, MaxOffset());
  dragMoved_ += units;
}

void ScrollList::OnPointerUp(const PointerEventData&) {
  dragging_ = false;
}

void ScrollList::Update() {
  // lists scroll on real time: a paused game still browses its menus
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    float instant = dragMoved_ / dt;
    // Blends the speed over several frames so one jumpy frame does not decide the fling, and
    // holding the pointer still lets it fade. At frames of 0.1 s or longer the newest speed
    // replaces the old one.
    velocity_ = Lerp(velocity_, instant, std::min(1.0f, dt * 10));
    dragMoved_ = 0;
    return;
  }
  if (!inertia || std::fabs(velocity_) < 1) {
    velocity_ = 0;
    return;
  }
  offset_ += velocity_ * dt;
  // Raising to dt makes the slowdown independent of frame rate: 0.135 over a second, about 0.37
  // over half of one.
  velocity_ *= std::pow(decelerationRate, dt);
  float max = MaxOffset();
  if (offset_ <= 0 || offset_ >= max) {
    offset_ = std::clamp(offset_, 0.0f, max);
    velocity_ = 0;
  }
}

std::unique_ptr<GameObject> ScrollList::MakeRow() {
  std::unique_ptr<GameObject> row = rowBuilder ? rowBuilder() : Templates::Build(rowTemplate);
  if (!row) return nullptr;
  // Layout uses the row's RectTransform without a null check.
  if (!row->GetComponent<RectTransform>()) row->AddComponent<RectTransform>();
  return row;
}

void ScrollList::Layout() {
  GameObject* content = content_.get();
  if (!content) return;
  float viewport = ViewportHeight();
  float max = MaxOffset();
  offset_ = std::clamp(offset_, 0.0f, max);
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->anchoredPosition = {0, offset_};
  contentRect->sizeDelta = {0, viewport + max};

  int first = 0, last = -1;
  if (itemCount_ > 0 && viewport > 0) {
    // Example with the default sizes, offset 500 and viewport 1000: first = floor(480 / 220) = 2
    // and last = ceil(1480 / 220) - 1 = 6, so five rows are needed.
    first = std::max(0, static_cast<int>(std::floor((offset_ - paddingTop) / Stride())));
    last = std::min(itemCount_ - 1,
                    static_cast<int>(std::ceil((offset_ + viewport - paddingTop) / Stride())) - 1);
  }
  int needed = std::max(0, last - first + 1);

  // Runs backwards so that an erase does not shift entries still to be visited.
  for (size_t i = rows_.size(); i-- > 0;) {
    if (!rows_[i]) {  // destroyed from outside: make a new one if needed
      rows_.erase(rows_.begin() + static_cast<long>(i));
      rowIndex_.erase(rowIndex_.begin() + static_cast<long>(i));
    }
  }
  // free the rows that left the view (or all of them when rebinding)
  for (size_t i = 0; i < rows_.size(); ++i) {
    int index = rowIndex_[i];
    // This only marks the row as free. It stays active until the last loop, so a row reused in
    // this pass is not switched off and on.
    if (rebindAll_ || index < first || index > last) rowIndex_[i] = -1;
  }
  rebindAll_ = false;
  while (rowCount() < needed) {
    std::unique_ptr<GameObject> made = MakeRow();
    if (!made) {
      Log::Error("ScrollList " + gameObject()->name() + ": no row template");
      return;
    }
    rows_.emplace_back(content->AddChild(std::move(made)));
    rowIndex_.push_back(-1);
  }
  for (int index = first; index <= last; ++index) {
    if (RowForIndex(index)) continue;
    auto slot = std::find(rowIndex_.begin(), rowIndex_.end(), -1);
    if (slot == rowIndex_.end()) break;
    size_t i = static_cast<size_t>(slot - rowIndex_.begin());
    GameObject* row = rows_[i].get();
    if (!row) continue;
    rowIndex_[i] = index;
    row->SetActive(true);
    auto* rt = row->GetComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, rowHeight};
    rt->anchoredPosition = {0, -(paddingTop + index * Stride())};
    if (bindRow) bindRow(row, index);
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rowIndex_[i] < 0 && rows_[i] && rows_[i]->activeSelf()) rows_[i]->SetActive(false);
  }
}
