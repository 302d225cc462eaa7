/*
 * Averages view positions: (0, 0) and (4, 2) give (2, 1). Each pointer is dereferenced unchecked,
 * so none may be null.
 */
#include "core/qor_space_helper.h"

Qor_SpaceHelper* Qor_SpaceHelper::Instance() {
  static Qor_SpaceHelper instance;
  return &instance;
}

Vec2 Qor_SpaceHelper::GetMediatePosition(const std::vector<GameObject*>& views) const {
  if (views.empty()) return {};
  Vec2 sum;
  for (GameObject* view : views) sum = sum + view->transform().position().xy();
  return sum * (1.0f / static_cast<float>(views.size()));
}
