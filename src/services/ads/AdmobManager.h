#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/host/AdvertPort.h"
#include "runtime/scene/Object.h"

namespace Quorm {

/// The game's only contact with the advertising client. It keeps one advert of each format loaded ahead.
class AdmobManager : public rt::Component {
 public:
  using Listener = std::function<void(const rt::AdvertEvent&)>;

  /// Made on first use.
  static rt::Ref<AdmobManager> Instance();

  std::vector<std::function<void()>> OnInitialize;
  bool showRewardFlag = false;  ///< The advert of the last ShowRewardAd has earned its reward.

  /// Reads the settings and starts the client. Until that has answered there is no advert.
  void InitAdmob(bool flag = false);

  void BannerView(bool show);
  void MediumView(bool show);
  void AllView(bool showBanner, bool showMedium, bool showInterstitial);
  /// Answers whether one was shown; if not, one is requested for the next time.
  bool ShowInterstitial();
  bool IsRewardReady() const { return rewarded.CanShow(); }
  bool ShowRewardAd();

  void SetBannerInfo(std::string unit, int position);
  void SetMediumInfo(std::string unit, int position);
  void SetInterstitialInfo(std::string unit);
  void SetRewardAdInfo(std::string unit);
  /// Destroys the banner, the medium rectangle and the interstitial.
  void Destroy();

  /// `listener` hears each event of that kind from the adverts of that format.
  void Subscribe(rt::AdvertFormat format, rt::AdvertEvent::Kind kind, Listener listener);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  /// The place of one format, and the advert that fills it now.
  struct Placement {
    explicit Placement(rt::AdvertFormat format) { slot.format = format; }

    /// Puts a newly requested, hidden advert in place of the old one. Nothing happens without a unit.
    void Renew();
    void Release();
    void SetShown(bool isShown) const;
    bool CanShow() const;

    rt::AdvertSlot slot;
    rt::AdvertId advert = 0;
    int requestCount = 0;
    bool isLoaded = false;
  };

  struct Subscription {
    rt::AdvertFormat format;
    rt::AdvertEvent::Kind kind;
    Listener listener;
  };

  void SetViewInfo(Placement& view, std::string unit, int position, std::string_view positionField);
  void FinishInit(const std::vector<rt::AdvertAdapter>& adapters);
  void Handle(Placement& placement, const rt::AdvertEvent& event);

  static inline rt::Ref<AdmobManager> instance;

  Placement banner{rt::AdvertFormat::Banner};
  Placement medium{rt::AdvertFormat::MediumRectangle};
  Placement interstitial{rt::AdvertFormat::Interstitial};
  Placement rewarded{rt::AdvertFormat::Rewarded};
  std::vector<Subscription> subscriptions;
};

}  // namespace Quorm
