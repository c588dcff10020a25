/*
 * Gives each game event a method of its own, so callers pass neither event names nor storage keys.
 * Stage milestones pair a key with an event name and go through LogOnce. Earnings and spendings
 * pass a placement text to LogEarning and LogSpending, and other events go to LogEvent with their
 * own parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/scene/Object.h"

namespace QX {

/// The game's facade over the analytics client, with its catalogue of events.
class FirebaseManager : public rt::Component {
 public:
  /// A 32-bit integer reaches the client as its decimal text.
  using Value = std::variant<std::string, std::int64_t, std::int32_t, double>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  // LogOnce gets one key per milestone. A key shared by two milestones would also share their
  // once-only record.
  static constexpr const char* KEY_STAGE_5 = "vq_firebase_log_stage_5";
  static constexpr const char* KEY_STAGE_10 = "vq_firebase_log_stage_10";
  static constexpr const char* KEY_STAGE_20 = "vq_firebase_log_stage_20";
  static constexpr const char* KEY_STAGE_30 = "vq_firebase_log_stage_30";
  static constexpr const char* KEY_STAGE_50 = "vq_firebase_log_stage_50";

  /// Made on first use.
  static rt::Ref<FirebaseManager> Instance();

  bool isRecorded(std::string_view key) const;
  void setRecorded(std::string_view key) const;

  // The pairs are a vector, so their order and any repeated name are kept as the caller gave them.
  void LogEvent(std::string_view name, const Parameters& pairs = {}) const;

  // Each milestone is sent once per installation.
  void LogStage5() const { LogOnce(KEY_STAGE_5, "Stage5"); }
  void LogStage10() const { LogOnce(KEY_STAGE_10, "Stage10"); }
  void LogStage20() const { LogOnce(KEY_STAGE_20, "Stage20"); }
  void LogStage30() const { LogOnce(KEY_STAGE_30, "Stage30"); }
  void LogStage50() const { LogOnce(KEY_STAGE_50, "Stage50"); }

  // An earning names only its placement, while a spending also carries an amount.
  void EarnDailyMain() const { LogEarning("daily_main"); }
  void EarnAdRewardMain() const { LogEarning("ad_reward_main"); }
  void EarnAdRewardContinue() const { LogEarning("ad_reward_continue"); }
  void EarnAdRewardResult() const { LogEarning("ad_reward_result"); }
  void SpendContinueNormalValue(int value) const { LogSpending("continue_normal_value", value); }
  // The placement text has a "continue_" prefix that the method's name lacks.
  void SpendPowerValue(int value) const { LogSpending("continue_power_value", value); }

  /// Writes a debug line under the class's name.
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    // The message is formatted first and then passed as an argument, so braces in the finished
    // text are not read as placeholders again.
    rt::LogInfo("{0} - {1}", NAME, fmt::format(format, std::forward<Args>(args)...));
  }

 protected:
  void OnCreate() override;

 private:
  static constexpr const char* NAME = "FirebaseManager";

  void LogOnce(std::string_view key, std::string_view name) const;
  void LogEarning(const char* placement) const;
  void LogSpending(const char* placement, int value) const;

  static inline rt::Ref<FirebaseManager> instance;
};

}  // namespace QX
