/*
 * Makes room for a bottom banner in two ways: BannerStrip shifts a canvas object, and
 * BannerStripCamera zooms and moves the main camera. Both ask BottomBannerShowing in each
 * LateUpdate, compare the answer with what they have applied, and undo their effect when disabled.
 * MakeRoom saves the camera and the pinned objects before changing them, and Restore writes those
 * values back.
 */
#include "core/banner_strip.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/services/desktop/sandbox_ad_network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

float BannerStrip::Height() {
  return SandboxAdNetwork::kBannerHeight;
}

bool BannerStrip::BottomBannerShowing() {
  for (SandboxNetwork network :
       {SandboxNetwork::AdMob, SandboxNetwork::UnityAds, SandboxNetwork::IronSource}) {
    SandboxAdNetwork* driver = SandboxAdNetwork::Of(network, false);
    if (driver && driver->IsBannerVisible() && driver->BannerPosition() == AdPosition::Bottom) {
      return true;
    }
  }
  return false;
}

void BannerStrip::LateUpdate() {
  Apply(BottomBannerShowing() ? Height() : 0);
}

void BannerStrip::OnDisable() {
  Apply(0);
}

void BannerStrip::Apply(float lift) {
  if (lift == applied_) return;
  // Adds only the difference from the lift already applied, so an offset set by other code is
  // kept.
  if (auto* rect = GetComponent<RectTransform>()) rect->anchoredPosition.y += lift - applied_;
  applied_ = lift;
}

void BannerStripCamera::LateUpdate() {
  bool showing = BannerStrip::BottomBannerShowing();
  if (showing && !active_) MakeRoom();
  if (!showing && active_) Restore();
}

void BannerStripCamera::OnDisable() {
  if (active_) Restore();
}

void BannerStripCamera::MakeRoom() {
  Camera* camera = Camera::main();
  // active_ stays false here, so LateUpdate tries again next frame. The range checks also keep the
  // division by the band's height away from zero.
  if (!camera || worldTop <= worldBottom || freeTop <= freeBottom) return;
  halfHeight_ = camera->orthographicSize;
  cameraPosition_ = camera->transform().position();
  const float height = Canvas::kReferenceHeight;
  // units per world unit at the camera's own size; zoom out only, never in
  const float unitsPerWorld = height / (2 * halfHeight_);
  // With a half height of 9.6 and a reference height of 1920, one world unit is 100 canvas units.
  // Rows -4 to 8 need 1200; a band from 600 to 1600 offers 1000, so the zoom is 1.2.
  zoom_ = std::max(1.0f, (worldTop - worldBottom) * unitsPerWorld / (freeTop - freeBottom));
  // the area's middle goes to the band's middle
  const float worldMiddle = (worldTop + worldBottom) / 2;
  const float bandMiddle = (freeTop + freeBottom) / 2;
  const float zoomedHalf = halfHeight_ * zoom_;
  Vec3 position = cameraPosition_;
  // Continuing those numbers: the half height becomes 11.52 and a canvas unit 0.012 world units,
  // so y = 2 + 11.52 - 1100 * 0.012 = 0.32. The view's bottom is then -11.2, and row -4 stands 7.2
  // above it, at canvas 600.
  position.y = worldMiddle + zoomedHalf - bandMiddle * (2 * zoomedHalf / height);
  camera->orthographicSize = zoomedHalf;
  camera->transform().SetPosition(position);
  kept_.clear();
  for (const Handle<GameObject>& handle : pinned) {
    GameObject* object = handle.get();
    if (!object) continue;
    Transform& t = object->transform();
    // Recorded before the move, since Restore needs the original values.
    kept_.push_back({handle, t.position(), t.localScale()});
    const Vec3 from = t.position();
    // Distance from the camera and scale both grow by the zoom, which cancels it on screen: at
    // 1.2, an object 3 units to the side moves to 3.6.
    t.SetPosition({position.x + (from.x - cameraPosition_.x) * zoom_,
                   position.y + (from.y - cameraPosition_.y) * zoom_, from.z});
    const Vec3 scale = t.localScale();
    t.SetLocalScale({scale.x * zoom_, scale.y * zoom_, scale.z});
  }
  active_ = true;
}

// Writes back the saved values as they are, so a move made to the camera or a pinned object while
// zoomed is overwritten.
void BannerStripCamera::Restore() {
  active_ = false;
  zoom_ = 1;
  for (const Kept& kept : kept_) {
    if (GameObject* object = kept.object.get()) {
      object->transform().SetPosition(kept.position);
      object->transform().SetLocalScale(kept.scale);
    }
  }
  kept_.clear();
  if (Camera* camera = Camera::main()) {
    camera->orthographicSize = halfHeight_;
    camera->transform().SetPosition(cameraPosition_);
  }
}
