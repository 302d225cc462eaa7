/*
 * Holds the screen's scaled copies from OnEnable until OnDisable releases them.
 */
#include "app/scenes/opens_on_copies.h"

#include "app/scenes/copies_at_once.h"

void OpensOnCopies::OnEnable() {
  copies_ = CopiesAtOnce::Of(gameObject());
}
