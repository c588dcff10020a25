#pragma once

#include <memory>
#include <vector>

#include "stage/gamestate/PlayerInfo.h"

namespace rt {
class Image;
class Sprite;
}  // namespace rt

/// Shows the spare lives as icons of the player's craft.
class RestView : public rt::Component {
 public:
  static void Describe(rt::Type<RestView>& type);

  std::vector<rt::Ref<rt::Image>> image;
  std::shared_ptr<rt::Sprite> spriteApache, spriteComanche, spriteHokum;

  /// None for no craft.
  std::shared_ptr<rt::Sprite> IconOf(PlayerInfo::selectIDs craft) const;

  void Init(PlayerInfo::selectIDs craft) const;
  void SetRest(int count) const;
};
