/*
 * Decides whether an object may take input by walking up through its ancestors' groups.
 */
#include "platform/ui/canvas_group.h"

bool CanvasGroup::IsInteractable(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent()) {
    for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Tested before ignoreParentGroups, so a group can block input and still ignore its parents.
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}
