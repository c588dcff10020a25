#pragma once

#include "runtime/host/AssetPackPort.h"

namespace platform {

/// The desktop game is installed whole, so every pack is there from the start.
class DesktopAssetPacks : public rt::AssetPackPort {
 public:
  rt::AssetPackStatus Retrieve(const std::string&) override {
    return {.state = rt::AssetPackState::Available};
  }
};

}  // namespace platform
