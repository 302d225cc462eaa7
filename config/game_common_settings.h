/*
 * Carries switches, texts and numbers in one record, with defaults that hold until a document
 * names other values. VisitFields is the single list that json_record walks in both directions;
 * GetFreeCoin picks from the list of coins that was read.
 */
#pragma once
// Settings shared by all games; `is_disable_for_release` is the kill switch of all ads.

#include <optional>
#include <string>
#include <vector>

#include "config/json_record.h"

class GameCommonSettings {
 public:
  static constexpr int kFallbackFreeCoin = 500;

  bool is_disable_for_release = false;
  // JSON null is read as an empty text and a number as its digits, whereas null for one of the
  // number fields throws.
  std::string google_analytics_id;
  float gift_box_interval = 45;
  float gift_box_chance_get_item = 80;
  // Written as null while absent, which reads back as absent.
  std::optional<std::vector<int>> gift_box_free_coins;
  int lucky_spin_cost = 1000;
  int lucky_spin_times_free = 5;
  int lucky_spin_coin_small = 250;
  int lucky_spin_coin_big = 3000;
  bool is_enable_promotion_panel = true;
  std::string promotion_data_url;
  bool is_show_lucky_spin_after_splash_ads = true;
  int times_wait_show_interstitial_popup = 3;

  // A uniformly chosen element of `gift_box_free_coins`; 500 when it is absent or empty.
  int GetFreeCoin() const;

  // Booleans and texts are passed without a range, because CheckRange has overloads only for int,
  // float and lists or optionals of them. Adding a number without a range would let through
  // whatever fits its type.
  template <class V>
  void VisitFields(V&& v) {
    v("is_disable_for_release", is_disable_for_release);
    v("google_analytics_id", google_analytics_id);
    v("gift_box_interval", gift_box_interval, json_record::kSeconds);
    v("gift_box_chance_get_item", gift_box_chance_get_item, json_record::kPercent);
    v("gift_box_free_coins", gift_box_free_coins, json_record::kAmount);
    v("lucky_spin_cost", lucky_spin_cost, json_record::kAmount);
    v("lucky_spin_times_free", lucky_spin_times_free, json_record::kCount);
    v("lucky_spin_coin_small", lucky_spin_coin_small, json_record::kAmount);
    v("lucky_spin_coin_big", lucky_spin_coin_big, json_record::kAmount);
    v("is_enable_promotion_panel", is_enable_promotion_panel);
    v("promotion_data_url", promotion_data_url);
    v("is_show_lucky_spin_after_splash_ads", is_show_lucky_spin_after_splash_ads);
    v("times_wait_show_interstitial_popup", times_wait_show_interstitial_popup,
      json_record::kCount);
  }
};
