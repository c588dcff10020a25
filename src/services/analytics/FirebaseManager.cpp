/*
 * Sends named events with their parameters to the analytics port. LogEarning and LogSpending build
 * their parameters with GemParameters and, like LogOnce, go through LogEvent, which turns each
 * value into the client's type. LogOnce also keeps a mark in the preferences, so its event is held
 * back on later calls with the same key, even after a restart.
 */
#include "services/analytics/FirebaseManager.h"

#include "core/framework/OwnInstance.h"
#include "runtime/host/AnalyticsPort.h"
#include "runtime/host/Ports.h"
#include "runtime/host/Preferences.h"
#include "services/support/OnDemand.h"

namespace QX {
namespace {

constexpr int GEMS_PER_EARNING = 30;

using ClientValue = decltype(rt::AnalyticsParameter::value);

// Chosen over the template for whole numbers, so 30 is sent as the text "30"; the other kinds pass
// unchanged.
ClientValue ForClient(std::int32_t value) { return std::to_string(value); }
ClientValue ForClient(const auto& value) { return value; }

FirebaseManager::Parameters GemParameters(int value, const char* placement, const char* lastName,
                                          const char* lastValue) {
  return {
      {"virtual_currency_name", "dia"}, {"value", value}, {"placement", placement}, {lastName, lastValue}};
}

}  // namespace

RT_REGISTER(FirebaseManager);

rt::Ref<FirebaseManager> FirebaseManager::Instance() { return FindOrCreate(instance, NAME); }

void FirebaseManager::OnCreate() { Orlenta::KeepFirstInstance(instance, *this); }

bool FirebaseManager::isRecorded(std::string_view key) const { return rt::Preferences::GetInt(key) != 0; }

void FirebaseManager::setRecorded(std::string_view key) const {
  rt::Preferences::SetInt(key, 1);
  rt::Preferences::Save();
}

void FirebaseManager::LogEvent(std::string_view name, const Parameters& pairs) const {
  std::vector<rt::AnalyticsParameter> parameters;
  for (const auto& [key, value] : pairs) {
    parameters.push_back({key, std::visit([](const auto& held) { return ForClient(held); }, value)});
  }
  rt::ports().analytics->Send(name, parameters);
}

// The mark is set after sending and saved at once: if the game stops in between, the event is sent
// again rather than lost.
void FirebaseManager::LogOnce(std::string_view key, std::string_view name) const {
  if (isRecorded(key)) return;
  LogEvent(name);
  setRecorded(key);
}

void FirebaseManager::LogEarning(const char* placement) const {
  LogEvent("earn_virtual_currency", GemParameters(GEMS_PER_EARNING, placement, "source", "game"));
}

void FirebaseManager::LogSpending(const char* placement, int value) const {
  LogEvent("spend_virtual_currency", GemParameters(value, placement, "item_name", "continue"));
}

}  // namespace QX
