#pragma once

#include <string>

#include "runtime/assets/Asset.h"
#include "runtime/assets/Type.h"

namespace Quorm {

/// The advert units of each platform. An empty unit means no advert of that kind.
class AdmobSettings : public rt::Asset {
 public:
  /// Positions are the codes of rt::AdvertPosition.
  struct Data {
    static void Describe(rt::Type<Data>& type);

    std::string BannerUnitId;
    int BannerPosition = 0;
    std::string MediumUnitId;
    int MediumPosition = 0;
    std::string InterstitialUnitId;
    std::string RewardUnitId;
  };

  static void Describe(rt::Type<AdmobSettings>& type);

  Data Android;  ///< The block in use.
  Data IOS;
};

}  // namespace Quorm
