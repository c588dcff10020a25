#pragma once

#include <string>
#include <vector>

#include "runtime/host/DevicePort.h"

namespace platform {

class Gamepads;
class Window;

/// A computer in a phone's place: links go to the browser, shared texts to the clipboard and vibration to
/// the pads. It has no mobile network, no store applications and no screen to turn.
class DesktopDevice : public rt::DevicePort {
 public:
  /// An empty `locale` stands for the user's own. With `stayWindowed` the wish for the full screen is
  /// ignored.
  DesktopDevice(Window& window, Gamepads& gamepads, std::string locale, bool stayWindowed);

  std::string locale() const override;
  std::string networkCountry() const override { return {}; }
  std::vector<std::string> installedPackages() const override { return {}; }
  std::size_t memoryInUse() const override;

  void ApplyDisplay(const rt::DisplayWishes& wishes) override;
  void OpenLink(const std::string& url, const std::string& package) override;
  void Share(const rt::ShareMessage& message) override;
  void Vibrate(std::int64_t milliseconds) override;

 private:
  Window& window;
  Gamepads& gamepads;
  std::string chosenLocale;
  bool stayWindowed;
  bool fullScreen = false;
};

}  // namespace platform
