#pragma once

#include <string>

namespace rt {

enum class AssetPackState { Pending, Available, Loaded, Failed };

struct AssetPackStatus {
  AssetPackState state = AssetPackState::Pending;
  std::string bundleFile;  ///< A content file; empty for a pack that is installed with the game.
};

/// The store's service that delivers parts of the game on demand.
class AssetPackPort {
 public:
  virtual ~AssetPackPort() = default;

  /// Starts fetching the pack when it is not on its way yet, and tells how far that has come.
  virtual AssetPackStatus Retrieve(const std::string& name) = 0;
};

}  // namespace rt
