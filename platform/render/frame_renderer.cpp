/*
 * Records the loaded scenes and the UI into a draw list, compares it with the list of the frame
 * before and has the backdrop draw what differs. One static Drawn holds both lists, the target
 * they were drawn for and the damage, and the other methods read or reset that same state. Render
 * sets the view size before it records, because Painter drops quads outside it.
 */
#include "platform/render/frame_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/render/backdrop.h"
#include "platform/render/cached_layer.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer_2d.h"
#include "platform/render/scaled_textures.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tree.h"

namespace {

// Walks depth first, a parent before its children. An inactive object hides its whole subtree, a
// disabled renderer only itself. The order found here decides between equal sorting orders later.
void CollectRenderers(GameObject* object, std::vector<Renderer2D*>& out) {
  if (!object->IsAlive() || !object->activeSelf()) return;
  for (Renderer2D* r : object->GetComponents<Renderer2D>()) {
    if (r->enabled()) out.push_back(r);
  }
  for (auto& child : object->children()) CollectRenderers(child.get(), out);
}

// An object counts as under itself, so a layer covers a graphic on its own object too.
bool IsUnder(const GameObject* object, const GameObject* root) {
  for (const GameObject* o = object; o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// The enabled layers whose first graphic is node `i`, outermost first: a layer on an object
// with no graphic of its own (a card's panel) starts at its first child's. An outer layer
// that declines leaves the inner ones to try.
std::vector<CachedLayer*> LayersStartingAt(const std::vector<UiNode>& nodes, size_t i) {
  std::vector<CachedLayer*> layers;
  for (GameObject* o = nodes[i].graphic->gameObject(); o; o = o->parent()) {
    auto* layer = o->GetComponent<CachedLayer>();
    if (!layer || !layer->enabled()) continue;
    // The node before is under this object, so the layer began earlier. Every ancestor further up
    // holds that node as well, so the walk can end here.
    if (i > 0 && IsUnder(nodes[i - 1].graphic->gameObject(), o)) break;  // started before
    layers.insert(layers.begin(), layer);
  }
  return layers;
}

// What the target shows: the list it was last drawn from.
struct Drawn {
  // Between frames, current is the list to be overwritten next and the other one is the last frame
  // recorded.
  DrawList lists[2];
  int current = 0;
  bool valid = false;
  SDL_Renderer* renderer = nullptr;
  uint64_t generation = 0;
  int width = 0, height = 0;
  std::vector<SDL_Rect> damage;
  bool partial = false;  // the last frame drew only `damage`
  Backdrop backdrop;
  int drawCalls = 0;
};

Drawn& State() {
  // One state for the whole process: drawing into two renderers in turn makes each frame a whole
  // one.
  static Drawn drawn;
  return drawn;
}

void Record(DrawList& list, int width, int height) {
  Painter painter(list);
  painter.SetClip(nullptr);

  Camera* camera = Camera::main();
  SDL_Color bg = ToSdlColor(camera ? camera->backgroundColor : Color{0.96f, 0.94f, 0.90f, 1});
  // Opaque whatever the camera's colour says, so that nothing of an older frame shows through.
  bg.a = 255;
  list.Fill({0, 0, static_cast<float>(width), static_cast<float>(height)}, bg);

  if (camera) {
    std::vector<Renderer2D*> renderers;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
      for (auto& root : scene->roots()) CollectRenderers(root.get(), renderers);
    }
    // The sort must be stable: renderers with equal sortingOrder keep their hierarchy order.
    std::stable_sort(renderers.begin(), renderers.end(), [](Renderer2D* a, Renderer2D* b) {
      return a->sortingOrder < b->sortingOrder;
    });
    Affine2 worldToPixels = camera->WorldToPixels();
    for (Renderer2D* r : renderers) r->Draw(painter, worldToPixels);
  }

  float scale = Canvas::ScaleFactor();
  bool clipping = false;
  const std::vector<UiNode> nodes = UiTree::Collect();
  // a layer whose picture stands for its graphics, drawn directly up to node `shownUpTo`
  const TurnedImage* shownBy = nullptr;
  size_t shownUpTo = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    // The nodes before shownUpTo are in the list by now, so its size marks where the picture's
    // part ends. The exchange clears shownBy, so each range is closed once.
    if (shownBy && i == shownUpTo) list.ShownBy(std::exchange(shownBy, nullptr), list.size());
    const UiNode& node = nodes[i];
    bool recorded = false;
    for (CachedLayer* layer : LayersStartingAt(nodes, i)) {
      // Finds the first node past the layer's run. With nodes 4 to 6 under the layer, end is 7; a
      // recorded layer sets i to 6 and the loop goes on at 7.
      size_t end = i + 1;
      while (end < nodes.size() && IsUnder(nodes[end].graphic->gameObject(), layer->gameObject()))
        ++end;
      // The clip of an earlier node would otherwise still apply to what the layer records.
      if (clipping) {
        painter.SetClip(nullptr);
        clipping = false;
      }
      if (layer->Record(list, nodes, i, end, scale)) {
        i = end - 1;
        recorded = true;
        shownBy = nullptr;  // a picture within: not what the standing picture was drawn from
        break;
      }
      if (const TurnedImage* picture = layer->ShownAtRest()) {
        shownBy = picture;
        shownUpTo = end;
        break;
      }
    }
    if (recorded) continue;
    if (node.clipped) {
      painter.SetClip(&node.clip);
      clipping = true;
    } else if (clipping) {
      painter.SetClip(nullptr);
      clipping = false;
    }
    node.graphic->Draw({painter, node.toPixels, node.rect, node.alpha, scale});
  }
  painter.SetClip(nullptr);
  if (shownBy) list.ShownBy(shownBy, list.size());
}

}  // namespace

