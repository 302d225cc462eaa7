/*
 * Draws the free coin amount through RandomChoiceOr, with kFallbackFreeCoin as the fallback.
 */
#include "config/game_common_settings.h"

#include "config/random_choice.h"

int GameCommonSettings::GetFreeCoin() const {
  return RandomChoiceOr(gift_box_free_coins, kFallbackFreeCoin);
}
