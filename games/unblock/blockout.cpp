/*
 * Builds the current level as block views under this object. A build measures the board frame in
 * the scene, parses and checks the level JSON, confirms that the needed templates exist, and only
 * then scales and places the pieces, announcing each with OnBlockCreatedPost. The exit area and
 * OnLevelInited come last. Board size, exit position, tile width and origin pass through the
 * shared GameData, so later steps rely on earlier ones having run.
 */
#include "games/unblock/blockout.h"

#include <string>

#include "core/event_manager.h"
#include "games/unblock/block_on_mouse_drag.h"
#include "games/unblock/block_out_data.h"
#include "games/unblock/events.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"

namespace Game_UnblockSlide {

namespace {

// Searches depth-first, testing the object before its children. One that is dead or marked for
// destruction hides its whole subtree, so nothing about to vanish is returned.
GameObject* FindIn(GameObject* object, const std::string& name) {
  if (!object->IsAlive() || object->IsDestroyRequested()) return nullptr;
  if (object->name() == name) return object;
  for (auto& child : object->children()) {
    if (GameObject* found = FindIn(child.get(), name)) return found;
  }
  return nullptr;
}

// A scene object by name, inactive ones included.
GameObject* FindSceneObject(const std::string& name) {
  for (Scene* scene : SceneManager::GetLoadedScenes()) {
    for (auto& root : scene->roots()) {
      if (GameObject* found = FindIn(root.get(), name)) return found;
    }
  }
  return nullptr;
}

// Width of the sprite as drawn now (its bounds through the object's scale).
float RenderedWidth(GameObject* object) {
  auto* renderer = object->GetComponent<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return 0;
  return renderer->sprite->size().x * object->transform().lossyScale().x;
}

}  // namespace

std::string blockout::BlockTemplateName(int kind) {
  return "blockout/sprite/blocks" + std::to_string(kind);
}

void blockout::init() {
  // DestroyImmediate takes the child out at once, which is what ends this loop; a deferred destroy
  // would leave the count unchanged. Scene objects that initGame looks up must not sit below this
  // object, or they would go too.
  while (gameObject()->transform().childCount() > 0) {
    DestroyImmediate(&gameObject()->transform().GetChild(0)->gameObject());
  }
  gridContainer.reset();
  initGame();
}

LevelEntity blockout::getPuzzle(int /*levelNo*/) {
  GameData* data = GameData::getInstance();
  data->blockSizex = JsonInt(levelData, "w");
  data->blockSizey = JsonInt(levelData, "h");
  // Membership is tested first because operator[] on a non-const JSON object would insert a
  // missing "e" into levelData, and on an array it would throw.
  nlohmann::json exit =
      levelData.is_object() && levelData.contains("e") ? levelData["e"] : nlohmann::json();
  data->exitPos = {JsonFloat(exit, "x"), JsonFloat(exit, "y"), 0};
  return LevelEntity::Parse(levelData);
}

void blockout::initGame() {
  GameData* data = GameData::getInstance();
  BlockOutData* grid = BlockOutData::getInstance();
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  UnBlock_HintManager* hints = UnBlock_HintManager::Instance();

  GameObject* original = FindSceneObject("gridContainerori");
  if (!original) {
    Log::Error("blockout: no \"gridContainerori\" in the scene; the level is not built");
    return;
  }
  // The container stands where the original stands, under this builder.
  GameObject* container = GameObject::Create(original->name() + "(Clone)", gameObject());
  container->transform().SetLocalPosition(original->transform().localPosition());
  container->transform().SetLocalScale(original->transform().localScale());
  gridContainer = container;

  GameObject* frame = FindSceneObject("chessboard");
  if (frame && frame->GetComponent<RectTransform>()) {
    const Vec2 size = frame->GetComponent<RectTransform>()->size();
    grid->frameW = size.x;
    grid->frameH = size.y;
  } else {
    frame = FindSceneObject("Roundsquare");
    auto* renderer = frame ? frame->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite) {
      Log::Error("blockout: no board frame (\"chessboard\" or \"Roundsquare\") in the scene");
      return;
    }
    grid->frameW = renderer->sprite->size().x;
    grid->frameH = renderer->sprite->size().y;
  }
  blockframe = frame;

  GameObject* boardCentre = gameObject()->parent() ? gameObject()->parent() : gameObject();
  data->cameraOffset = boardCentre->transform().position();

