/*
 * Runs each scene change as one sequence and keeps its handle, which lets a new request stop the
 * old one and IsLoading query it.
 */
#include "core/scene_loading_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

void SceneLoadingController::LoadScene(const std::string& name, float delay) {
  if (name.empty()) return;
  StopSequence(running_);  // a load still waiting or running gives way; its panel stays
  if (panelLoading) panelLoading->SetActive(true);
  running_ = StartSequence(LoadSequence(name, delay));
}

bool SceneLoadingController::IsLoading() const {
  return running_ && Engine::Current().sequences().IsRunning(running_);
}

// The name is taken by value because the sequence outlives the LoadScene call that passed it.
Sequence SceneLoadingController::LoadSequence(std::string name, float delay) {
  if (delay > 0) co_await WaitForSecondsRealtime(delay);
  std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(name);
  co_await WaitUntil([operation] { return operation->isDone; });
  if (panelLoading) panelLoading->SetActive(false);
  Time::SetTimeScale(1);
}
