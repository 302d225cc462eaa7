#include "core/back_key.h"

#include "core/dialog.h"
#include "core/menu_manager.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/ui/button.h"

namespace {

std::function<void()> fallback;
int fallbackToken = 0;

bool FullScreenAdShowing() {
  for (SandboxNetwork network :
       {SandboxNetwork::AdMob, SandboxNetwork::UnityAds, SandboxNetwork::IronSource}) {
    SandboxAdNetwork* driver = SandboxAdNetwork::Of(network, false);
    if (driver && driver->HoldsBackKey()) return true;
  }
  return false;
}

}  // namespace

int BackKey::SetFallback(std::function<void()> action) {
  fallback = std::move(action);
  return ++fallbackToken;
}

void BackKey::ClearFallback(int token) {
  if (token == fallbackToken) fallback = nullptr;
}

void BackKey::Press(MenuManager& manager) {
  if (FullScreenAdShowing()) return;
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
  if (fallback) {
    auto action = fallback;  // the action may set another fallback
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
