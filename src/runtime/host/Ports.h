#pragma once

namespace rt {

class AdvertPort;
class AnalyticsPort;
class AssetPackPort;
class AudioPort;
class ClockPort;
class DevicePort;
class DisplayPort;
class InputPort;
class PicturePort;
class StoragePort;
class WebPort;

/// The runtime's ways to the outside. The platform owns them, and they outlive the world.
struct Ports {
  ClockPort* clock = nullptr;
  DisplayPort* display = nullptr;
  StoragePort* storage = nullptr;
  InputPort* input = nullptr;
  AudioPort* audio = nullptr;
  WebPort* web = nullptr;
  PicturePort* pictures = nullptr;
  DevicePort* device = nullptr;
  AssetPackPort* assetPacks = nullptr;
  AdvertPort* adverts = nullptr;
  AnalyticsPort* analytics = nullptr;
};

/// The ports of the running world.
const Ports& ports();

}  // namespace rt
