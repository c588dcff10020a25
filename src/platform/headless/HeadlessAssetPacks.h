#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/host/AssetPackPort.h"

namespace rt {

/// A store that has every pack at hand, unless a test says otherwise.
class HeadlessAssetPacks : public AssetPackPort {
 public:
  std::map<std::string, AssetPackStatus> statuses;  ///< By pack name.
  std::vector<std::string> retrieved;

  AssetPackStatus Retrieve(const std::string& name) override {
    retrieved.push_back(name);
    return statuses.try_emplace(name, AssetPackStatus{AssetPackState::Available, {}}).first->second;
  }
};

}  // namespace rt
