#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace rt {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// The analytics client. None of its calls waits.
class AnalyticsPort {
 public:
  virtual ~AnalyticsPort() = default;

  /// Repairs what the client depends on, as far as it can. Answers the status if something still lacks.
  virtual std::optional<std::string> CheckDependencies() = 0;
  virtual void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace rt
