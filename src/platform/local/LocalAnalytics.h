#pragma once

#include "runtime/host/AnalyticsPort.h"

namespace platform {

/// An analytics client that sends nothing anywhere: each event is one line in the log.
class LocalAnalytics : public rt::AnalyticsPort {
 public:
  std::optional<std::string> CheckDependencies() override { return std::nullopt; }
  void Send(std::string_view event, std::span<const rt::AnalyticsParameter> parameters) override;
};

}  // namespace platform
