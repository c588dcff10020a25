#pragma once

#include <cstdint>

namespace platform {

/// Keeps a part of SDL running for as long as it lives. A part that the machine lacks stays off.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool running() const { return _running; }

 private:
  std::uint32_t flags;
  bool _running;
};

}  // namespace platform
