#pragma once
// The one way between scenes: shows the loading panel, loads the named scene in the
// background after an optional real-time delay, then hides the panel and sets the time scale
// back to 1. A new request while one waits or loads replaces it.

#include <memory>
#include <string>

#include "core/singleton.h"
#include "platform/engine/sequence.h"

struct AsyncOperation;

class SceneLoadingController : public SingletonDontDestroyMono<SceneLoadingController> {
 public:
  Handle<GameObject> panelLoading;

  void LoadScene(const std::string& name, float delay = 0);
  bool IsLoading() const;

 private:
  Sequence LoadSequence(std::string name, float delay);
  SequenceHandle running_;
};
