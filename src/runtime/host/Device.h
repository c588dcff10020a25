#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/DevicePort.h"
#include "runtime/host/Static.h"
#include "runtime/host/SystemLanguage.h"

namespace rt {

/// The game's bridge to the device: its language, its screen, its other applications, and quitting.
class Device {
 public:
  /// Bits of `systemBarFlags`.
  static constexpr int HIDE_NAVIGATION_BAR = 2;
  static constexpr int HIDE_STATUS_BAR = 4;
  static constexpr int LAY_OUT_UNDER_BARS = 1024;

  /// Such as "ko_KR"; "en" when it cannot be read.
  static std::string locale();
  /// The locale's first part, such as "ko" or "zh".
  static std::string languageCode();
  static SystemLanguage systemLanguage();
  /// The country code of the mobile network; empty without one.
  static std::string networkCountry();

  static std::vector<std::string> installedPackages();
  static bool IsInstalled(std::string_view package);
  /// Shows an address in the application `package`, or in one of the system's choice. An address without a
  /// host opens nothing. Values from outside go into an address through `UrlEncode`.
  static void OpenLink(const std::string& url, const std::string& package = {});
  static void Share(const ShareMessage& message);
  static void Vibrate(std::int64_t milliseconds);

  static void orientation(Orientation value);
  static void allowedRotations(AllowedRotations value);
  static void keepAwake(bool value);
  static void fullScreen(bool value);
  static void systemBarFlags(int value);

  /// Bytes of heap in use.
  static std::size_t memoryInUse();
  /// How often the assets that nothing uses have been freed.
  static inline int& memoryCollections = Static<int>(0);

  /// Ends the application after this frame; nothing of it goes on running in the background.
  static void Quit();
  static bool quitRequested();
};

}  // namespace rt
