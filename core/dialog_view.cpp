/*
 * Assembles a popup's object tree in code: canvas root, dimmer, card, then the animator states and
 * the transition component. The returned card is a raw pointer into the tree that root owns.
 */
#include "core/dialog_view.h"

#include "core/menu_transition.h"
#include "platform/render/cached_layer.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/style.h"

GameObject* NewDialogView(std::unique_ptr<GameObject>& root, const std::string& name,
                          Vec2 cardSize) {
  root = UiStyle::NewCanvas(name);
  root->AddComponent<CanvasGroup>();
  UiStyle::AddDim(root.get());
  GameObject* card = UiStyle::AddPanel(root.get(), cardSize);
  // while it fades in or out, the card is one faded picture
  card->AddComponent<CachedLayer>()->whileAnimating = true;
  auto* animator = root->AddComponent<Animator>();
  // The state's length covers its longer part: the fade ends at 0.18, the pop at 0.22.
  animator->AddState(
      "Show", 0.22f,
      AnimatorStates::Both(AnimatorStates::FadeIn(0.18f), AnimatorStates::PopIn(0.22f)));
  animator->AddState("Hide", 0.16f, AnimatorStates::FadeOut(0.16f));
  root->AddComponent<MenuTransition>();
  return card;
}
