/*
 * Builds the unblock board and a plain play canvas, then keeps that canvas in step with the game.
 * AddUnblockGame creates the managers, hands the board's objects to the game manager, fills the
 * view's handles and leaves the canvas inactive. Open swaps the hub for the view and starts a
 * level; after that the level, move and ending events refresh the texts and bring up the result
 * card. BackToHub clears the game and swaps the hub back in. Counts and records are read from the
 * manager singletons when an event arrives, not stored in the view.
 */
#include "app/scenes/unblock_play_view.h"

#include <string>

#include "games/unblock/block_views.h"
#include "games/unblock/blockout.h"
#include "games/unblock/blocks_manager.h"
#include "games/unblock/game_data.h"
#include "games/unblock/game_manager.h"
#include "games/unblock/hint_manager.h"
#include "games/unblock/level_data_manager.h"
#include "games/unblock/service_seams.h"
#include "platform/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/style.h"

using namespace Game_UnblockSlide;

namespace {

// The span stays the same for each board size, so cells shrink as their number grows: 4.8 / 4 =
// 1.2 units, 4.8 / 5 = 0.96, 4.8 / 6 = 0.8.
constexpr float kBoardSize = 4.8f;  // world units spanned by the cells
constexpr float kBoardRim = 0.16f;
constexpr Vec3 kBoardCentre{0, -0.3f, 0};

// Writes three stars as rich text, switching from gold to grey at index stars. With 2, the switch
// comes before the third star: two gold, one grey. With 0 it comes before the first; with 3 it
// never happens, and the final closing tag ends the gold span instead.
std::string StarsText(int stars) {
  std::string text = "<#FFC53D>";
  for (int i = 0; i < 3; ++i) {
    if (i == stars) text += "</color><#C9D0DE>";
    text += "\u2605";
  }
  return text + "</color>";
}

// Returns the object so a caller can keep it or move it. The orders passed in this file run from
// -10 for the sky up to -1 for the cells, which stacks the layers from back to front.
GameObject* AddSprite(GameObject* parent, const std::string& name, SpritePtr sprite, int order,
                      Color color = Color::White()) {
  GameObject* object = GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  renderer->color = color;
  return object;
}

// The board in the world: the rim, the plate whose width is the frame width, one cell pattern
// per board size, the container template and the builder.
GameObject* AddBoard(Scene& scene, UnBlock_GameManager* manager) {
  auto play = GameObject::New("UnblockGamePlay");
  GameObject* root = play.get();
  // The hub's sky band behind the top bar (the world draws under every canvas, and the
  // camera clears to the cream below). The white sprite is 4 pixels, 0.04 units, wide.
  GameObject* sky = AddSprite(root, "Backdrop", Sprites::White(), -10, UiPalette::backgroundAlt);
  // Scaling the 0.04-unit sprite by 300 makes the band 12 units wide.
  sky->transform().SetLocalPosition({0, 4.72f, 0});
  sky->transform().SetLocalScale({300, 65, 1});

  GameObject* board = GameObject::Create("Board", root);
  board->transform().SetLocalPosition(kBoardCentre);
  // The shadow is the rim sprite again, tinted, lowered by 0.08 and one order further back, so it
  // shows as an edge below the rim.
  AddSprite(board, "BoardShadow", UnBlock_BlockViews::BoardRimSprite(kBoardSize, kBoardRim), -4,
            UiPalette::shadow)
      ->transform()
      .SetLocalPosition({0, -0.08f, 0});
  AddSprite(board, "BoardRim", UnBlock_BlockViews::BoardRimSprite(kBoardSize, kBoardRim), -3);
  AddSprite(board, "Roundsquare", UnBlock_BlockViews::BoardPlateSprite(kBoardSize), -2);
  // The three cell patterns share one position and one order, so they overlap. The manager
  // receives each in its own field, by board size.
  manager->boardX4 =
      AddSprite(board, "BoardX4", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 4), -1);
  manager->boardX5 =
      AddSprite(board, "BoardX5", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 5), -1);
  manager->boardX6 =
      AddSprite(board, "BoardX6", UnBlock_BlockViews::BoardCellsSprite(kBoardSize, 6), -1);
  // No pointer to this object is kept here, so other code has just its name and its place under
  // Board to find it by.
  GameObject::Create("gridContainerori", board);
  GameObject* builder = GameObject::Create("BlockOut", board);
  manager->BlockOut = builder->AddComponent<blockout>();
  manager->gamePlayComponents = root;
  // Must come before the move below, which leaves play empty. The raw root pointer stays valid
  // because the object itself does not move.
  play->SetActive(false);
  scene.Add(std::move(play));
  return root;
}

// Places text from the top centre of its parent, so a negative at.y goes down: {90, -125} is 90
// right of the middle and 125 below the top edge.
Label* AddText(GameObject* parent, const std::string& text, float size, Color color, Vec2 at,
               Vec2 box, bool bold = false) {
  Label* label = UiStyle::AddLabel(parent, text, size, color, box);
  label->bold = bold;
  label->wrapping = false;
  auto* rect = label->GetComponent<RectTransform>();
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->anchoredPosition = at;
  return label;
}

}  // namespace

