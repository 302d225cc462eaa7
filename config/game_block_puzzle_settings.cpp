/*
 * Draws the bonus coin through RandomChoiceOr, with 0 as the fallback.
 */
#include "config/game_block_puzzle_settings.h"

#include "config/random_choice.h"

int GameBlockPuzzleSettings::GetRandomBonusCoin() const {
  return RandomChoiceOr(group_bonus_coin, 0);
}
