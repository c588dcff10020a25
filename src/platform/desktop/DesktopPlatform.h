#pragma once

#include <string>

#include "platform/desktop/DesktopAssetPacks.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDisplay.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWeb.h"
#include "platform/desktop/Window.h"
#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/posix/DiskStorage.h"
#include "platform/posix/Pictures.h"
#include "platform/posix/SystemClock.h"
#include "runtime/host/Ports.h"

namespace platform {

struct DesktopOptions {
  std::string title;
  std::string dataFolder;
  std::string locale;  ///< When empty, the user's own.
  bool windowed = false;
};

/// Every port for a player at a computer.
class DesktopPlatform {
 public:
  /// Throws std::runtime_error, with a message for the player, when there is no display or no usable GL.
  explicit DesktopPlatform(const DesktopOptions& options);

  rt::Ports ports();

  /// Handles all that has happened. With nothing to handle, it first waits up to `seconds` for something.
  void PumpEvents(double seconds = 0);
  /// The window was closed, or the process was asked to end.
  bool isClosed() const { return _isClosed; }
  bool hasFocus() const { return _hasFocus; }

  Window window;
  DesktopDisplay display;
  SystemClock clock;
  DiskStorage storage;
  DesktopInput input;
  DesktopAudio audio;
  DesktopWeb web;
  Pictures pictures;
  DesktopDevice device;
  DesktopAssetPacks assetPacks;
  LocalAdverts adverts;
  LocalAnalytics analytics;

 private:
  void Handle(const SDL_Event& event);
  void Focus(bool hasFocus);

  bool _isClosed = false;
  bool _hasFocus = true;
};

}  // namespace platform
