#pragma once
// A vertical list that recycles its rows: only the rows in view exist, each bound to an item
// index by the bind callback when it comes into view. Dragged with the pointer, with inertia,
// clamped at both ends. Put it on an object with a RectTransform (the viewport); it clips its
// rows and takes drags anywhere inside.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/input/pointer_events.h"

class ScrollList : public Component,
                   public IPointerDownHandler,
                   public IDragHandler,
                   public IPointerUpHandler {
 public:
  // Rows are made from the template of this name, or by rowBuilder when it is set.
  std::string rowTemplate;
  std::function<std::unique_ptr<GameObject>()> rowBuilder;
  std::function<void(GameObject* row, int index)> bindRow;
  float rowHeight = 200;  // canvas units
  float spacing = 20;
  float paddingTop = 20;
  float paddingBottom = 20;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed kept after one second

  void SetItemCount(int count);
  int itemCount() const { return itemCount_; }
  // Binds every visible row again (the items changed).
  void Refresh();

  // 1 at the top, 0 at the bottom (1 when everything fits).
  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Canvas units scrolled from the top.
  float scrollOffset() const { return offset_; }
  void SetScrollOffset(float offset);
  float MaxOffset() const;
  // Scrolls so the item's row is at the top (as far as the list allows).
  void ScrollToIndex(int index);
  float ViewportHeight() const;
  float Stride() const { return rowHeight + spacing; }

  GameObject* content() const { return content_.get(); }
  // Rows made so far (live, shown or pooled).
  int rowCount() const { return static_cast<int>(rows_.size()); }
  // The shown row bound to `index`, or nullptr when it is out of view.
  GameObject* RowForIndex(int index) const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override { Layout(); }

 private:
  void Layout();
  std::unique_ptr<GameObject> MakeRow();

  Handle<GameObject> content_;
  std::vector<Handle<GameObject>> rows_;
  std::vector<int> rowIndex_;  // item bound to each row, -1 when pooled
  int itemCount_ = 0;
  float offset_ = 0;
  float velocity_ = 0;  // canvas units per second, positive scrolls down the list
  float dragMoved_ = 0;
  bool dragging_ = false;
  bool rebindAll_ = false;
};
