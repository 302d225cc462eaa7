/*
 * Installs a backend's callbacks in the engine and in the global screen capture, and removes them
 * again.
 */
#include "platform/engine/backend_hooks.h"

#include "platform/engine/engine.h"

void AttachBackend(Engine& engine, std::function<void()> input, std::function<void()> render,
                   ScreenCapture::Source capture) {
  engine.SetInputPhase(std::move(input));
  engine.SetRenderPhase(std::move(render));
  ScreenCapture::SetSource(std::move(capture));
}

void DetachBackend(Engine* engine) {
  if (!engine) return;
  // The pointer is compared, not followed, until it proves to be the running engine. Exists comes
  // first because Current asserts that there is one.
  if (Engine::Exists() && &Engine::Current() == engine) {
    engine->SetInputPhase(nullptr);
    engine->SetRenderPhase(nullptr);
  }
  ScreenCapture::SetSource(nullptr);
}
