#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/host/AssetPackPort.h"

namespace rt {

class AssetBundle;

struct AssetPack {
  std::string name;
  AssetPackState state = AssetPackState::Pending;
  std::shared_ptr<AssetBundle> bundle;  ///< None unless the pack brings a bundle of its own.
};

/// Requests for the store's on-demand asset packs.
class AssetPacks {
 public:
  using Callback = std::function<void(const AssetPack&)>;

  /// Calls `onDone` once, at the start of a later frame, when the pack has come or failed. The requester may
  /// be gone by then.
  static void Request(std::string name, Callback onDone);
};

}  // namespace rt
