#include "core/back_key.h"

#include <utility>
#include <vector>

#include "core/dialog.h"
#include "core/menu_manager.h"
#include "platform/services/ads_sdk.h"
#include "platform/ui/button.h"

namespace {

// newest last: the screen shown last takes the key
std::vector<std::pair<int, std::function<void()>>> fallbacks;
int fallbackToken = 0;

}  // namespace

int BackKey::SetFallback(std::function<void()> action) {
  fallbacks.emplace_back(++fallbackToken, std::move(action));
  return fallbackToken;
}

void BackKey::ClearFallback(int token) {
  std::erase_if(fallbacks, [token](const auto& entry) { return entry.first == token; });
}

void BackKey::Press(MenuManager& manager) {
  if (AdsSdk::HoldsBackKey()) return;
  if (MenuTransition::AnyRunning()) return;  // a screen change is under way
  DialogBase* front = manager.FrontDialog();
  if (front && !front->IsClosing()) {
    front->OnBackPressed();
    return;
  }
  // no popup in front: the top visible dialog takes its own back step; one on its way out
  // has already taken it
  std::vector<DialogBase*> open = manager.OpenDialogs();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if ((*it)->IsViewVisible() && !(*it)->IsClosing()) {
      (*it)->OnBackPressed();
      return;
    }
  }
  if (!fallbacks.empty() && fallbacks.back().second) {
    auto action = fallbacks.back().second;  // the action may set or clear fallbacks
    action();
  }
}

void BackKeyAction::OnEnable() {
  Handle<BackKeyAction> self = this;
  token_ = BackKey::SetFallback([self] {
    if (!self) return;
    if (Button* pressed = self->button.get()) {
      pressed->Click();
    } else if (self->action) {
      auto run = self->action;
      run();
    }
  });
}

void BackKeyAction::OnDisable() {
  BackKey::ClearFallback(token_);
}
