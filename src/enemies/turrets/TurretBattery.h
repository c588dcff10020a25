#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/Component.h"

class BossTurret;
class ScriptableObject_BossTurretAction;
class Scriptableobject_Shot;
namespace shooting {
struct Action;
}

/// The turrets of a boss, a part or an independent weapon, and the player of their timed action lists.
/// A second base of those components.
class TurretBattery {
 public:
  std::vector<rt::Ref<BossTurret>> turretList;
  std::shared_ptr<ScriptableObject_BossTurretAction> turretAction;
  std::shared_ptr<Scriptableobject_Shot> shotData;
  rt::Ref<rt::Object> bulletArea;  ///< The parent of the bullets; the play field when not set.
  rt::Ref<rt::Object> lookObj;     ///< What the turrets aim at.

  /// For the content check: every turret, pattern and bullet that the action lists name, with `bullets`.
  void VerifyActions(const Scriptableobject_Shot* bullets) const;
  /// Answers whether there is such a list, and logs an error if not.
  bool RequireActionList(int id) const;

 protected:
  explicit TurretBattery(const rt::Component& owner) : owner(owner) {}
  virtual ~TurretBattery() = default;

  /// Plays a list to its end. Taking an action, firing it and completing it happen in separate frames.
  rt::Routine PlayActionList(int id);
  void AimTurrets(bool isMove, bool isTransformer) const;
  void StopTurrets() const;
  void StopTurretsForGood() const;
  /// Logs an error and answers none for an id that names no turret.
  rt::Ref<BossTurret> RequireTurret(int id) const;

  // How a boss plays a list differently from a part or a weapon.
  virtual bool IsListCutShort() const { return false; }
  virtual bool PassesFormFilter(unsigned /*shotSeek*/) const { return true; }
  virtual bool RestsAnExtraFrame() const { return true; }

 private:
  void Fire(const shooting::Action& action) const;
  bool IsFiring(const shooting::Action& action) const;

  const rt::Component& owner;
};
