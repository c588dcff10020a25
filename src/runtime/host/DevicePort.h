#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

enum class Orientation { Automatic, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The ways round that automatic orientation may turn the screen.
struct AllowedRotations {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;

  bool operator==(const AllowedRotations&) const = default;
};

/// What the game asks of the screen. A device follows the wishes that mean something to it.
struct DisplayWishes {
  Orientation orientation = Orientation::Automatic;
  AllowedRotations rotations;
  bool keepAwake = false;
  bool fullScreen = false;
  int systemBarFlags = 0;
};

/// A plain-text message for another application.
struct ShareMessage {
  std::string chooserTitle;
  std::string mimeType = "text/plain";
  std::string subject;
  std::string text;
};

/// The machine that the game runs on. No call fails: what a device cannot do, it leaves undone.
class DevicePort {
 public:
  virtual ~DevicePort() = default;

  /// As the system spells it ("pt_BR.UTF-8", "zh-Hant-TW"); empty when unknown.
  virtual std::string locale() const = 0;
  /// The country of the mobile network; empty without one.
  virtual std::string networkCountry() const = 0;
  virtual std::vector<std::string> installedPackages() const = 0;
  /// Bytes of heap in use.
  virtual std::size_t memoryInUse() const = 0;

  virtual void ApplyDisplay(const DisplayWishes& wishes) = 0;
  /// `package` names the application that should show the address; when empty, the system chooses.
  virtual void OpenLink(const std::string& url, const std::string& package) = 0;
  virtual void Share(const ShareMessage& message) = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
};

}  // namespace rt
