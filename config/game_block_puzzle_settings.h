/*
 * Holds the tunable values of one game as plain fields whose initialisers are the defaults.
 * VisitFields hands each field to a visitor under its JSON name, numbers together with their
 * allowed range, so the same list drives both reading and writing in json_record. A member left
 * out of a document takes the default given here, not the value the record held before.
 */
#pragma once
// Settings of the block puzzle; each field's meaning is told where it is read.

#include <optional>
#include <vector>

#include "config/json_record.h"

// Prices of the block puzzle's helper items.
class ItemHelperCosts {
 public:
  // These defaults also fill a partly given object: {"CostBomb": 100} leaves CostCrossLine at
  // 3500.
  int CostBomb = 6500;
  int CostHorizontalExp = 2500;
  int CostCrossLine = 3500;
  int CostDoubleCoin = 2000;

  template <class V>
  void VisitFields(V&& v) {
    v("CostBomb", CostBomb, json_record::kAmount);
    v("CostHorizontalExp", CostHorizontalExp, json_record::kAmount);
    v("CostCrossLine", CostCrossLine, json_record::kAmount);
    v("CostDoubleCoin", CostDoubleCoin, json_record::kAmount);
  }
};

class GameBlockPuzzleSettings {
 public:
  int interval_ask_rate = 5;
  int times_restart_show_ad = 2;
  int coin_destroy_block = 5;
  int times_lucky_spin_with_ads = 3;
  int cost_lucky_spin = 3500;
  float interval_gift_box = 30;
  int times_revive_with_ads = 3;
  int numbers_gift_first_time = 2;
  int times_pause_show_ads = 2;
  int duration_double_coin = 120;
  // Absent by default and after a JSON null; an empty array is kept as a present but empty list.
  std::optional<std::vector<int>> group_bonus_coin;
  std::optional<ItemHelperCosts> cost_items;
  bool is_enable_iap = false;
  int numbers_coin_high_score = 300;
  int score_goal_require = 1000;
  int cost_revive = 6500;
  int times_play_show_ads = 3;
  int percentage_giftbox_contain_block_face = 30;
  int interval_times_show_free_gift = 1;

  // A uniformly chosen element of `group_bonus_coin`; 0 (no bonus) when it is absent or empty.
  int GetRandomBonusCoin() const;

  // A field left out of this list is neither read nor written. Names are compared without letter
  // case and the first match wins, so no two may differ by case alone.
  template <class V>
  void VisitFields(V&& v) {
    v("interval_ask_rate", interval_ask_rate, json_record::kCount);
    v("times_restart_show_ad", times_restart_show_ad, json_record::kCount);
    v("coin_destroy_block", coin_destroy_block, json_record::kAmount);
    v("times_lucky_spin_with_ads", times_lucky_spin_with_ads, json_record::kCount);
    v("cost_lucky_spin", cost_lucky_spin, json_record::kAmount);
    v("interval_gift_box", interval_gift_box, json_record::kSeconds);
    v("times_revive_with_ads", times_revive_with_ads, json_record::kCount);
    v("numbers_gift_first_time", numbers_gift_first_time, json_record::kCount);
    v("times_pause_show_ads", times_pause_show_ads, json_record::kCount);
    v("duration_double_coin", duration_double_coin, json_record::kSeconds);
    // The range applies to each element: [100, -5] fails at group_bonus_coin[1] and the whole
    // record is rejected.
    v("group_bonus_coin", group_bonus_coin, json_record::kAmount);
    // No range here, as the nested record checks its own fields; an error is then reported as,
    // say, cost_items.CostBomb.
    v("cost_items", cost_items);
    v("is_enable_iap", is_enable_iap);
    v("numbers_coin_high_score", numbers_coin_high_score, json_record::kAmount);
    v("score_goal_require", score_goal_require, json_record::kAmount);
    v("cost_revive", cost_revive, json_record::kAmount);
    v("times_play_show_ads", times_play_show_ads, json_record::kCount);
    v("percentage_giftbox_contain_block_face", percentage_giftbox_contain_block_face,
      json_record::kPercent);
    v("interval_times_show_free_gift", interval_times_show_free_gift, json_record::kCount);
  }
};
