#include "platform/local/LocalAnalytics.h"

#include "runtime/host/Log.h"

namespace platform {
namespace {

// Each kind of value is written so that it can be told from the others.
std::string Written(const std::string& text) { return fmt::format("\"{}\"", text); }
std::string Written(std::int64_t integer) { return fmt::format("{}", integer); }
std::string Written(double number) { return fmt::format("{:#}", number); }

}  // namespace

void LocalAnalytics::Send(std::string_view event, std::span<const rt::AnalyticsParameter> parameters) {
  std::string list;
  for (const auto& [name, value] : parameters) {
    if (!list.empty()) list += ", ";
    list += name + "=" + std::visit([](const auto& held) { return Written(held); }, value);
  }
  rt::LogInfo("Analytics: {}({})", event, list);
}

}  // namespace platform
