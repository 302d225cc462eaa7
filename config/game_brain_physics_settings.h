#pragma once
// Settings of the physics drawing game.

class GameBrainPhysicsSettings {
 public:
  int interval_finish_levels_per_ad = 2;
  int interval_restart_per_ad = 3;
  int interval_finish_levels_per_rate_ask = 30;
  int gold_per_star = 100;
  int gold_per_star_passed = 50;
  float gold_mutilple_first_3stars = 2;
  int times_play_show_guide_shop = 2;
  int interval_play_show_bonus_money = 3;
  int gold_reward_offer = 1500;
  int interval_between_gold_reward_offer = 30;
  int gold_bonus_point = 3000;

  template <class V>
  void VisitFields(V&& v) {
    v("interval_finish_levels_per_ad", interval_finish_levels_per_ad);
    v("interval_restart_per_ad", interval_restart_per_ad);
    v("interval_finish_levels_per_rate_ask", interval_finish_levels_per_rate_ask);
    v("gold_per_star", gold_per_star);
    v("gold_per_star_passed", gold_per_star_passed);
    v("gold_mutilple_first_3stars", gold_mutilple_first_3stars);
    v("times_play_show_guide_shop", times_play_show_guide_shop);
    v("interval_play_show_bonus_money", interval_play_show_bonus_money);
    v("gold_reward_offer", gold_reward_offer);
    v("interval_between_gold_reward_offer", interval_between_gold_reward_offer);
    v("gold_bonus_point", gold_bonus_point);
  }
};
