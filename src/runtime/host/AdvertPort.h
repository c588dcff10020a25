#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// Names one advert for its lifetime; 0 is none.
using AdvertId = std::uint64_t;

/// The first two lie over the game; the other two cover it, and are shown once only.
enum class AdvertFormat { Banner, MediumRectangle, Interstitial, Rewarded };

/// In the order of the position codes in the settings.
enum class AdvertPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdvertSlot {
  AdvertFormat format = AdvertFormat::Banner;
  std::string unit;
  AdvertPosition position = AdvertPosition::Bottom;
};

/// One source of adverts, as it reports itself.
struct AdvertAdapter {
  std::string name;
  std::string description;
  int latency = 0;  ///< Milliseconds.
  bool isReady = false;
};

struct AdvertEvent {
  enum class Kind { Loaded, LoadFailed, Opened, Impression, Paid, Rewarded, Closed, ShowFailed };

  Kind kind = Kind::Loaded;
  AdvertId advert = 0;
  std::string text = {};  ///< The error, or what was paid or earned.
  double amount = 0;      ///< How much of it.
};

/// The advertising client. None of its calls waits; what comes of them is collected with TakeEvent.
class AdvertPort {
 public:
  virtual ~AdvertPort() = default;

  virtual void Initialize() = 0;
  /// Hands the adapters over, once, when an initialisation has ended.
  virtual std::optional<std::vector<AdvertAdapter>> TakeInitialization() = 0;

  /// A hidden advert that has asked for nothing yet.
  virtual AdvertId Create(const AdvertSlot& slot) = 0;
  virtual void Load(AdvertId advert) = 0;
  virtual bool CanShow(AdvertId advert) const = 0;
  virtual void Show(AdvertId advert) = 0;
  virtual void Hide(AdvertId advert) = 0;
  virtual void Destroy(AdvertId advert) = 0;

  /// The oldest event that has not been taken.
  virtual std::optional<AdvertEvent> TakeEvent() = 0;
};

}  // namespace rt
