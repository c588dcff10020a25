#pragma once

#include <memory>
#include <vector>

#include "core/input/UIInputPosition.h"

namespace rt {
class Sprite;
}
class ScorePopup;

/// Shows the labels that rise from picked-up items, and reuses those that have faded.
class ScorePopupManager : public UIInputPosition {
 public:
  enum class SpriteType { PowerUp, Score1000 };

  static void Describe(rt::Type<ScorePopupManager>& type);

  rt::Ref<rt::Object> prefab;  ///< Carries a ScorePopup.
  std::shared_ptr<rt::Sprite> spritePowerUp;
  std::shared_ptr<rt::Sprite> spriteScore1000;

  /// `screenPosition` is in pixels from the bottom left.
  void CallObject(SpriteType type, rt::Vec2 screenPosition);

 private:
  rt::Ref<ScorePopup> TakeIdle();

  std::vector<rt::Ref<ScorePopup>> listInstance;
};
