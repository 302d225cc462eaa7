#pragma once
// Prepares what a dialog draws while a screen offering it is up, in a few steps a frame
// (AheadWork): the dialog is built aside from its template, never shown, and its graphics are
// drawn once into nothing, which makes their scaled copies, opens their fonts and renders
// their text; pictures it names are painted. The frame that opens the dialog then finds them
// made. What is made is what that frame would make itself, so no frame depends on how far the
// work got. One piece of work per dialog class, shared by every screen that offers it. Every
// call is made on the main thread.

#include <cstddef>
#include <functional>
#include <typeindex>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/sprite.h"

class DialogAhead {
 public:
  struct Hooks {
    // The work waits while this holds (pictures the dialog draws being painted elsewhere).
    std::function<bool()> waitWhile;
    // Pictures of the view built aside to paint ahead, as their first drawing would.
    std::function<std::vector<SpritePtr>(GameObject& view)> pictures;
    // Readies the view built aside as its opening would, drawing nothing at random.
    std::function<void(GameObject& view)> ready;
    // The picture its card grows in from made too, and held until the dialog opens: what
    // its opening frame would draw most of (megabytes while held).
    bool cardPicture = false;
  };

  // A screen offering dialog T is up. Pairs with Drop<T>; the first request's hooks count.
  template <class T>
  static void Request(Hooks hooks) {
    Request(
        typeid(T), [] { return IsUp(T::Instance()); }, std::move(hooks));
  }
  template <class T>
  static void Request() {
    Request<T>(Hooks{});
  }
  // That screen is gone: when no other still wants T, the work stops and what it holds goes.
  template <class T>
  static void Drop() {
    Drop(typeid(T));
  }
  // Whether every step for T is done.
  template <class T>
  static bool Done() {
    return Done(typeid(T));
  }
  // Scaled copies held for T.
  template <class T>
  static size_t HeldCopies() {
    return HeldCopies(typeid(T));
  }
  // Card pictures made for T and not yet taken by it.
  template <class T>
  static size_t ReadyCardPictures() {
    return ReadyCardPictures(typeid(T));
  }

 private:
  template <class D>
  static bool IsUp(D* dialog) {
    return dialog && dialog->gameObject()->activeInHierarchy();
  }
  static void Request(std::type_index type, std::function<bool()> open, Hooks hooks);
  static void Drop(std::type_index type);
  static bool Done(std::type_index type);
  static size_t HeldCopies(std::type_index type);
  static size_t ReadyCardPictures(std::type_index type);
};

// On a button that opens dialog T: while it is up, T is prepared ahead; a screen hidden under
// another lets go of what it had made.
template <class T>
class DialogOffered : public Component {
 protected:
  void OnEnable() override { DialogAhead::Request<T>(); }
  void OnDisable() override { DialogAhead::Drop<T>(); }
};
