/*
 * Registers the advert settings as an asset type and describes its fields, with the platform
 * blocks described by Data.
 */
#include "services/ads/AdmobSettings.h"

namespace Quorm {

RT_REGISTER(AdmobSettings);

void AdmobSettings::Data::Describe(rt::Type<Data>& type) {
  RT_FIELDS(type, BannerUnitId, BannerPosition, MediumUnitId, MediumPosition, InterstitialUnitId,
            RewardUnitId);
}

void AdmobSettings::Describe(rt::Type<AdmobSettings>& type) { RT_FIELDS(type, Android, IOS); }

}  // namespace Quorm
