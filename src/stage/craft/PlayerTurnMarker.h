#pragma once

#include <vector>

#include "runtime/scene/Object.h"

class ObjectCharacter;

/// Marks a point ahead of a craft while its turn-marker key is held.
class PlayerTurnMarker : public rt::Component {
 public:
  static void Describe(rt::Type<PlayerTurnMarker>& type);

  std::vector<float> lengths;  ///< The distances that quick presses step through.

  /// None hides it.
  void SetTarget(rt::Ref<ObjectCharacter> craft);
  /// It is placed when it appears, and stays there.
  void SetEnable(bool visible, int lengthId);

  int lengthCount() const { return static_cast<int>(lengths.size()); }
  rt::Vec3 angle() const { return transform().localAngles(); }
  void angle(rt::Vec3 degrees) { transform().localAngles(degrees); }

 private:
  rt::Ref<ObjectCharacter> target;
};
