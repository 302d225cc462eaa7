#pragma once
// Every key the game keeps in the preferences store, in one space shared by all games, with
// the value a fresh install reads. Flags are ints (> 0 is true), time stamps are ints, and
// structured values are JSON texts.

#include <array>
#include <string_view>

namespace PrefKeys {

// Sound on in the start scene and the unblock game.
inline constexpr const char* kIsSoundEnableKey = "IsSoundEnableKey";
inline constexpr int kIsSoundEnableKeyDefault = 1;
// The guide to the shop was shown.
inline constexpr const char* kIsShopGuided = "is_shop_guided";
inline constexpr int kIsShopGuidedDefault = 0;
// Cached remote configuration answer, as the endpoint sent it, and the time it came.
inline constexpr const char* kRemoteCofigKey = "remote_cofig_key";
inline constexpr const char* kRemoteCofigKeyDefault = "";
inline constexpr const char* kRemoteConfigLastTime = "remote_config_last_time";
inline constexpr int kRemoteConfigLastTimeDefault = 0;
// This version was activated; only its presence counts, so it has no default.
inline constexpr const char* kVerionActived = "verion_actived";
// Ads switched off.
inline constexpr const char* kDisableAds = "disable_ads";
inline constexpr int kDisableAdsDefault = 0;
// The one coin balance of all games.
inline constexpr const char* kMoneyKey = "MONEY_KEY";
inline constexpr int kMoneyKeyDefault = 0;
// Finished games counted for the rating prompt, and whether the player rated.
inline constexpr const char* kRatingPlayTimes = "play_times";
inline constexpr int kRatingPlayTimesDefault = 0;
inline constexpr const char* kIsRated = "is_rated";
inline constexpr int kIsRatedDefault = 0;

// Unblock game.
inline constexpr const char* kLevelData = "LevelData";  // JSON progress per level
inline constexpr const char* kLevelDataDefault = "";
inline constexpr const char* kKeySaveLastScroll = "KeySaveLastScroll";  // level list scroll
inline constexpr float kKeySaveLastScrollDefault = 0.f;
inline constexpr const char* kItemsBoughtKey = "ItemsBoughtKey";  // JSON block faces owned
inline constexpr const char* kItemsBoughtKeyDefault = "";
inline constexpr const char* kCurrentUseItemKey = "CurrentUseItemKey";
inline constexpr const char* kCurrentUseItemKeyDefault = "";

// Block puzzle.
inline constexpr const char* kBestScore = "BEST_SCORE";
inline constexpr int kBestScoreDefault = 0;
inline constexpr const char* kSoundKey = "SOUND_KEY";
inline constexpr int kSoundKeyDefault = 1;
// Game overs of the block puzzle and completed physics levels share this one counter (not
// the rating prompt's "play_times").
inline constexpr const char* kPlayTimes = "PLAY_TIMES";
inline constexpr int kPlayTimesDefault = 0;
inline constexpr const char* kIsFirstTimePlay = "IS_FIRST_TIME_PLAY";
inline constexpr int kIsFirstTimePlayDefault = 1;
inline constexpr const char* kBlockPuzzleItemsBoughtKey = "BlockPuzzle_ItemsBoughtKey";  // JSON
inline constexpr const char* kBlockPuzzleItemsBoughtKeyDefault = "";
inline constexpr const char* kBlockPuzzleCurrentUseItemKey = "BlockPuzzle_CurrentUseItemKey";
inline constexpr const char* kBlockPuzzleCurrentUseItemKeyDefault = "";
// In-game items owned; each key is the item kind's name.
inline constexpr const char* kShopItemBomb = "ShopItemBomb";
inline constexpr const char* kShopItemDoubleCoin = "ShopItemDoubleCoin";
inline constexpr const char* kShopItemHorizontalExp = "ShopItemHorizontalExp";
inline constexpr const char* kShopItemDestroyCrossLine = "ShopItemDestroyCrossLine";
inline constexpr int kShopItemDefault = 0;

// Physics puzzle.
inline constexpr const char* kBallsBoughtData = "BALLS_BOUGHT_DATA";  // JSON balls owned
inline constexpr const char* kBallsBoughtDataDefault = "";
inline constexpr const char* kBallCurrentUse = "BALL_CURRENT_USE";
inline constexpr const char* kBallCurrentUseDefault = "";
inline constexpr const char* kIsGuidedShop = "IS_GUIDED_SHOP";
inline constexpr int kIsGuidedShopDefault = 0;
inline constexpr const char* kLevelStageSaveKey = "LEVEL_STAGE_SAVE_KEY";
inline constexpr int kLevelStageSaveKeyDefault = 0;
inline constexpr const char* kReviewStateSaveKey = "REVIEW_STATE_SAVE_KEY";
inline constexpr int kReviewStateSaveKeyDefault = 0;
inline constexpr const char* kIsSoundOn = "IS_SOUND_ON";
inline constexpr int kIsSoundOnDefault = 1;
// The objective guide of a mission type was shown; each key is the type's name, in the
// enumeration's order.
inline constexpr std::array<const char*, 7> kMissionTypeGuided = {
    "BallToBucket",       "SomeThingToBucket", "BallTouchBall",    "BallTouchWallLeft",
    "BallTouchWallRight", "BallTouchWallUp",   "BallTouchWallDown"};
inline constexpr int kMissionTypeGuidedDefault = 0;

// The catalogue as data, for tools that list or reset the store and for tests.
enum class Kind { Int, Float, Text };
struct Entry {
  std::string_view key;
  Kind kind;
  // The fresh-install value in the entry's kind; `hasDefault` is false where only presence
  // counts.
  int intDefault = 0;
  float floatDefault = 0.f;
  std::string_view textDefault = {};
  bool hasDefault = true;
};

inline constexpr Entry kCatalogue[] = {
    {kIsSoundEnableKey, Kind::Int, kIsSoundEnableKeyDefault},
    {kIsShopGuided, Kind::Int, kIsShopGuidedDefault},
    {kRemoteCofigKey, Kind::Text, 0, 0.f, kRemoteCofigKeyDefault},
    {kRemoteConfigLastTime, Kind::Int, kRemoteConfigLastTimeDefault},
    {kVerionActived, Kind::Int, 0, 0.f, {}, false},
    {kDisableAds, Kind::Int, kDisableAdsDefault},
    {kMoneyKey, Kind::Int, kMoneyKeyDefault},
    {kRatingPlayTimes, Kind::Int, kRatingPlayTimesDefault},
    {kIsRated, Kind::Int, kIsRatedDefault},
    {kLevelData, Kind::Text, 0, 0.f, kLevelDataDefault},
    {kKeySaveLastScroll, Kind::Float, 0, kKeySaveLastScrollDefault},
    {kItemsBoughtKey, Kind::Text, 0, 0.f, kItemsBoughtKeyDefault},
    {kCurrentUseItemKey, Kind::Text, 0, 0.f, kCurrentUseItemKeyDefault},
    {kBestScore, Kind::Int, kBestScoreDefault},
    {kSoundKey, Kind::Int, kSoundKeyDefault},
    {kPlayTimes, Kind::Int, kPlayTimesDefault},
    {kIsFirstTimePlay, Kind::Int, kIsFirstTimePlayDefault},
    {kBlockPuzzleItemsBoughtKey, Kind::Text, 0, 0.f, kBlockPuzzleItemsBoughtKeyDefault},
    {kBlockPuzzleCurrentUseItemKey, Kind::Text, 0, 0.f, kBlockPuzzleCurrentUseItemKeyDefault},
    {kShopItemBomb, Kind::Int, kShopItemDefault},
    {kShopItemDoubleCoin, Kind::Int, kShopItemDefault},
    {kShopItemHorizontalExp, Kind::Int, kShopItemDefault},
    {kShopItemDestroyCrossLine, Kind::Int, kShopItemDefault},
    {kBallsBoughtData, Kind::Text, 0, 0.f, kBallsBoughtDataDefault},
    {kBallCurrentUse, Kind::Text, 0, 0.f, kBallCurrentUseDefault},
    {kIsGuidedShop, Kind::Int, kIsGuidedShopDefault},
    {kLevelStageSaveKey, Kind::Int, kLevelStageSaveKeyDefault},
    {kReviewStateSaveKey, Kind::Int, kReviewStateSaveKeyDefault},
    {kIsSoundOn, Kind::Int, kIsSoundOnDefault},
    {kMissionTypeGuided[0], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[1], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[2], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[3], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[4], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[5], Kind::Int, kMissionTypeGuidedDefault},
    {kMissionTypeGuided[6], Kind::Int, kMissionTypeGuidedDefault},
};

}  // namespace PrefKeys