void UnblockPlayView::Awake() {
  EventManager* bus = EventManager::Instance();
  bus->AddListener(this, &UnblockPlayView::OnLevelInited);
  bus->AddListener(this, &UnblockPlayView::OnMoveBlock);
  bus->AddListener(this, &UnblockPlayView::OnGameEnding);
}

// The view is switched on before StartGame, so it is already active when the level's events
// arrive. The old result card is hidden for the same start.
void UnblockPlayView::Open(int levelIndex) {
  if (GameObject* hub = hubScreen.get()) hub->SetActive(false);
  gameObject()->SetActive(true);
  if (GameObject* card = resultCard.get()) card->SetActive(false);
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance())
    manager->StartGame(levelIndex);
}

// Clears the game first, while the view is still active, and then shows the hub. Both the Hub
// button and the Escape key end up here.
void UnblockPlayView::BackToHub() {
  if (UnBlock_GameManager* manager = UnBlock_GameManager::Instance()) manager->ClearGame();
  gameObject()->SetActive(false);
  if (GameObject* hub = hubScreen.get()) hub->SetActive(true);
}

void UnblockPlayView::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) BackToHub();
}

// Takes the count from the manager, so the move and ending handlers show the same number. Without
// a manager the old text stays.
void UnblockPlayView::ShowMoves() {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  if (!manager) return;
  if (Label* moves = textMoveCount.get()) moves->SetText(std::to_string(manager->MoveCount()));
}

// The parameter type carries its namespace because inside this class the plain name means the
// member function.
void UnblockPlayView::OnLevelInited(const Game_UnblockSlide::OnLevelInited& e) {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (GameObject* card = resultCard.get()) card->SetActive(false);
  // Level numbers in the event start at 0, so 0 is shown as "Level 1".
  if (Label* level = textLevel.get())
    level->SetText("Level " + std::to_string(e.currentLevelNumber + 1));
  if (Label* moves = textMoveCount.get()) moves->SetText("0");
  if (Label* best = textBestMove.get()) {
    // Missing progress data counts as no record and prints "-". A record of 12 with a hint count
    // of 9 reads "Best: 12/9".
    const int record =
        progress ? progress->GetLevelData(e.currentLevelNumber).recordMove : LevelData::kNoRecord;
    const std::string recordText = record == LevelData::kNoRecord ? "-" : std::to_string(record);
    best->SetText("Best: " + recordText + "/" + std::to_string(manager ? manager->HintCount() : 0));
  }
}

void UnblockPlayView::OnMoveBlock(const Game_UnblockSlide::OnMoveBlock&) {
  ShowMoves();
}

// Without both managers it returns early: no coins are paid and the result card stays hidden.
void UnblockPlayView::OnGameEnding(const Game_UnblockSlide::OnGameEnding& e) {
  UnBlock_GameManager* manager = UnBlock_GameManager::Instance();
  UnBlock_LevelDataManager* progress = UnBlock_LevelDataManager::Instance();
  if (!manager || !progress) return;
  // The end screen's coin bonus, until that screen exists.
  const LevelData record = progress->GetLevelData(e.currentLevelIndex);
  // The bonus, the stars and the best count come from the stored level record; e.move is the count
  // of the run that just ended.
  const int bonus = manager->GetCoinBonus(record.totalStars);
  service_seams::AddMoney(bonus);
  if (Label* stars = textStars.get()) stars->SetText(StarsText(record.totalStars));
  if (Label* result = textResult.get()) {
    result->SetText("Solved in " + std::to_string(e.move) +
                    " moves\nBest: " + std::to_string(record.recordMove) + "   <#FF8A4C>+" +
                    std::to_string(bonus) + " coins</color>");
  }
  if (Button* next = buttonNext.get()) {
    // Next is disabled on the last level: with 20 levels, index 19 gives 19 + 1 < 20, which is
    // false.
    next->interactable = e.currentLevelIndex + 1 < manager->GetTotalLevels();
  }
  if (GameObject* card = resultCard.get()) card->SetActive(true);
  ShowMoves();
}

