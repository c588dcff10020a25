/*
 * Keeps four advert placements filled and passes the client's events on. InitAdmob stores the
 * units and starts the client; OnFrame polls it, and its answer leads to FinishInit, which
 * requests an advert for each placement that has a unit. The events that OnFrame takes go to
 * Handle, which updates the placement they belong to and then calls the listeners. The calls that
 * show adverts act on that state.
 */
#include "services/ads/AdmobManager.h"

#include "core/framework/OwnInstance.h"
#include "runtime/assets/Resources.h"
#include "runtime/host/Ports.h"
#include "services/ads/AdmobSettings.h"
#include "services/support/OnDemand.h"

namespace Quorm {
namespace {

using Kind = rt::AdvertEvent::Kind;

constexpr const char* NAME = "AdmobManager";

rt::AdvertPort& Client() { return *rt::ports().adverts; }

void Report(rt::LogLevel level, std::string_view message) {
  rt::Log(level, fmt::format("{0} - {1}", NAME, message));
}

}  // namespace

RT_REGISTER(AdmobManager);

// Release comes first because it also clears the count and the flag: an advert just requested
// counts one request and is not loaded yet.
void AdmobManager::Placement::Renew() {
  if (slot.unit.empty()) return;
  Release();
  advert = Client().Create(slot);
  Client().Load(advert);
  ++requestCount;
}

void AdmobManager::Placement::Release() {
  if (advert) Client().Destroy(advert);
  advert = 0;
  requestCount = 0;
  isLoaded = false;
}

// Without an advert the wish is dropped, not kept for later.
void AdmobManager::Placement::SetShown(bool isShown) const {
  if (!advert) return;
  if (isShown) {
    Client().Show(advert);
  } else {
    Client().Hide(advert);
  }
}

// The client is asked only about an advert that has reported Loaded.
bool AdmobManager::Placement::CanShow() const { return isLoaded && Client().CanShow(advert); }

rt::Ref<AdmobManager> AdmobManager::Instance() { return FindOrCreate(instance, NAME); }

void AdmobManager::OnCreate() { Orlenta::KeepFirstInstance(instance, *this); }

void AdmobManager::InitAdmob(bool /*flag*/) {
  const auto settings = rt::Resources::Load<AdmobSettings>("AdmobSettings");
  if (!settings) {
    Report(rt::LogLevel::Error, "AdmobSetting is null. create asset in Menu [Quorm/Admob/AdmobSettings] ");
    return;
  }
  const AdmobSettings::Data& units = settings->Android;
  SetBannerInfo(units.BannerUnitId, units.BannerPosition);
  SetMediumInfo(units.MediumUnitId, units.MediumPosition);
  SetInterstitialInfo(units.InterstitialUnitId);
  SetRewardAdInfo(units.RewardUnitId);
  // Started last, so that the units are in place when FinishInit renews the placements.
  Client().Initialize();
}

// Only the slot is filled here; the new banner is requested by FinishInit.
void AdmobManager::SetBannerInfo(std::string unit, int position) {
  // A banner that was only forgotten could never be hidden again.
  banner.Release();
  SetViewInfo(banner, std::move(unit), position, "BannerPosition");
}

void AdmobManager::SetMediumInfo(std::string unit, int position) {
  SetViewInfo(medium, std::move(unit), position, "MediumPosition");
}

void AdmobManager::SetViewInfo(Placement& view, std::string unit, int position,
                               std::string_view positionField) {
  view.slot.unit = std::move(unit);
  // A code outside 0 to Center leaves the earlier position in place, though the unit is taken
  // over.
  const bool isKnown = position >= 0 && position <= static_cast<int>(rt::AdvertPosition::Center);
  if (Require(isKnown, positionField, "out of range"))
    view.slot.position = static_cast<rt::AdvertPosition>(position);
}

// An advert already requested keeps its old unit; the new one counts from the next Renew.
void AdmobManager::SetInterstitialInfo(std::string unit) { interstitial.slot.unit = std::move(unit); }

void AdmobManager::SetRewardAdInfo(std::string unit) {
  rewarded.Release();
  rewarded.slot.unit = std::move(unit);
}

void AdmobManager::BannerView(bool show) { banner.SetShown(show); }

void AdmobManager::MediumView(bool show) {
  if (show && medium.advert && !medium.isLoaded && medium.requestCount == 0) {
    Client().Load(medium.advert);
    ++medium.requestCount;
  }
  medium.SetShown(show);
}

void AdmobManager::AllView(bool showBanner, bool showMedium, bool showInterstitial) {
  MediumView(showMedium);
  // Testing isLoaded first keeps this from requesting an advert, as ShowInterstitial would while
  // one is still loading.
  if (showInterstitial && interstitial.isLoaded) ShowInterstitial();
  BannerView(showBanner);
}

bool AdmobManager::ShowInterstitial() {
  if (!interstitial.CanShow()) {
    interstitial.Renew();
    return false;
  }
  interstitial.SetShown(true);
  return true;
}

bool AdmobManager::ShowRewardAd() {
  // Cleared before the check, so that a refused call does not leave an earlier reward standing.
  showRewardFlag = false;
  if (!IsRewardReady()) return false;
  rewarded.SetShown(true);
  return true;
}

void AdmobManager::Destroy() {
  // The slots keep their units, so a later ShowInterstitial requests a new advert.
  for (Placement* placement : {&banner, &medium, &interstitial}) placement->Release();
}

// Listeners are called in the order they were added, and one added twice is called twice.
void AdmobManager::Subscribe(rt::AdvertFormat format, Kind kind, Listener listener) {
  subscriptions.push_back({format, kind, std::move(listener)});
}

void AdmobManager::OnFrame() {
  while (const auto event = Client().TakeEvent()) {
    for (Placement* placement : {&banner, &medium, &interstitial, &rewarded}) {
      if (placement->advert == event->advert) Handle(*placement, *event);
    }
  }
  if (const auto adapters = Client().TakeInitialization()) FinishInit(*adapters);
}

void AdmobManager::FinishInit(const std::vector<rt::AdvertAdapter>& adapters) {
  for (const rt::AdvertAdapter& adapter : adapters) {
    Report(rt::LogLevel::Info,
           fmt::format("ADMOB initialize adapter : {0}, desc : {1} latency : {2} statue : {3}", adapter.name,
                       adapter.description, adapter.latency, adapter.isReady ? "Ready" : "NotReady"));
  }
  for (Placement* placement : {&banner, &medium, &interstitial, &rewarded}) placement->Renew();
  // A copy, since a listener may add another; that one is not called in this round.
  for (const auto& listener : std::vector(OnInitialize)) listener();
}

void AdmobManager::Handle(Placement& placement, const rt::AdvertEvent& event) {
  const bool isFullScreen = &placement == &interstitial || &placement == &rewarded;
  if (event.kind == Kind::Loaded) placement.isLoaded = true;
  if (event.kind == Kind::Rewarded) showRewardFlag = true;
  // A full-screen advert is shown once, so closing it requests the next. This happens before the
  // listeners run: one that hears Closed finds the new advert still loading.
  if (event.kind == Kind::Closed && isFullScreen) placement.Renew();
  if (event.kind == Kind::LoadFailed && isFullScreen) {
    const std::string problem = &placement == &rewarded
                                    ? "Rewarded ad failed to load an ad with error : "
                                    : "interstitial ad failed to load an ad with error : ";
    Report(rt::LogLevel::Error, problem + event.text);
  }
  // A copy, since a listener may subscribe.
  for (const auto& [format, kind, listener] : std::vector(subscriptions)) {
    if (format == placement.slot.format && kind == event.kind) listener(event);
  }
}

}  // namespace Quorm
