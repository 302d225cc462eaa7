#include "games/unblock/block_on_mouse_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/sound_manager.h"
#include "games/unblock/block_out_data.h"
#include "games/unblock/events.h"
#include "games/unblock/exit_area.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/level_entity.h"
#include "platform/input/pointer_collider_2d.h"

namespace Game_UnblockSlide {

namespace {

// Nearest integer, halfway to the even one.
int Nearest(float value) {
  return static_cast<int>(std::nearbyint(value));
}

void PlaySound(SoundType type) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(type);
}

}  // namespace

Vec2 BlockOnMouseDrag::CellOf(Vec3 world) {
  const GameData* data = GameData::getInstance();
  if (data->tileWidth <= 0) return {};
  return {static_cast<float>(Nearest((world.x - data->startPos.x) / data->tileWidth)),
          static_cast<float>(Nearest((world.y - data->startPos.y) / data->tileWidth))};
}

void BlockOnMouseDrag::Init() {
  const Vec3 p = transform().position();
  startX = p.x;
  startY = p.y;
  type = std::atoi(gameObject()->name().c_str());
  camera1 = Camera::main();
}

bool BlockOnMouseDrag::IsVertical() const {
  return LevelEntity::IsVertical(type);
}

bool BlockOnMouseDrag::CanReact() const {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  return canMove && (!manager || manager->IsCanMoveBlock());
}

Vec3 BlockOnMouseDrag::PointerWorld(const PointerEventData& data) const {
  if (Camera* camera = camera1.get()) {
    return camera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  }
  return {data.worldPosition.x, data.worldPosition.y, 0};
}

void BlockOnMouseDrag::OnPointerDown(const PointerEventData& data) {
  if (!CanReact() || dragging_) return;
  // A press during the snap finishes the snap first, so the block starts from a whole cell.
  if (snapPending_) {
    snapTween_.Kill();
    transform().SetPosition(snapTarget_);
    snapPending_ = false;
  }
  const Vec3 position = transform().position();
  const Vec3 pointer = PointerWorld(data);
  offset = Vec3{pointer.x, pointer.y, position.z} - position;
  const Vec2 cell = CellOf(position);
  const int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  BlockOutData* grid = BlockOutData::getInstance();
  grid->setBlockState(type, cx, cy, 0);
  min = grid->getleft(type, cx, cy);
  max = grid->getright(type, cx, cy);
  lastPosition = {position.x, position.y};
  dragging_ = true;
}

void BlockOnMouseDrag::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !CanReact()) return;
  const GameData* context = GameData::getInstance();
  const Vec3 pointer = PointerWorld(data);
  Vec3 position = transform().position();
  if (IsVertical()) {
    const float lo = context->startPos.y + context->tileWidth * static_cast<float>(min);
    const float hi = context->startPos.y + context->tileWidth * static_cast<float>(max);
    position = {startX, std::clamp(pointer.y - offset.y, lo, std::max(lo, hi)), position.z};
  } else {
    const float lo = context->startPos.x + context->tileWidth * static_cast<float>(min);
    const float hi = context->startPos.x + context->tileWidth * static_cast<float>(max);
    position = {std::clamp(pointer.x - offset.x, lo, std::max(lo, hi)), startY, position.z};
  }
  transform().SetPosition(position);
}

void BlockOnMouseDrag::OnPointerUp(const PointerEventData&) {
  // Not gated on CanReact: a press that freed the block's cells must put them back, or the
  // grid would stay wrong for the rest of the level.
  if (!dragging_) return;
  dragging_ = false;
  offset = {};
  const GameData* context = GameData::getInstance();
  const float tile = context->tileWidth;
  const Vec3 position = transform().position();
  Vec3 target = position;
  if (tile > 0) {
    if (IsVertical()) {
      target.y = startY + static_cast<float>(Nearest((position.y - startY) / tile)) * tile;
      snapTween_ = Tweens::MoveY(gameObject(), target.y, 0.2f);
    } else {
      target.x = startX + static_cast<float>(Nearest((position.x - startX) / tile)) * tile;
      snapTween_ = Tweens::MoveX(gameObject(), target.x, 0.2f);
    }
  }
  snapTarget_ = target;
  snapPending_ = tile > 0;
  if (snapPending_) snapTween_.OnComplete([this] { snapPending_ = false; });

  const Vec2 moved = Vec2{target.x, target.y} - lastPosition;
  if (moved.Length() >= 0.9f * tile) EventManager::Instance()->TriggerEvent(OnMoveBlock{});

  // The cell is taken from where the block will rest, so the grid always matches the view
  // (rounding the pre-snap position could differ from the snap by one cell at a half).
  const Vec2 cell = CellOf(target);
  const int cx = static_cast<int>(cell.x), cy = static_cast<int>(cell.y);
  BlockOutData::getInstance()->setBlockState(type, cx, cy, 1);
  if (type == 1 && static_cast<float>(cx) == context->exitPos.x - 2 &&
      static_cast<float>(cy) == context->exitPos.y) {
    MoveToExit();
  }
  PlaySound(SoundType::BlockMove);
}

void BlockOnMouseDrag::MoveToExit() {
  canMove = false;
  EventManager::Instance()->TriggerEvent(OnMoveBlock{});
  PlaySound(SoundType::MoveOut);
  // One tween owns the block from here on: a pending snap or an auto-play glide would fight
  // the slide out.
  float from = transform().position().x;
  if (snapPending_) from = snapTarget_.x;
  snapPending_ = false;
  Tweens::Kill(gameObject());
  const float tile = GameData::getInstance()->tileWidth;
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  const int run = manager ? manager->RunId() : 0;
  Tweens::MoveX(gameObject(), from + 3 * tile + 1, 1.0f).OnComplete([run] {
    // the player may have left or restarted during the slide
    UnBlock_GameManager* current = UnBlock_GameManager::Instance();
    if (current && current->RunId() != run) return;
    OnGameEnding ending;
    EventManager::Instance()->TriggerEvent(ending);
  });
}

void BlockOnMouseDrag::OnExitAreaEnter(int layer) {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  if (!manager || !manager->IsCanMoveBlock() || type != 1 || !canMove || !manager->IsPlaying()) {
    return;
  }
  if (layer < 0 || layer > 31 || (manager->LayerExit & (1 << layer)) == 0) return;
  // A block the player holds leaves by its release, which counts that drag first.
  if (dragging_) return;
  manager->EndGame();
  MoveToExit();
}

void BlockOnMouseDrag::LateUpdate() {
  if (type != 1) return;
  GameObject* container = gameObject()->parent();
  UnBlock_ExitArea* area =
      container ? container->GetComponentInChildren<UnBlock_ExitArea>() : nullptr;
  bool inside = false;
  if (area) {
    auto* body = GetComponent<PointerCollider2D>();
    const Vec3 p = transform().position();
    const Vec3 s = transform().lossyScale();
    Vec2 lo{p.x, p.y}, hi{p.x, p.y};
    if (body) {
      const Vec2 c = body->offset, half = body->size * 0.5f;
      lo = {p.x + (c.x - half.x) * s.x, p.y + (c.y - half.y) * s.y};
      hi = {p.x + (c.x + half.x) * s.x, p.y + (c.y + half.y) * s.y};
    }
    inside = area->Overlaps(lo, hi);
  }
  if (inside && !insideExit_) {
    insideExit_ = true;
    OnExitAreaEnter(area->gameObject()->layer());
    return;
  }
  insideExit_ = inside;
}

}  // namespace Game_UnblockSlide
