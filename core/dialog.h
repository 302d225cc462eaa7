#pragma once
// Screens and popups. Every dialog class T derives from Dialog<T> and has at most one live
// instance, opened and closed class-wide (Dialog<T>::Open/Close) and made on first use from
// the template that the scene's MenuManager holds for T. Dialog<> is the common base.

#include <string>

#include "core/dialog_ads.h"
#include "core/event_manager.h"
#include "core/menu_manager.h"
#include "core/menu_transition.h"
#include "core/shared_events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/type_name.h"
#include "platform/ui/button.h"

template <class T = void>
class Dialog;

template <>
class Dialog<void> : public Component {
 public:
  bool DestroyWhenClosed = true;
  bool IsTopOverAll = false;
  bool IsIgnoreNativeAds = false;
  bool IsAcceptFullAd = false;
  // What the back key presses on a dialog that keeps the default OnBackPressed: a popup's
  // cancel or close button. Empty: back does nothing here.
  Handle<Button> backButton;

  virtual void OnDialogBecameVisible() = 0;
  virtual void OnBackPressed() = 0;
  // Runs after the hide transition, before the dialog leaves the open list.
  virtual void OnCompleteClose() {}

  // The drawing order of the dialog's view: the sorting order of its canvas.
  bool HasDrawingOrder() const;
  int DrawingOrder() const;
  void SetDrawingOrder(int order);
  bool IsViewVisible() const { return gameObject()->activeInHierarchy(); }
  // Between Close() and the end of the hide transition.
  bool IsClosing() const { return isClosing_; }

  static constexpr int kTopOverAllOrder = 30000;

 protected:
  bool isClosing_ = false;
};

using DialogBase = Dialog<>;

template <class T>
class Dialog : public DialogBase {
 public:
  MenuTransition* menuTransition() const { return menuTransition_.get(); }

  // The live instance, or nullptr.
  static T* Instance() { return instance_.get(); }

  static void Open() {
    if (!instance_) {
      MenuManager* manager = MenuManager::Instance();
      if (!manager) {
        Log::Error("no MenuManager to open " + FullTypeName<T>());
        return;
      }
      manager->CreateDialog<T>();  // its creation step fills the slot
      if (!instance_) return;
    } else {
      instance_->gameObject()->SetActive(true);
    }
    T* dialog = instance_.get();
    dialog->isClosing_ = false;
    if (MenuManager* manager = MenuManager::Instance()) manager->OpenDialog(dialog);
    DialogAds::OnDialogShownOrHidden(dialog->IsIgnoreNativeAds);
    if (MenuTransition* transition = dialog->menuTransition()) transition->Show(nullptr);
    if (dialog->IsTopOverAll) dialog->SetDrawingOrder(kTopOverAllOrder);
    Log::Info("Dialog open: " + ShortTypeName<T>());
    OnDialogOpen opened;
    opened.type = ShortTypeName<T>();
    opened.isAcceptFullAd = dialog->IsAcceptFullAd;
    EventManager::Instance()->TriggerEvent(opened);
  }

  static void Close() {
    if (!instance_) return;
    T* dialog = instance_.get();
    if (!dialog->isClosing_) Log::Info("Dialog close: " + ShortTypeName<T>());
    dialog->isClosing_ = true;
    DialogAds::OnDialogShownOrHidden(dialog->IsIgnoreNativeAds);
    if (MenuTransition* transition = dialog->menuTransition()) {
      Handle<T> closing = dialog;
      transition->Hide([closing] {
        if (!closing) return;
        closing->OnCompleteClose();
        if (MenuManager* manager = MenuManager::Instance()) manager->CloseDialog(closing.get());
      });
    } else if (MenuManager* manager = MenuManager::Instance()) {
      manager->CloseDialog(dialog);
    }
    EventManager::Instance()->TriggerEvent(OnDialogClose());
  }

  void OnDialogBecameVisible() override {}
  void OnBackPressed() override {
    if (Button* button = backButton.get()) button->Click();
  }

 protected:
  // Creation step; a dialog that overrides it calls this first.
  void Awake() override {
    instance_ = static_cast<T*>(this);
    menuTransition_ = GetComponent<MenuTransition>();
  }
  // Destruction step.
  void OnDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) instance_.reset();
  }

 private:
  static inline Handle<T> instance_;
  Handle<MenuTransition> menuTransition_;
};

// A dialog with Show/Hide names for Open/Close.
template <class T>
class SimpleMenu : public Dialog<T> {
 public:
  static void Show() { Dialog<T>::Open(); }
  static void Hide() { Dialog<T>::Close(); }
};
