/*
 * Flattens the object tree into a list of graphics, back to front, and tests points against its
 * entries. Walker goes down from each root, handing matrix, rect, group state and clip to the
 * children, and files enabled graphics under the batch of the nearest sorting canvas. InOrder then
 * sorts and joins the batches. The walk also stores toPixels in the RectTransforms it lays out, so
 * RectTransform's point conversions depend on a collect having run.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace {

// State handed down the tree. Each object changes its own copy, so siblings do not affect one
// another.
struct Context {
  Affine2 toPixels;
  UiRect rect;
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  bool clipped = false;
  SDL_Rect clip{};
  // An index into Walker::batches rather than a pointer, because a nested canvas can make that
  // vector grow and move.
  int batch = -1;
};

struct Batch {
  int order = 0;
  std::vector<UiNode> nodes;
};

// Rounds outwards so no touched pixel is lost: x from 10.2 to 20.5 gives 10 with a width of 11.
SDL_Rect Bounds(const Affine2& m, const UiRect& r) {
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                     m.Apply({r.xMax(), r.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vec2 c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

class Walker {
 public:
  std::vector<Batch> batches;

  void Visit(GameObject* object, const Context* parent) {
    if (!object->IsAlive() || !object->activeSelf()) return;
    Canvas* canvas = object->GetComponent<Canvas>();
    // A disabled canvas counts as none: at the top of a tree its graphics are left out, but a
    // canvas further down can still start its own.
    if (canvas && !canvas->enabled()) canvas = nullptr;
    Context ctx;
    if (!parent) {
      if (!canvas) {
        // a world object: canvases may still hang below it
        for (auto& child : Snapshot(object)) Visit(child, nullptr);
        return;
      }
      float k = Canvas::ScaleFactor();
      // The negative scale turns y-up units into y-down pixels: on a 540x960 screen at scale 0.5,
      // the point (100, 200) lands on (320, 380).
      ctx.toPixels = Affine2::Translate(Screen::width() / 2.0f, Screen::height() / 2.0f) *
                     Affine2::Scale(k, -k);
      Vec2 size = Canvas::ViewSize();
      ctx.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
      ctx.batch = NewBatch(canvas->sortingOrder);
    } else {
      ctx = *parent;
      const Transform& t = object->transform();
      Vec3 offset = t.localPosition();
      Vec2 pivot{};
      if (auto* rt = object->GetComponent<RectTransform>()) {
        RectTransform::Resolve(*rt, parent->rect, ctx.rect, pivot);
      } else {
        ctx.rect.x -= offset.x;  // a plain object sees its parent's rect from its own origin
        ctx.rect.y -= offset.y;
      }
      ctx.toPixels = parent->toPixels * Affine2::Local({pivot.x + offset.x, pivot.y + offset.y, 0},
                                                       t.localEulerAngles().z, t.localScale());
      // A nested canvas without overrideSorting stays in its parent's batch.
      if (canvas && canvas->overrideSorting) ctx.batch = NewBatch(canvas->sortingOrder);
    }
    // Objects this walk skips, such as inactive ones, keep the matrix of their last layout.
    if (auto* rt = object->GetComponent<RectTransform>()) {
      rt->toPixels = ctx.toPixels;
      rt->laidOut = true;
    }
    for (CanvasGroup* group : object->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Replaces the inherited values instead of combining them: under a parent alpha of 0.5, a
      // group of 0.5 gives 0.5 here and 0.25 in the other branch.
      if (group->ignoreParentGroups) {
        ctx.alpha = group->alpha;
        ctx.blocks = group->blocksRaycasts;
        ctx.interactable = group->interactable;
      } else {
        ctx.alpha *= group->alpha;
        ctx.blocks = ctx.blocks && group->blocksRaycasts;
        ctx.interactable = ctx.interactable && group->interactable;
      }
    }
    // Comes before the mask step and the children, so an object's own mask does not clip its own
    // graphics, and they lie behind its children's.
    for (Graphic* g : object->GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      UiNode node;
      node.graphic = g;
      node.toPixels = ctx.toPixels;
      node.rect = ctx.rect;
      node.alpha = ctx.alpha;
      node.blocksRaycasts = ctx.blocks;
      node.interactable = ctx.interactable;
      node.clipped = ctx.clipped;
      node.clip = ctx.clip;
      batches[ctx.batch].nodes.push_back(node);
    }
    if (auto* mask = object->GetComponent<RectMask2D>(); mask && mask->enabled()) {
      SDL_Rect own = Bounds(ctx.toPixels, ctx.rect);
      if (ctx.clipped) {
        SDL_Rect both;
        // Masks that do not overlap leave an empty clip with `clipped` still set, so Hits rejects
        // every point.
        if (!SDL_IntersectRect(&own, &ctx.clip, &both)) both = {0, 0, 0, 0};
        ctx.clip = both;
      } else {
        ctx.clip = own;
      }
      ctx.clipped = true;
    }
    for (auto& child : Snapshot(object)) Visit(child, &ctx);
  }

 private:
  int NewBatch(int order) {
    batches.push_back({order, {}});
    return static_cast<int>(batches.size()) - 1;
  }
  static std::vector<GameObject*> Snapshot(GameObject* object) {
    std::vector<GameObject*> children;
    children.reserve(object->children().size());
    for (auto& c : object->children()) children.push_back(c.get());
    return children;
  }
};

// Reorders the batches, which voids the indexes held in Context, so call it after the walk. Orders
// 0, 10, 0 come out as first, third, second.
std::vector<UiNode> InOrder(Walker& walker) {
  // later batches of equal order were met later in the hierarchy: they stay in front
  std::stable_sort(walker.batches.begin(), walker.batches.end(),
                   [](const Batch& a, const Batch& b) { return a.order < b.order; });
  std::vector<UiNode> nodes;
  for (auto& batch : walker.batches)
    nodes.insert(nodes.end(), batch.nodes.begin(), batch.nodes.end());
  return nodes;
}

}  // namespace

std::vector<UiNode> UiTree::Collect() {
  Walker walker;
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (auto& root : scene->roots()) walker.Visit(root.get(), nullptr);
  }
  return InOrder(walker);
}

std::vector<UiNode> UiTree::CollectFrom(GameObject* root) {
  Walker walker;
  if (root) walker.Visit(root, nullptr);
  return InOrder(walker);
}

// Checks geometry only; alpha, blocksRaycasts and interactable are left to the caller. The clip is
// tested in pixels, the rect in local space so that rotation counts.
bool UiTree::Hits(const UiNode& node, Vec2 pixel) {
  if (node.clipped) {
    SDL_Point p{static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y))};
    if (!SDL_PointInRect(&p, &node.clip)) return false;
  }
  Affine2 inverse;
  if (!node.toPixels.Invert(inverse)) return false;
  return node.rect.Contains(inverse.Apply(pixel));
}
