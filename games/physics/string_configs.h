/*
 * Holds the physics game's display texts as compile-time constants, so no object of the struct is
 * needed. Several are templates whose numbered slots are filled in later.
 */
#pragma once
// The physics game's own texts, as the screens show them.

namespace GameBrainPhysics {

struct BrainPhysics_StringConfigs {
  // The slot numbers fix the order of the arguments: the cost comes first, then the stage. A
  // reworded text has to keep the slots and the sprite tag.
  static constexpr const char* UnlockLevelButtonForm =
      "COST: {0} <sprite name=\"star\">\nTO UNLOCK STAGE {1}";
  static constexpr const char* StageForm = "{0}/{1}";
  // Differs from the fail text in the colour of the first number alone; both take the same two
  // arguments, so they can be swapped freely.
  static constexpr const char* TEXT_FINISH_LEVEL_SUCCESS = "<#FFC937FF>{0:0.#}</color> / {1:0.#}";
  static constexpr const char* TEXT_FINISH_LEVEL_FAIL = "<#ff0000>{0:0.#}</color> / {1:0.#}";
  static constexpr const char* TEXT_POPUP_TITLE_1 = "Notice";
  static constexpr const char* TEXT_POPUP_TITLE_2 = "Hint";
  static constexpr const char* TEXT_POPUP_LEVEL_NOT_EXIST = "Level is not exist!";
  static constexpr const char* TEXT_POPUP_INIT_LEVEL_FAIL = "Initialization level fail!";
  static constexpr const char* TEXT_POPUP_NOT_ENOUGH_STAR = "Not enough star...";
  static constexpr const char* TEXT_POPUP_LEVEL_LOCKED = "Next level is locked!";
  static constexpr const char* TEXT_POPUP_SHOW_HINT = "Watch video to get hint?";
  static constexpr const char* TEXT_POPUP_MESSAGE_NO_UPDATE_NOTIFY =
      "Wait for new levels update every months";
  static constexpr const char* TEXT_SHARE_WATERMARK = "";
  static constexpr const char* TEXT_MESSAGE_TITLE = "Message";
  static constexpr const char* TEXT_STAGE_UNLOCKED = "Stage Unlocked!!!";
};

}  // namespace GameBrainPhysics
