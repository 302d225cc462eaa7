/*
 * Converts between world and screen points, and picks the main camera from a shared list that
 * cameras join in OnEnable() and leave in OnDisable(). Each conversion takes its scale from
 * PixelsPerUnit() and puts the camera's position at the view's centre.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/screen.h"

namespace {
std::vector<Handle<Camera>>& Enabled() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() {
  Enabled().emplace_back(this);
}

void Camera::OnDisable() {
  std::erase_if(Enabled(), [this](const Handle<Camera>& h) { return !h || h.get() == this; });
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (auto& h : Enabled()) {
    Camera* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::PixelsPerUnit() const {
  float height = 2.0f * std::max(orthographicSize, 1e-4f);
  float k = Screen::height() / height;
  // On a 1920 x 1080 view, size 5 gives k = 1080 / 10 = 108; aspect 2 allows only 1920 / 20 = 96,
  // and the smaller is kept.
  if (aspect > 0) k = std::min(k, Screen::width() / (height * aspect));
  return k;
}

Affine2 Camera::WorldToPixels() const {
  Vec3 p = transform().position();
  float k = PixelsPerUnit();
  // The negative y scale turns world y, which points up, into drawing pixels, which run down.
  return Affine2::Translate(Screen::width() / 2.0f, Screen::height() / 2.0f) *
         Affine2::Scale(k, -k) * Affine2::Translate(-p.x, -p.y);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 p = transform().position();
  float k = PixelsPerUnit();
  return {p.x + (screen.x - Screen::width() / 2.0f) / k,
          p.y + (screen.y - Screen::height() / 2.0f) / k, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 p = transform().position();
  float k = PixelsPerUnit();
  return {Screen::width() / 2.0f + (world.x - p.x) * k,
          Screen::height() / 2.0f + (world.y - p.y) * k, world.z - p.z};
}
