#pragma once
// The scene's dialog manager: holds the dialog templates, keeps the open dialogs in opening
// order, brings each newly opened one to the front and passes the back key on (see
// back_key.h).

#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/engine/type_name.h"

template <class T>
class Dialog;
class Image;
using DialogBase = Dialog<void>;

// A dialog template: the dialog class it makes and the named template that builds it.
struct DialogTemplate {
  std::type_index type = typeid(void);
  std::string templateName;

  template <class T>
  static DialogTemplate Of(std::string name) {
    return {typeid(T), std::move(name)};
  }
};

class MenuManager : public Component {
 public:
  bool isDontDestroyOnLoad = false;
  std::vector<DialogTemplate> dialogTemplates;

  // The manager whose creation ran last.
  static MenuManager* Instance() { return instance_.get(); }

  // A new T from its template under the manager's view, or nullptr (logged).
  template <class T>
  T* CreateDialog() {
    const DialogTemplate* found = GetDialogTemplate<T>();
    if (!found) {
      Log::Error("Missing dialog template for " + FullTypeName<T>());
      return nullptr;
    }
    GameObject* view = Templates::Instantiate(found->templateName, gameObject());
    return view ? view->GetComponent<T>() : nullptr;
  }

  template <class T>
  const DialogTemplate* GetDialogTemplate() const {
    for (const DialogTemplate& t : dialogTemplates) {
      if (t.type == typeid(T) && !t.templateName.empty()) return &t;
    }
    return nullptr;
  }

  void OpenDialog(DialogBase* dialog);
  void CloseDialog(DialogBase* dialog);
  // Open dialogs in opening order (a dialog in its hide transition is still here).
  std::vector<DialogBase*> OpenDialogs() const;
  // The last open dialog drawn above the first one, or nullptr.
  DialogBase* FrontDialog() const;

  // Above every dialog: takes every press while a dialog's transition runs, so none reaches a
  // screen (or the world) before the screen change is done.
  static constexpr int kInputGateOrder = 30500;
  void RefreshInputGate();
  bool IsInputGateClosed() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline Handle<MenuManager> instance_;
  std::vector<Handle<DialogBase>> dialogs;
  Handle<Image> inputGate_;
};
