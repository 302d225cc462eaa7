// The stage pages: their labels and buttons, turning while held, and unlocking a page with
// stars or with a video; a locked page refuses its levels.

#include <gtest/gtest.h>

#include "economy/reward_ads.h"
#include "games/physics/data_encryption.h"
#include "games/physics/data_manager.h"
#include "games/physics/game_level_manager.h"
#include "games/physics/global_configs.h"
#include "games/physics/menu_level.h"
#include "platform/services/analytics.h"
#include "play_fixture.h"

namespace GameBrainPhysics {
namespace {

// Drives the level selection through its manager and checks the menu's fields, the progress record
// and the saved file. Tests call StartWith first, which sets up the catalogue, the record and the
// menu, then open the screen and turn pages as the buttons would. Pages hold twelve levels and
// count from 0, while the labels count from 1: page 1 is stage 2 and begins with level 12. Popups
// are collected in a list, and the video test replaces the reward handler.
const char* kBall = R"([
  {"name": "Ball", "tag": "Ball", "shape": "circle", "radius": 0.4, "position": [0, 2],
   "body": "dynamic", "behaviours": ["Ball"]}
])";

class SelectionTest : public PlayTest {
 protected:
  // A catalogue of `count` levels, its progress record and the selection screen's state.
  void StartWith(int count) {
    UseLevels(std::vector<std::string>(count, LevelText(kBall)));
    levels = BrainPhysics_GameLevelManager::Instance();
    // The level count and the menu are in place before the step at the end, the first frame the
    // new components run in.
    levels->TotalLevels = count;
    data = manager->gameObject()->AddComponent<BrainPhysics_DataManager>();
    menu = GameObject::Create("menu")->AddComponent<BrainPhysics_MenuLevel>();
    levels->menuLevel = menu;
    manager->seams.showPopup = [this](const std::string& title, const std::string& message,
                                      std::function<void()>, std::function<void()>) {
      popups.push_back(title + "/" + message);
    };
    engine->Step();
  }
  // Fills levels from the first with up to 3 stars each: a total of 8 gives 3, 3, 2 and then
  // zeros. Clearing first makes a second call replace the earlier stars, not add to them. Only the
  // record in memory changes; nothing is saved.
  void SetStars(int total) {
    auto& items = data->GetGameData().levelItems;
    for (auto& item : items) item.SetStars(0);
    for (size_t i = 0; total > 0 && i < items.size(); ++i) {
      items[i].SetStars(std::min(3, total));
      total -= items[i].Stars();
    }
  }
  // Loads the file afresh on each call, so a test can tell a saved change from one made only in
  // memory.
  GameData Saved() {
    auto saved = BrainPhysics_DataEncryption::LoadFile<GameData>(
        BrainPhysics_GlobalConfigs::GameDataSavePath(),
        BrainPhysics_GlobalConfigs::GameDataSaveName);
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(GameData{});
  }
  void TearDown() override {
    // The handler is global and may hold references to a finished test's locals, so it is cleared
    // before the rest is torn down.
    RewardAds::SetRewardHandler(nullptr);
    PlayTest::TearDown();
  }

  BrainPhysics_GameLevelManager* levels = nullptr;
  BrainPhysics_DataManager* data = nullptr;
  BrainPhysics_MenuLevel* menu = nullptr;
  std::vector<std::string> popups;
};

TEST_F(SelectionTest, PagesOfTwelveShowTheirStageButtonsAndPagingButtons) {
  StartWith(30);
  levels->OpenFromHome();
  EXPECT_TRUE(menu->shown);
  // 30 levels make pages of 12, 12 and 6, hence three stages.
  EXPECT_EQ(menu->stageText, "1/3");
  EXPECT_EQ(menu->levelButtons.size(), 12u);
  EXPECT_FALSE(menu->buttonPreviousPageShown);
  EXPECT_TRUE(menu->buttonNextPageShown);

  levels->GoNextPage();
  EXPECT_EQ(menu->stageText, "2/3");
  EXPECT_EQ(menu->levelButtons.front().Index, 12);
  EXPECT_TRUE(menu->buttonPreviousPageShown);
  EXPECT_EQ(data->GetLevelStagePage(), 1);  // the page shown last is remembered
  EXPECT_TRUE(menu->levelUnlockPanelShown);
  // The price is read from the record, so the test holds for whatever cost the page has.
  EXPECT_EQ(menu->levelUnlockButtonText,
            "COST: " + std::to_string(data->GetGameData().levelPages[1].RequireStars) +
                " <sprite name=\"star\">\nTO UNLOCK STAGE 2");

  // A page turn is refused until 0.15 s after the last one; these twelve frames let the next call
  // through.
  StepSeconds(0.2f);
  levels->GoNextPage();
  EXPECT_EQ(menu->stageText, "3/3");
  EXPECT_EQ(menu->levelButtons.size(), 6u);
  EXPECT_FALSE(menu->buttonNextPageShown);

  // back from a level shows the page shown last; play from home always the first
  EventManager::Instance()->TriggerEvent(Event_OnClickButtonBack(GoBackType::ToLevelSelection));
  EXPECT_EQ(menu->stageText, "3/3");
  levels->OpenFromHome();
  EXPECT_EQ(menu->stageText, "1/3");
}

