#pragma once

#include "core/framework/Singleton.h"

/// The root of the game plane: game positions are its local coordinates. The newest one takes over.
class PlayField : public Orlenta::Singleton<PlayField> {
 public:
  static void Describe(rt::Type<PlayField>& type);

  bool isShotSeared = false;  ///< Fire is sealed: nobody can shoot.

  /// Whether there is a play field and its fire is sealed.
  static bool IsSealed();
  /// Does nothing without a play field.
  static void Seal(bool isSealed);
  /// The play field's transform; none without one.
  static rt::Ref<rt::Transform> root();

  /// Bursts the shots and the lesser enemies, which drop nothing.
  void Refresh();
  /// Removes shots, items, effects and enemies without a trace; bosses only with `isReleaseBoss`.
  void RefreshFull(bool isReleaseBoss);

 protected:
  void OnCreate() override;
};
