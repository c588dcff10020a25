#pragma once

#include <cstdint>
#include <string>

namespace rt {

/// Everything that a publisher sets for a release: names, versions, addresses and identifiers.
/// An address without a host is switched off: nothing is sent to it and nothing opens it.
struct BuildSettings {
  std::string displayName = "Rotorwake";
  std::string packageName = "org.rotorwake.game";
  /// Both are written into the user record, which is rewritten when either changes.
  std::string applicationVersion = "1.0.0";
  std::string runtimeVersion = "1.0.0";
  /// Mixed into every byte of the stored user record. Changing it loses every player's progress.
  std::uint8_t recordKey = 0x5A;
  /// Turns the debug overlay on.
  bool developmentBuild = false;

  std::string firstScene = "Empty";

  /// Scheme and host, without a closing slash; the promotion lists' paths are appended.
  std::string contentServer = "https://";
  std::string rewardServer = "https://";
  /// The store's web page of an application; "?id=" and its package identifier are appended.
  std::string storePage = "https://";
  /// The maker's page in the store, and the store application that shows it when installed.
  std::string developerPage = "https://";
  std::string storePackage;
  std::string supportPage = "https://";
  std::string socialPage = "https://";
  std::string videoChannel = "https://";

  std::string bannerUnitId;
  std::string middleUnitId;
  std::string interstitialUnitId;
  std::string rewardUnitId;
};

/// The settings in force. A test may change them; they return to the values above with the world.
BuildSettings& buildSettings();

}  // namespace rt