TEST_F(SelectionTest, AHeldPageButtonTurnsAPageEveryFifteenHundredthsOfASecond) {
  // Twenty pages are far more than one second can turn, so the last page can't be what stops the
  // count.
  StartWith(12 * 20);
  levels->OpenFromHome();
  for (int frame = 0; frame < 60; ++frame) {  // one second held
    levels->GoNextPage();
    engine->Step();
  }
  // Turns at frames 0, 9, 18, 27, 36, 45 and 54 make 7. If rounding pushes each wait to ten
  // frames, they fall at 0, 10, 20, 30, 40 and 50 and make 6, so both are accepted.
  EXPECT_GE(levels->CurrentPageIndex, 6);
  EXPECT_LE(levels->CurrentPageIndex, 7);
}

TEST_F(SelectionTest, EnoughStarsUnlockAPageAndKeepTheStarsTooFewShowANotice) {
  StartWith(30);
  int require = data->GetGameData().levelPages[1].RequireStars;
  // The page must cost something, or one star fewer would be a negative total and the refusal
  // couldn't be tested.
  ASSERT_GT(require, 0);
  levels->OpenFromHome();
  levels->GoNextPage();

  SetStars(require - 1);
  levels->OnClick_ButtonUnlockLevel();
  EXPECT_EQ(popups, std::vector<std::string>{"Notice/Not enough star..."});
  EXPECT_FALSE(data->GetGameData().levelPages[1].IsUnlocked);

  SetStars(require);
  // Drops earlier events so that the count below covers this unlock alone.
  Analytics::ClearSent();
  levels->OnClick_ButtonUnlockLevel();
  EXPECT_TRUE(data->GetGameData().levelPages[1].IsUnlocked);
  EXPECT_FALSE(menu->levelUnlockPanelShown);
  EXPECT_EQ(data->GetGameData().TotalStars(), require);
  EXPECT_TRUE(Saved().levelPages[1].IsUnlocked);
  ASSERT_EQ(Analytics::Sent().size(), 1u);
  EXPECT_EQ(Analytics::Sent()[0].name, "WatchAdUnlockStage");
  // Unlocking with stars sends the same event name as the video would suggest; the false flag
  // tells them apart. StageNumber is the page index, so the stage labelled 2 is reported as 1.
  EXPECT_EQ(Analytics::Sent()[0].parameters.dump(), R"({"StageNumber":1,"WatchAdUnlock":false})");
}

TEST_F(SelectionTest, AWatchedVideoUnlocksOnlyItsPageAnAbandonedOneNothing) {
  StartWith(36);
  std::function<void()> pending;
  // Stores the reward without running it, so the test decides whether the video is watched to the
  // end.
  RewardAds::SetRewardHandler([&](std::function<void()> reward) {
    pending = std::move(reward);
    return true;
  });
  levels->OpenFromHome();
  levels->GoNextPage();
  StepSeconds(0.2f);
  levels->GoNextPage();
  ASSERT_EQ(levels->CurrentPageIndex, 2);

  levels->OnCickButtonWatchAdUnlockLevel();
  pending = nullptr;  // the player left the video
  EXPECT_FALSE(data->GetGameData().levelPages[2].IsUnlocked);

  levels->OnCickButtonWatchAdUnlockLevel();
  // The second request must hand over a new callback, since the first was dropped; calling an
  // empty std::function would throw.
  ASSERT_TRUE(pending);
  pending();
  EXPECT_TRUE(data->GetGameData().levelPages[2].IsUnlocked);
  // Page 1 stays locked although it comes before page 2, so pages can be opened out of order.
  EXPECT_FALSE(data->GetGameData().levelPages[1].IsUnlocked);
  EXPECT_EQ(popups, std::vector<std::string>{"Message/Stage Unlocked!!!"});
  GameData saved = Saved();
  EXPECT_TRUE(saved.levelPages[2].IsUnlocked);
  EXPECT_FALSE(saved.levelPages[1].IsUnlocked);
}

TEST_F(SelectionTest, ALockedPageRefusesItsLevelsAnUnknownLevelIsNotice) {
  StartWith(30);
  levels->OpenFromHome();
  levels->GoNextPage();
  levels->ChooseLevel(menu->levelButtons.front(), menu->totalLevels);
  EXPECT_EQ(popups, std::vector<std::string>{"Notice/Next level is locked!"});
  EXPECT_TRUE(menu->shown);
  EXPECT_NE(manager->CurrentLevelNumber, 12);

  LevelItem beyond;
  // Levels run from 0 to 29, so 30 is the first number that doesn't exist.
  beyond.Index = 30;
  levels->ChooseLevel(beyond, 30);
  EXPECT_EQ(popups.back(), "Notice/Level is not exist!");

  // Sets the flag directly, leaving stars and videos out of it; the choice refused above must now
  // load level 12 and close the menu.
  data->GetGameData().levelPages[1].IsUnlocked = true;
  levels->ChooseLevel(menu->levelButtons.front(), menu->totalLevels);
  EXPECT_EQ(manager->CurrentLevelNumber, 12);
  EXPECT_FALSE(menu->shown);
}

TEST_F(SelectionTest, NextLevelBeforeALockedPageOpensTheSelectionOnThatPage) {
  StartWith(30);
  // Level 11 is the last on page 0, so the next one, 12, falls on locked page 1.
  ASSERT_TRUE(manager->InitGame(11, true));
  // With page 0 remembered, the 2/3 below can come only from the page of the next level.
  data->SaveLevelStagePage(0);
  EventManager::Instance()->TriggerEvent(Event_OnClickButtonNextLevel{});
  EXPECT_TRUE(menu->shown);
  EXPECT_EQ(menu->stageText, "2/3");
  EXPECT_TRUE(menu->levelUnlockPanelShown);
}

}  // namespace
}  // namespace GameBrainPhysics
