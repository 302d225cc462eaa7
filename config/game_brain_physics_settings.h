/*
 * Groups the tunable values of one game, each with a default, and lists them once in VisitFields
 * for json_record to read and write. All are numbers with a range, so a single value outside its
 * span makes the whole read throw.
 */
#pragma once
// Settings of the physics drawing game.

#include "config/json_record.h"

class GameBrainPhysicsSettings {
 public:
  int interval_finish_levels_per_ad = 2;
  int interval_restart_per_ad = 3;
  int interval_finish_levels_per_rate_ask = 30;
  int gold_per_star = 100;
  int gold_per_star_passed = 50;
  // The field's spelling is also its JSON key, so renaming the string in VisitFields would make
  // existing documents' value be ignored.
  float gold_mutilple_first_3stars = 2;
  int times_play_show_guide_shop = 2;
  int interval_play_show_bonus_money = 3;
  int gold_reward_offer = 1500;
  int interval_between_gold_reward_offer = 30;
  int gold_bonus_point = 3000;

  // The int fields accept 2 or "2" but not 2.0, which JSON parsing yields as a floating-point
  // number.
  template <class V>
  void VisitFields(V&& v) {
    v("interval_finish_levels_per_ad", interval_finish_levels_per_ad, json_record::kCount);
    v("interval_restart_per_ad", interval_restart_per_ad, json_record::kCount);
    v("interval_finish_levels_per_rate_ask", interval_finish_levels_per_rate_ask,
      json_record::kCount);
    v("gold_per_star", gold_per_star, json_record::kAmount);
    v("gold_per_star_passed", gold_per_star_passed, json_record::kAmount);
    v("gold_mutilple_first_3stars", gold_mutilple_first_3stars, json_record::kFactor);
    v("times_play_show_guide_shop", times_play_show_guide_shop, json_record::kCount);
    v("interval_play_show_bonus_money", interval_play_show_bonus_money, json_record::kCount);
    v("gold_reward_offer", gold_reward_offer, json_record::kAmount);
    v("interval_between_gold_reward_offer", interval_between_gold_reward_offer,
      json_record::kCount);
    v("gold_bonus_point", gold_bonus_point, json_record::kAmount);
  }
};
