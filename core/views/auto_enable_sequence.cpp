/*
 * A sequence started with the component activates the icons in list order.
 */
#include "core/views/auto_enable_sequence.h"

void AutoEnableSequence::Start() { StartSequence(ShowIcons()); }

Sequence AutoEnableSequence::ShowIcons() {
  for (size_t i = 0; i < icons.size(); ++i) {
    // An icon that is gone still takes its 0.2 s.
    if (GameObject* icon = icons[i].get()) icon->SetActive(true);
    co_await WaitForSecondsRealtime(0.2f);
  }
}
