#pragma once

#include <string>
#include <vector>

#include "runtime/assets/TypeInfo.h"

namespace shooting {

/// One turret's share in an action of a boss.
struct TurretAction {
  static void Describe(rt::Type<TurretAction>& type);

  int turretID = 0;        ///< Index in the boss's turrets.
  int turretActionID = 0;  ///< The turret's fire pattern.
  int bulletID = 0;
  /// Bullet ids by difficulty, such as "10,,11,,12". An entry also serves the empty and missing ones after
  /// it.
  std::string bulletIDs;
  float startWait = 0;
  unsigned shotSeek = 0;  ///< 0 fires in any form, 1 only before the boss changes form, 2 only after.

  /// The bullet id at the current difficulty.
  int B_ID() const;
  /// `bulletID` where `bulletIDs` gives no number.
  int BulletIdAt(int difficulty) const;
};

struct Action {
  static void Describe(rt::Type<Action>& type);

  float Time = 0;      ///< Seconds from the start of the list before which it does not start.
  float waitTime = 0;  ///< Seconds to rest once its turrets have finished.
  int ModelAnimationID = 0;
  std::vector<TurretAction> turretActions;
};

/// A boss's attack script.
struct ActionList {
  static void Describe(rt::Type<ActionList>& type);

  std::vector<Action> actions;
};

}  // namespace shooting
