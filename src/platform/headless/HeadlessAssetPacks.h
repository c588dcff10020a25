#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/host/AssetPackPort.h"

namespace platform {

/// A store that has every pack at hand, unless a test says otherwise.
class HeadlessAssetPacks : public rt::AssetPackPort {
 public:
  std::map<std::string, rt::AssetPackStatus> statuses;  ///< By pack name.
  std::vector<std::string> retrieved;

  rt::AssetPackStatus Retrieve(const std::string& name) override {
    retrieved.push_back(name);
    return statuses.try_emplace(name, rt::AssetPackStatus{rt::AssetPackState::Available, {}}).first->second;
  }
};

}  // namespace platform
