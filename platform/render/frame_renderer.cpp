#include "platform/render/frame_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tree.h"

namespace {

void CollectRenderers(GameObject* object, std::vector<Renderer2D*>& out) {
  if (!object->IsAlive() || !object->activeSelf()) return;
  for (Renderer2D* r : object->GetComponents<Renderer2D>()) {
    if (r->enabled()) out.push_back(r);
  }
  for (auto& child : object->children()) CollectRenderers(child.get(), out);
}

}  // namespace

void FrameRenderer::Render(SDL_Renderer* renderer, int width, int height) {
  RenderDevice::Bind(renderer);
  Screen::SetViewSize(width, height);
  Painter painter(renderer);
  painter.SetClip(nullptr);

  Camera* camera = Camera::main();
  SDL_Color bg = ToSdlColor(camera ? camera->backgroundColor : Color{0.96f, 0.94f, 0.90f, 1});
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer);

  if (camera) {
    std::vector<Renderer2D*> renderers;
    for (Scene* scene : SceneManager::GetLoadedScenes()) {
      for (auto& root : scene->roots()) CollectRenderers(root.get(), renderers);
    }
    std::stable_sort(renderers.begin(), renderers.end(), [](Renderer2D* a, Renderer2D* b) {
      return a->sortingOrder < b->sortingOrder;
    });
    Affine2 worldToPixels = camera->WorldToPixels();
    for (Renderer2D* r : renderers) r->Draw(painter, worldToPixels);
  }

  float scale = Canvas::ScaleFactor();
  bool clipping = false;
  for (const UiNode& node : UiTree::Collect()) {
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
}
