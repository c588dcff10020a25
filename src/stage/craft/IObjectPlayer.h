#pragma once

namespace shooting {
struct ITEM_PARAM;
}
class ObjectOption;

/// What option units, items, the HUD and the continue popup ask of a craft.
class IObjectPlayer {
 public:
  virtual ~IObjectPlayer() = default;

  /// Whether its trigger is held.
  virtual bool isInputShotKey() const = 0;
  virtual void OnDeleteOption(ObjectOption& option) = 0;
  /// Flies in, invincible for a while; with no life left it opens the game over instead.
  virtual void Comeback(bool isAutoCharge) = 0;
  virtual void GetItem(const shooting::ITEM_PARAM& row) = 0;
  virtual void OnContinue() = 0;
  virtual void OnStageClear() = 0;
};