void FrameRenderer::Invalidate() {
  // With valid unset the next Render cannot count as the same target, so it draws everything even
  // if the lists are equal.
  State().valid = false;
  // the kept copies are target textures too
  RenderDevice::TargetsLost();
  State().backdrop.Forget();
}

void FrameRenderer::ReleaseKeptScreen() {
  State().backdrop.Forget();
}

int FrameRenderer::lastDrawCalls() {
  return State().drawCalls;
}

const std::vector<SDL_Rect>* FrameRenderer::lastDrawnAreas() {
  // Points into the shared state, which the next Render overwrites. After an unchanged frame it is
  // an empty list, not nullptr.
  return State().partial ? &State().damage : nullptr;
}

bool FrameRenderer::Render(SDL_Renderer* renderer, int width, int height) {
  RenderDevice::Bind(renderer);
  RenderDevice::ResetDrawCalls();
  // The destructor stores the count on both ways out of Render, the early return for an unchanged
  // frame included.
  struct Counted {
    ~Counted() { State().drawCalls = RenderDevice::drawCalls(); }
  } counted;
  Screen::SetViewSize(width, height);
  Drawn& s = State();
  DrawList& list = s.lists[s.current];
  const DrawList& previous = s.lists[1 - s.current];
  list.Clear();
  Record(list, width, height);
  ScaledTextures::EndFrame();
  CachedLayer::EndFrame();
  Texture::EndFrame();

  bool sameTarget = s.valid && s.renderer == renderer &&
                    s.generation == RenderDevice::generation() && s.width == width &&
                    s.height == height;
  if (!sameTarget) s.backdrop.ViewChanged();
  // Damage is asked only for the same target. Otherwise s.damage keeps old areas, and partial
  // being false keeps them from being used.
  bool partial = sameTarget && list.Damage(previous, width, height, s.damage);
  s.partial = partial;
  s.valid = true;
  s.renderer = renderer;
  s.generation = RenderDevice::generation();
  s.width = width;
  s.height = height;
  // `list` and `previous` are references bound above, so they still mean this frame and the last
  // one after the swap.
  s.current = 1 - s.current;
  if (partial && s.damage.empty()) {
    s.backdrop.Unused();
    return false;
  }
  s.backdrop.Draw(renderer, list, previous, partial ? &s.damage : nullptr, width, height);
  return true;
}
