/*
 * Start-up components that each apply one setting or request when their Start runs.
 * AutoChangeScene does not load anything itself but hands over to SceneLoadingController, if there
 * is one.
 */
#include "core/scene_setup.h"

#include "core/scene_loading_controller.h"
#include "platform/engine/log.h"
#include "platform/render/camera.h"

void AutoChangeScene::Start() {
  Screen::SetTargetFrameRate(60);
  if (SceneLoadingController* loader = SceneLoadingController::Instance()) {
    loader->LoadScene(SceneName(scene), delay);
  }
}

void FPSLimit::Start() {
  Screen::SetTargetFrameRate(60);
}

void ScreenOrient::Start() {
  Screen::SetOrientation(orient);
}

// Bounds are inclusive: 1080 by 2160 is 0.5 and gives 5.75, while 1080 by 1920 is 0.5625 and gives
// 5.35.
float ScreenFiter::HalfHeightForAspect(float aspect) {
  if (aspect <= 0.5f) return 5.75f;
  if (aspect <= 0.5625f) return 5.35f;
  if (aspect <= 0.625f) return 5.5f;
  return 5.35f;
}

void ScreenFiter::Start() {
  float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  if (Camera* camera = Camera::main()) camera->orthographicSize = HalfHeightForAspect(aspect);
  Log::Info("Screen aspect: " + std::to_string(aspect));
}
