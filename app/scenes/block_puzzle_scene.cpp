/*
 * Builds a block puzzle scene in code: a home screen, an 8 x 8 board, three piece holders and a
 * game canvas with score and out-of-moves panel. Play starts a round through PlayFlow, which
 * switches between the home and game objects and holds the score. The board's code reaches the
 * flow through the hooks that Awake installs, and the flow drives the board and spawner through
 * their instances. Board, holders and game canvas are built hidden, and StartGame shows them.
 */
#include "app/scenes/block_puzzle_scene.h"

#include "app/hub/popup_game_list.h"
#include "app/scenes/dialog_templates.h"
#include "app/scenes/game_art.h"
#include "app/scenes/game_scenes_content.h"
#include "app/scenes/scene_kit.h"
#include "core/event_manager.h"
#include "games/blockpuzzle/block_templates.h"
#include "games/blockpuzzle/events.h"
#include "games/blockpuzzle/service_seams.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/input/pointer_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"
#include "promotion/promotion_entry.h"

using namespace SGameBlockPuzzle;

namespace block_puzzle_scene {

namespace {

constexpr int kBoardSize = 8;
constexpr float kBoardCentreY = 0.9f;
constexpr float kHolderY = -3.3f;
constexpr float kHolderSpacing = 1.95f;
constexpr float kHolderSize = 1.85f;

constexpr Color kPlate = Rgb(0x2F3B57);
constexpr Color kNodeA = Rgb(0x3B4869);
constexpr Color kNodeB = Rgb(0x404E72);

}  // namespace

namespace {
// The flow whose hooks are in force (compared, never dereferenced): a flow being destroyed
// after a newer one took over leaves the newer hooks alone.
const PlayFlow* hookOwner = nullptr;
}  // namespace

// The hooks capture a handle and test it on each call, so a hook called after the flow is gone
// does nothing, and isPlaying answers false.
void PlayFlow::Awake() {
  hookOwner = this;
  Handle<PlayFlow> self(this);
  auto& hooks = service_seams::hooks();
  hooks.isPlaying = [self] { return self && self->playing_; };
  hooks.addScore = [self](int amount) {
    // Amounts may be negative; the total stops at zero. A score of 30 with an amount of -50
    // becomes 0.
    if (PlayFlow* flow = self.get()) flow->SetScore(std::max(0, flow->score_ + amount));
  };
  hooks.showScoreText = [self](Vec3 position, int score) {
    if (PlayFlow* flow = self.get()) flow->ShowScorePopup(position, score);
  };
  hooks.activeGameOver = [self] {
    if (PlayFlow* flow = self.get()) flow->ShowOutOfMove();
  };
}

void PlayFlow::OnDestroy() {
  service_seams::ResetHooks();
}

// Changes to score_ all pass through here, which keeps the label in step with it. The label may be
// missing.
void PlayFlow::SetScore(int score) {
  score_ = score;
  if (Label* label = scoreText.get()) label->SetText(std::to_string(score_));
}

// Needs the main camera and the game canvas; without them, or for a score of zero or less, nothing
// is shown.
void PlayFlow::ShowScorePopup(Vec3 world, int score) {
  Camera* camera = Camera::main();
  GameObject* canvas = game.get();
  if (!camera || !canvas || score <= 0) return;
  // World point to canvas units around the view's centre.
  const Vec3 screen = camera->WorldToScreenPoint(world);
  // Moves the origin to the middle of the view, then turns pixels into canvas units. In a view
  // 1080 wide with a scale factor of 0.5, a point at x 810 lands at (810 - 540) * 2 = 540.
  const float k = 1 / Canvas::ScaleFactor();
  const Vec2 at{(screen.x - static_cast<float>(Screen::width()) / 2) * k,
                (screen.y - static_cast<float>(Screen::height()) / 2) * k};
  Label* label = UiStyle::AddLabel(canvas, "+" + std::to_string(score), UiStyle::kHeadingSize,
                                   UiPalette::warning, {400, 100});
  // The label floats over the playing area, so it must not catch touches meant for what lies below
  // it.
  label->raycastTarget = false;
  auto* rect = label->GetComponent<RectTransform>();
  rect->anchoredPosition = at;
  // The tween's callback keeps a handle and not the raw pointer, because the label may be
  // destroyed before the last call.
  Handle<RectTransform> moved(rect);
  Tweens::Value(label, at, at + Vec2{0, 160}, kScorePopupSeconds, [moved](Vec3 p) {
    if (RectTransform* r = moved.get()) r->anchoredPosition = {p.x, p.y};
  });
  Tweens::Fade(label->gameObject(), 0, kScorePopupSeconds).SetEase(Ease::InQuad);
  // Rise, fade and removal share one duration, so the object goes when it has become invisible.
  Destroy(label->gameObject(), kScorePopupSeconds);
}

// Serves both Play and "Play again", so it sets each object's visibility itself and does not rely
// on where the player came from.
void PlayFlow::StartGame() {
  if (home) home->SetActive(false);
  if (game) game->SetActive(true);
  if (holders) holders->SetActive(true);
  if (outOfMove) outOfMove->SetActive(false);
  BoardManager* board = BoardManager::Instance();
  if (board) {
    board->SetActiveBoard(true);
    board->RefreshBoard();
  }
  SetScore(0);
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->CreateBlocks();
  // Set last: until the board, score and pieces are ready, the isPlaying hook answers false.
  playing_ = true;
}

// Play is switched off before pieces and board are put away. The score keeps its value until the
// next StartGame resets it.
void PlayFlow::GoHome() {
  playing_ = false;
  if (BlockSpawnManager* spawner = BlockSpawnManager::Instance()) spawner->ClearBlock();
  if (BoardManager* board = BoardManager::Instance()) board->SetActiveBoard(false);
  if (holders) holders->SetActive(false);
  if (game) game->SetActive(false);
  if (home) home->SetActive(true);
}

// Reached through the activeGameOver hook. Play is switched off before the event goes out, so a
// listener that asks isPlaying already gets false. Board and holders stay visible behind the panel
// until StartGame or GoHome.
void PlayFlow::ShowOutOfMove() {
  playing_ = false;
  EventManager::Instance()->TriggerEvent(OnOutOfMove{});
  if (BoardManager* board = BoardManager::Instance()) board->MakeGameOverBoard();
  if (outOfMove) outOfMove->SetActive(true);
}

// The steps depend on one another: templates are registered before the board and spawner are given
// them, the managers exist before the board is laid out, and the flow comes last because it needs
// the holders and canvas.
PlayFlow* AddBlockPuzzleGame(Scene& scene, GameObject* home) {
  BlockTemplates::Register();
  const float pitch = BlockTemplates::kPitch;
  // Distance between the centres of the first and last node: eight nodes have seven gaps.
  const float span = pitch * (kBoardSize - 1);

  // The managers sit on an object that is never hidden, so they are always found.
  auto managers = GameObject::New("BlockPuzzleManagers");
  auto* board = managers->AddComponent<BoardManager>();
  auto* spawner = managers->AddComponent<BlockSpawnManager>();
  // Only ownership moves to the scene; board and spawner still point to the same components and
  // are used below.
  scene.Add(std::move(managers));

  // The board: a plate and the node grid; the board manager lays the nodes out.
  auto boardRoot = GameObject::New("Board");
  auto* plate = boardRoot->AddComponent<SpriteRenderer>();
  // Eight full cells plus a margin of 0.12 on each side, at 100 pixels to the world unit. A pitch
  // of 0.5 would give 4 + 0.24 units, about 424 pixels.
  const int platePixels = static_cast<int>((span + pitch + 0.24f) * 100);
  plate->sprite = Sprites::RoundedRect(platePixels, platePixels, 28);
  plate->color = kPlate;
  plate->sortingOrder = -1;
  boardRoot->transform().SetLocalPosition({0, kBoardCentreY, 0});
  auto nodes = GameObject::New("Nodes");
  // Puts the grid's origin at the centre of its top left node, so the nodes lie evenly around the
  // board's middle. A span of 3.5 gives (-1.75, 1.75).
  nodes->transform().SetLocalPosition({-span / 2, span / 2, 0});
  GameObject* nodesObject = boardRoot->AddChild(std::move(nodes));
  board->boardParent = nodesObject;
  board->nodeTemplate = BlockTemplates::kNodeTemplate;
  board->totalColumns = kBoardSize;
  board->totalRows = kBoardSize;
  board->nodeScale = BlockTemplates::kNodeScale;
  board->spacePerNode = BlockTemplates::kSpacePerNode;
  board->colors = {kNodeA, kNodeB};
  GameObject* boardObject = scene.Add(std::move(boardRoot));
  board->board = boardObject;
  // Lays out the nodes from the fields set above, so those must be filled in first.
  board->CreateBoard();
  boardObject->SetActive(false);

  // Three holders below the board, each a pad with its touch area.
  auto holderRoot = GameObject::New("Holders");
  spawner->blockTemplates = BlockTemplates::PieceTemplates();
  // Subtracting 1 centres the row: slots 0, 1 and 2 stand at x -1.95, 0 and 1.95. With pads 1.85
  // wide, a gap of 0.1 is left between neighbours, so their touch areas do not overlap.
  for (int slot = 0; slot < 3; ++slot) {
    auto holder = GameObject::New("Holder" + std::to_string(slot));
    holder->transform().SetLocalPosition(
        {kHolderSpacing * static_cast<float>(slot - 1), kHolderY, 0});
    auto* pad = holder->AddComponent<SpriteRenderer>();
    pad->sprite = Sprites::RoundedRect(static_cast<int>(kHolderSize * 100),
                                       static_cast<int>(kHolderSize * 100), 36);
    pad->color = Rgb(0xE6ECF5);
    pad->sortingOrder = -1;
    holder->AddComponent<PointerCollider2D>()->size = {kHolderSize, kHolderSize};
    auto* component = holder->AddComponent<BlockHolder>();
    holderRoot->AddChild(std::move(holder));
    // The spawner's list follows the slots from left to right.
    spawner->blockHolders.emplace_back(component);
  }
  GameObject* holdersObject = scene.Add(std::move(holderRoot));
  holdersObject->SetActive(false);

  // The game canvas: score on top, the way home, the out-of-moves panel.
  auto canvas = UiStyle::NewCanvas("BlockPuzzleGame", 10);
  GameObject* gameCanvas = scene.Add(std::move(canvas));
  // The flow sits on the canvas that it shows and hides itself. Buttons outside that canvas, such
  // as Play, reach it through a handle.
  auto* flow = gameCanvas->AddComponent<PlayFlow>();
  flow->home = home;
  flow->game = gameCanvas;
  flow->holders = holdersObject;
  Label* caption =
      UiStyle::AddLabel(gameCanvas, "SCORE", UiStyle::kSmallSize, UiPalette::textMuted, {400, 60});
  caption->GetComponent<RectTransform>()->anchoredPosition = {0, 860};
  Label* score =
      UiStyle::AddLabel(gameCanvas, "0", UiStyle::kTitleSize, UiPalette::text, {600, 120});
  score->GetComponent<RectTransform>()->anchoredPosition = {0, 770};
  flow->scoreText = score;
  Button* homeButton = UiStyle::AddButton(gameCanvas, "Home", {220, 110}, UiPalette::accent);
  homeButton->GetComponent<RectTransform>()->anchoredPosition = {-390, 810};
  Handle<PlayFlow> flowHandle(flow);
  homeButton->AddOnClick([flowHandle] {
    if (PlayFlow* f = flowHandle.get()) f->GoHome();
  });

  GameObject* panel = UiStyle::AddPanel(gameCanvas, {760, 420});
  panel->GetComponent<RectTransform>()->anchoredPosition = {0, 170};
  Label* title =
      UiStyle::AddLabel(panel, "No moves left", UiStyle::kHeadingSize, UiPalette::text, {700, 100});
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 100};
  Button* again =
      UiStyle::AddButton(panel, "Play again", {520, UiStyle::kButtonHeight}, UiPalette::success);
  again->GetComponent<RectTransform>()->anchoredPosition = {0, -70};
  again->AddOnClick([flowHandle] {
    if (PlayFlow* f = flowHandle.get()) f->StartGame();
  });
  flow->outOfMove = panel;
  // Hidden until ShowOutOfMove; StartGame hides it again for the next round.
  panel->SetActive(false);
  gameCanvas->SetActive(false);
  return flow;
}

}  // namespace block_puzzle_scene

