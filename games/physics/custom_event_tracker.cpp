/*
 * Turns each game event into a name with optional JSON parameters and passes it through Send,
 * which reports it to the analytics service and then writes it to the debug log.
 */
#include "games/physics/custom_event_tracker.h"

#include <nlohmann/json.hpp>

#include "core/qor_log.h"
#include "platform/services/analytics.h"

namespace GameBrainPhysics {

namespace {

// Left out, the parameters are a null JSON value; null and empty both take the short path, so no
// empty object is reported.
void Send(const std::string& name, const nlohmann::ordered_json& parameters = {}) {
  if (parameters.is_null() || parameters.empty()) {
    Analytics::LogEvent(name);
    Qor_DebugHelper::LogFormat("Log event: {0}", name);
    return;
  }
  Analytics::LogEvent(name, parameters);
  Qor_DebugHelper::LogFormat("Log event: {0}:\n{1}", name, parameters.dump());
}

}  // namespace

void BrainPhysics_CustomEventTracker::AddEventPlayLevel(int levelNumber) {
  // The inner pair of braces becomes a key with its value: level 7 sends {"LevelNumber":7}.
  Send("PlayLevel", {{"LevelNumber", levelNumber}});
}
void BrainPhysics_CustomEventTracker::AddEventWatchAdUnlockStage(int stageNumber,
                                                                 bool watchAdUnlock) {
  // Two pairs make one object with two keys, in this order, since ordered_json keeps the order of
  // insertion.
  Send("WatchAdUnlockStage", {{"StageNumber", stageNumber}, {"WatchAdUnlock", watchAdUnlock}});
}
void BrainPhysics_CustomEventTracker::AddEventBuyBall(const std::string& ballId) {
  Send("BuyBall", {{"BallId", ballId}});
}
void BrainPhysics_CustomEventTracker::AddEventWatchAdGetBall(const std::string& ballId) {
  Send("WatchAdGetBall", {{"BallId", ballId}});
}
void BrainPhysics_CustomEventTracker::AddEventChooseBall(const std::string& ballId) {
  Send("ChooseBall", {{"BallId", ballId}});
}
void BrainPhysics_CustomEventTracker::AddEventWatchAdGetCoin() {
  Send("WatchAdGetCoin");
}
void BrainPhysics_CustomEventTracker::AddEventWatchAdX2CoinGameOver() {
  Send("WatchAdX2CoinGameOver");
}
void BrainPhysics_CustomEventTracker::AddEventClickButtonBonusDoubleCoin() {
  Send("ClickButtonBonusDoubleCoin");
}
void BrainPhysics_CustomEventTracker::AddEventCancelDoubleBonusCoin() {
  Send("CancelDoubleBonusCoin");
}

}  // namespace GameBrainPhysics
