/*
 * Keeps handles to the open dialogs in a list and gives each newly opened dialog a drawing order
 * above the others. Closing takes a dialog off the list, then tells the one now in front that it
 * is visible again. A transparent stretched image, built in Awake, serves as the input gate: it
 * takes presses only while some MenuTransition runs. Update refreshes it each frame, and
 * transitions refresh it when they begin and end.
 */
#include "core/menu_manager.h"

#include <algorithm>

#include "core/back_key.h"
#include "core/dialog.h"
#include "platform/engine/scene.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void MenuManager::Awake() {
  instance_ = this;
  if (isDontDestroyOnLoad) SceneManager::DontDestroyOnLoad(gameObject());
  GameObject* gate = gameObject()->AddChild(GameObject::New("TransitionInputGate"));
  auto* canvas = gate->AddComponent<Canvas>();
  canvas->sortingOrder = kInputGateOrder;
  canvas->overrideSorting = true;
  gate->AddComponent<RectTransform>()->Stretch();
  Image* image = gate->AddComponent<Image>();
  image->color = {0, 0, 0, 0};
  image->raycastTarget = false;
  inputGate_ = image;
}

void MenuManager::RefreshInputGate() {
  if (Image* gate = inputGate_.get()) gate->raycastTarget = MenuTransition::AnyRunning();
}

bool MenuManager::IsInputGateClosed() const {
  Image* gate = inputGate_.get();
  return gate && gate->raycastTarget;
}

void MenuManager::OnDestroy() {
  // A manager created later may already hold the slot, so only the current holder empties it.
  if (instance_.get() == this) instance_.reset();
}

std::vector<DialogBase*> MenuManager::OpenDialogs() const {
  std::vector<DialogBase*> open;
  for (auto& d : dialogs) {
    if (d) open.push_back(d.get());
  }
  return open;
}

void MenuManager::OpenDialog(DialogBase* dialog) {
  if (!dialog || !dialog->HasDrawingOrder()) return;
  // Handles of destroyed dialogs must go first, because the loop below dereferences each one
  // unchecked.
  std::erase_if(dialogs, [](const Handle<DialogBase>& d) { return !d; });
  int top = 0;
  if (!dialogs.empty()) {
    // The dialog's own order counts too: own 0 with open orders 1 and 4 gives 5. With nothing open
    // the result is 1, whatever it had before.
    top = dialog->DrawingOrder();
    for (auto& d : dialogs) top = std::max(top, d->DrawingOrder());
  }
  dialog->SetDrawingOrder(top + 1);
  bool listed = std::any_of(dialogs.begin(), dialogs.end(),
                            [dialog](const Handle<DialogBase>& d) { return d.get() == dialog; });
  if (!listed) dialogs.emplace_back(dialog);
  dialog->OnDialogBecameVisible();
}

DialogBase* MenuManager::FrontDialog() const {
  std::vector<DialogBase*> open = OpenDialogs();
  if (open.empty()) return nullptr;
  int reference = open.front()->DrawingOrder();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    // The comparison is strict, so a single open dialog yields nullptr.
    if ((*it)->DrawingOrder() > reference) return *it;
  }
  return nullptr;
}

void MenuManager::CloseDialog(DialogBase* dialog) {
  auto it = std::find_if(dialogs.begin(), dialogs.end(),
                         [dialog](const Handle<DialogBase>& d) { return d.get() == dialog; });
  if (!dialog || it == dialogs.end()) return;
  // Erased before FrontDialog runs, so the closing dialog cannot be picked as the front one.
  dialogs.erase(it);
  if (dialog->DestroyWhenClosed) {
    Destroy(dialog->gameObject());  // the instance slot empties at frame end
  } else {
    dialog->gameObject()->SetActive(false);
  }
  DialogBase* front = FrontDialog();
  if (front && front->IsViewVisible()) front->OnDialogBecameVisible();
}

void MenuManager::Update() {
  // Runs before the key check returns, so the gate also opens when a transition's view is switched
  // off and its end never reports.
  RefreshInputGate();
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  BackKey::Press(*this);
}