// The home screen is made before the game because the flow must be given it as home, and the Play
// button after the game because its click needs the flow.
void BuildBlockPuzzleScene(Scene& scene) {
  scene_kit::AddPersistentServices(scene);
  scene_kit::AddCamera(scene);
  scene_kit::AddMenuManager(scene,
                            {DialogTemplate::Of<PopupGameList>(dialog_templates::kPopupGameList)});
  GameObject* screen = scene_kit::AddScreen(scene, "Block PuzzleHome", UiPalette::backgroundAlt,
                                            UiPalette::background);
  Label* title = UiStyle::AddTitle(screen, "Block Puzzle");
  title->GetComponent<RectTransform>()->anchoredPosition = {0, -190};
  GameObject* picture = UiStyle::AddUiObject(screen, "Art", {520, 520});
  picture->GetComponent<RectTransform>()->anchoredPosition = {0, 300};
  game_art::AddBlockPuzzleArt(picture, 520);
  block_puzzle_scene::PlayFlow* flow = block_puzzle_scene::AddBlockPuzzleGame(scene, screen);
  Button* play =
      UiStyle::AddButton(screen, "Play", {620, UiStyle::kButtonHeight}, UiPalette::success);
  play->GetComponent<RectTransform>()->anchoredPosition = {0, -200};
  Handle<block_puzzle_scene::PlayFlow> flowHandle(flow);
  play->AddOnClick([flowHandle] {
    if (block_puzzle_scene::PlayFlow* f = flowHandle.get()) f->StartGame();
  });
  Button* more =
      UiStyle::AddButton(screen, "More games", {620, UiStyle::kButtonHeight}, UiPalette::primary);
  more->GetComponent<RectTransform>()->anchoredPosition = {0, -380};
  more->AddOnClick([] { PopupGameList::Show(); });
  scene_kit::AddSceneButton(screen, "Back to hub", {0, -560}, {620, UiStyle::kButtonHeight},
                            UiPalette::accent, GameScenes::Scene_StartGame);
  PromotionEntry::Add(screen);
}
