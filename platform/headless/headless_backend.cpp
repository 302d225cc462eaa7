/*
 * Connects a software-drawn view to the engine's frame through three hooks: input, drawing and
 * pixel capture. Attach installs them and Detach removes them.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine/backend_hooks.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
  view_.Resize(width, height);
}

HeadlessBackend::~HeadlessBackend() {
  // The hooks capture this, so they must be removed before the object goes.
  Detach();
}

void HeadlessBackend::Attach(Engine& engine) {
  engine_ = &engine;
  AttachBackend(
      engine,
      [this] {
        if (inputSource_) inputSource_();
        Input::ProcessFrame();
      },
      [this] { RenderFrame(); }, [this](RgbaImage& out) { return ReadPixels(out); });
}

void HeadlessBackend::Detach() {
  DetachBackend(engine_);
  engine_ = nullptr;
}

void HeadlessBackend::RenderFrame() {
  view_.Render();
}

bool HeadlessBackend::ReadPixels(RgbaImage& out) const {
  return view_.ReadPixels(out);
}