namespace unblock_scene {

// Builds the managers and the board first, then the canvas with its top bar, counter and result
// overlay. The returned view belongs to the canvas that the scene takes over, so the caller must
// not delete it.
UnblockPlayView* AddUnblockGame(Scene& scene, GameObject* hubScreen) {
  UnBlock_BlockViews::RegisterTemplates();
  auto game = GameObject::New("UnblockGame");
  auto* manager = game->AddComponent<UnBlock_GameManager>();
  game->AddComponent<UnBlock_LevelDataManager>();
  game->AddComponent<UnBlock_BlocksManager>();
  game->AddComponent<UnBlock_HintManager>();
  scene.Add(std::move(game));
  AddBoard(scene, manager);

  auto canvas = UiStyle::NewCanvas("UnblockPlayView", 1);
  GameObject* view = canvas.get();
  auto* play = view->AddComponent<UnblockPlayView>();
  play->hubScreen = hubScreen;

  // Top bar: back to the hub, the level, and the move counter card.
  Button* back = UiStyle::AddButton(view, "\u2039 Hub", {250, 130}, UiPalette::surface);
  back->gameObject()->SetName("Back");
  if (auto* text = back->gameObject()->GetComponentInChildren<Label>())
    text->color = UiPalette::text;
  auto* backRect = back->GetComponent<RectTransform>();
  backRect->SetAnchors({0, 1}, {0, 1});
  backRect->anchoredPosition = {175, -125};
  // The button lies under the canvas that carries play, so the captured pointer belongs to the
  // same object tree as the handler.
  back->AddOnClick([play] { play->BackToHub(); });

  play->textLevel = AddText(view, "Level 1", UiStyle::kHeadingSize, UiPalette::text, {90, -125},
                            {520, 110}, true);
  GameObject* counter = UiStyle::AddPanel(view, {560, 230});
  auto* counterRect = counter->GetComponent<RectTransform>();
  counterRect->SetAnchors({0.5f, 1}, {0.5f, 1});
  counterRect->anchoredPosition = {0, -380};
  Label* caption =
      UiStyle::AddLabel(counter, "MOVES", UiStyle::kSmallSize, UiPalette::textMuted, {500, 60});
  caption->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
  Label* moves =
      UiStyle::AddLabel(counter, "0", UiStyle::kTitleSize, UiPalette::primary, {500, 110});
  moves->bold = true;
  moves->GetComponent<RectTransform>()->anchoredPosition = {0, -5};
  play->textMoveCount = moves;
  Label* best =
      UiStyle::AddLabel(counter, "Best: -/0", UiStyle::kSmallSize, UiPalette::textMuted, {500, 60});
  best->GetComponent<RectTransform>()->anchoredPosition = {0, -78};
  play->textBestMove = best;

  Button* restart = UiStyle::AddButton(view, "Restart", {420, 150}, UiPalette::accent);
  restart->gameObject()->SetName("Restart");
  auto* restartRect = restart->GetComponent<RectTransform>();
  restartRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  restartRect->anchoredPosition = {0, 200};
  // The manager is looked up at each click instead of being captured, so a click without a manager
  // does nothing.
  restart->AddOnClick([] {
    if (UnBlock_GameManager* m = UnBlock_GameManager::Instance()) m->Restart();
  });

  // The result card over the board once the key block is out.
  GameObject* result = UiStyle::AddUiObject(view, "Result", {1080, 1920});
  // Stretch fits the overlay to the view, whatever its real size, so the dim covers the board and
  // the buttons behind the card.
  result->GetComponent<RectTransform>()->Stretch();
  UiStyle::AddDim(result);
  GameObject* card = UiStyle::AddPanel(result, {860, 760});
  Label* title = UiStyle::AddLabel(card, "Level complete!", UiStyle::kHeadingSize, UiPalette::text,
                                   {800, 110});
  title->bold = true;
  title->GetComponent<RectTransform>()->anchoredPosition = {0, 270};
  Label* stars = UiStyle::AddLabel(card, StarsText(3), 150, UiPalette::warning, {800, 180});
  stars->GetComponent<RectTransform>()->anchoredPosition = {0, 120};
  play->textStars = stars;
  Label* summary =
      UiStyle::AddLabel(card, "", UiStyle::kBodySize, UiPalette::textMuted, {800, 160});
  summary->GetComponent<RectTransform>()->anchoredPosition = {0, -50};
  play->textResult = summary;
  Button* replay = UiStyle::AddButton(card, "Replay", {340, 140}, UiPalette::primary);
  replay->gameObject()->SetName("Replay");
  replay->GetComponent<RectTransform>()->anchoredPosition = {-195, -250};
  replay->AddOnClick([] {
    if (UnBlock_GameManager* m = UnBlock_GameManager::Instance()) m->Restart();
  });
  Button* next = UiStyle::AddButton(card, "Next", {340, 140}, UiPalette::success);
  next->gameObject()->SetName("Next");
  next->GetComponent<RectTransform>()->anchoredPosition = {195, -250};
  next->AddOnClick([] {
    UnBlock_GameManager* m = UnBlock_GameManager::Instance();
    if (!m) return;
    // Counts on from the current level in GameData and repeats the limit that OnGameEnding uses
    // for the button, so a click on the last level starts nothing.
    const int following = GameData::getInstance()->cLevel + 1;
    if (following < m->GetTotalLevels()) m->StartGame(following);
  });
  play->buttonNext = next;
  // resultCard refers to the whole overlay, not the inner panel, so hiding it takes the dim away
  // too.
  play->resultCard = result;
  result->SetActive(false);

  view->SetActive(false);
  scene.Add(std::move(canvas));
  return play;
}

}  // namespace unblock_scene