  // getPuzzle writes blockSizex and blockSizey, which Fault reads next, so the two calls keep this
  // order. Without a manager, levelData is parsed as it stands.
  if (manager) levelData = manager->GetLevelJsonData(data->cLevel);
  LevelEntity entity = getPuzzle(data->cLevel);
  // A bad line is refused before anything is sized from it, so it cannot exhaust memory.
  const std::string fault = entity.Fault(data->blockSizex, data->blockSizey);
  if (!fault.empty()) {
    Log::Error("blockout: level " + std::to_string(data->cLevel) + " " + fault +
               "; it is not built");
    return;
  }
  // Every template first: a missing one leaves the level unbuilt rather than half built.
  for (size_t i = 0; i < entity.pieces.size(); ++i) {
    const Piece& p = entity.pieces[i];
    const int kind = LevelEntity::KindOf(static_cast<int>(i), p._w, p._h);
    if (!Templates::Has(BlockTemplateName(kind))) {
      Log::Error("blockout: no template " + BlockTemplateName(kind));
      return;
    }
  }
  if (!Templates::Has(kExitAreaTemplate)) {
    Log::Error(std::string("blockout: no template ") + kExitAreaTemplate);
    return;
  }
  if (hints) hints->SetBoard(entity);
  grid->resetBlocks();

  const int width = data->blockSizex, height = data->blockSizey;
  // The frame's own scale is applied here: a frame 6 wide at scale 0.5 with 6 columns gives cells
  // of 0.5.
  const float cell = grid->frameW * frame->transform().localScale().x / static_cast<float>(width);
  float factor = 1;
  for (size_t i = 0; i < entity.pieces.size(); ++i) {
    const Piece& p = entity.pieces[i];
    const int kind = LevelEntity::KindOf(static_cast<int>(i), p._w, p._h);
    grid->setBlockState(kind, p._x, p._y, 1);
    GameObject* block = Templates::Instantiate(BlockTemplateName(kind), container);
    if (!block) return;
    block->SetName(std::to_string(kind));
    auto* drag = block->GetComponent<BlockOnMouseDrag>();
    if (!drag) drag = block->AddComponent<BlockOnMouseDrag>();

    const float spriteWidth = RenderedWidth(block);
    const int across = myGridWidth[kind - 1];
    // How many times too large the sprite is. A kind 1 block spans 2 cells: drawn 2 wide with a
    // cell of 0.5, it gives 2 / (0.5 * 2) = 2, so its scale is halved and tileWidth becomes 1 / 2
    // = 0.5. A zero sprite width or cell falls back to 1, which avoids dividing by zero.
    factor = spriteWidth > 0 && cell > 0 ? spriteWidth / (cell * static_cast<float>(across)) : 1;
    block->transform().SetLocalScale(block->transform().localScale() * (1 / factor));
    data->tileWidth = RenderedWidth(block) / static_cast<float>(across);
    if (hints) hints->BlockInformations.push_back(BlockInformation{block, data->tileWidth});
    // The board's lower-left corner, half its width and height back from the centre. With 6
    // columns and a tile of 0.5, it lies 1.5 left of the centre, and a piece at _x = 2 is placed
    // 0.5 left of the centre.
    data->startPos = data->cameraOffset - Vec3{data->tileWidth * static_cast<float>(width) / 2,
                                               data->tileWidth * static_cast<float>(height) / 2, 0};
    const Vec3 place =
        data->startPos +
        Vec3{static_cast<float>(p._x), static_cast<float>(p._y), 0} * data->tileWidth;
    block->transform().SetPosition(place);
    drag->Init();
    OnBlockCreatedPost created;
    created.block = block;
    created.positionOrigin = block->transform().position();
    created.scaleOrigin = block->transform().localScale();
    EventManager::Instance()->TriggerEvent(created);
  }

  GameObject* exit = Templates::Instantiate(kExitAreaTemplate, container);
  if (exit) {
    // Reuses the factor of the last block placed, or the initial 1 if the loop placed none.
    exit->transform().SetLocalScale(exit->transform().localScale() * (1 / factor));
    Vec3 place = data->startPos + data->exitPos * data->tileWidth;
    place.z = 1;
    exit->transform().SetPosition(place);
  }

  // Constructing the record already raises OnGameStart, before currentLevelNumber is set;
  // OnLevelInited itself goes out afterwards, once the views stand.
  OnLevelInited inited;
  inited.currentLevelNumber = data->cLevel;
  EventManager::Instance()->TriggerEvent(inited);
}

}  // namespace Game_UnblockSlide
