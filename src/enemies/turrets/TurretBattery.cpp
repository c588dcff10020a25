/*
 * Plays timed lists of turret actions and passes aiming and stopping on to the turrets.
 * PlayActionList queues the actions of one list, takes the due ones singly, lets Fire start their
 * patterns and polls IsFiring until the turrets are idle, so one action ends before the next is
 * taken. The virtual hooks let a subclass cut a list short, filter shots or drop the extra rest
 * frame. VerifyActions walks the same data without firing.
 */
#include "enemies/turrets/TurretBattery.h"

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "enemies/Indexes.h"
#include "enemies/turrets/BossTurret.h"

namespace {

/// Takes the first action in list order whose time has come out of `waiting`.
const shooting::Action* TakeDue(std::vector<const shooting::Action*>& waiting, double elapsed) {
  // List order wins over time: if actions with times 5 and 2 are both due at 6, the one listed
  // first goes first.
  const auto due = std::find_if(waiting.begin(), waiting.end(),
                                [&](const shooting::Action* action) { return action->Time <= elapsed; });
  if (due == waiting.end()) return nullptr;
  const shooting::Action* action = *due;
  waiting.erase(due);
  return action;
}

}  // namespace

bool TurretBattery::RequireActionList(int id) const {
  return owner.Require(turretAction != nullptr, "turretAction") &&
         RequireIndex(owner, "turretAction.actionList", turretAction->actionList, id);
}

rt::Ref<BossTurret> TurretBattery::RequireTurret(int id) const {
  return RequireEntry(owner, "turretList", turretList, id);
}

rt::Routine TurretBattery::PlayActionList(int id) {
  if (!RequireActionList(id)) co_return;
  // This copy shares ownership of the table. `waiting` holds plain pointers into it across many
  // frames, and they must stay valid even if turretAction is replaced meanwhile.
  const auto table = turretAction;
  std::vector<const shooting::Action*> waiting;
  for (const shooting::Action& action : table->actionList[id].actions) waiting.push_back(&action);
  const double start = rt::Time::now();
  double elapsed = 0;
  co_await rt::NextFrame();

  while (!waiting.empty() && !IsListCutShort()) {
    if (const shooting::Action* action = TakeDue(waiting, elapsed)) {
      co_await rt::NextFrame();
      if (IsListCutShort()) co_return;
      Fire(*action);
      // The frame comes before the first IsFiring test, so even an action whose shots are all
      // filtered out takes one.
      do {
        co_await rt::NextFrame();
        if (IsListCutShort()) co_return;
      } while (IsFiring(*action));
      if (RestsAnExtraFrame()) co_await rt::NextFrame();
      co_await rt::Seconds(std::max(action->waitTime, 0.0F));
    }
    // The clock runs on while an action plays. If one taken at 1 lasts until 6, an action with
    // time 3 is already late and is taken next, not skipped.
    elapsed = rt::Time::now() - start;
    co_await rt::NextFrame();
  }
}

void TurretBattery::Fire(const shooting::Action& action) const {
  for (const shooting::TurretAction& shot : action.turretActions) {
    if (!PassesFormFilter(shot.shotSeek)) continue;
    // A bad turret id costs only its own shot; the loop goes on with the others.
    if (const auto turret = RequireTurret(shot.turretID))
      turret->CallShot(shot.turretActionID, shotData, shot.B_ID(), bulletArea, lookObj, shot.startWait);
  }
}

bool TurretBattery::IsFiring(const shooting::Action& action) const {
  return std::any_of(action.turretActions.begin(), action.turretActions.end(), [&](const auto& shot) {
    // A missing turret counts as idle, so a wrong id cannot hold up the list.
    return HasIndex(turretList, shot.turretID) && turretList[shot.turretID] &&
           turretList[shot.turretID]->isTurretAction();
  });
}

void TurretBattery::AimTurrets(bool isMove, bool isTransformer) const {
  ForEachSet(turretList, [&](BossTurret& turret) { turret.UpdateTurret(lookObj, isMove, isTransformer); });
}

void TurretBattery::StopTurrets() const { ForEachSet(turretList, &BossTurret::TurretStop); }

void TurretBattery::StopTurretsForGood() const { ForEachSet(turretList, &BossTurret::ExplostionTurretStop); }

void TurretBattery::VerifyActions(const Scriptableobject_Shot* bullets) const {
  if (!turretAction) return;
  for (const shooting::ActionList& list : turretAction->actionList) {
    for (const shooting::Action& action : list.actions) {
      for (const shooting::TurretAction& shot : action.turretActions) {
        const auto turret = RequireTurret(shot.turretID);
        for (int level = 0; turret && level < DIFFICULTY_COUNT; ++level) {
          // Only neighbouring levels are compared: bullet ids 7, 7, 9 lead to two checks, one for
          // 7 and one for 9.
          if (level == 0 || shot.BulletIdAt(level) != shot.BulletIdAt(level - 1))
            turret->VerifyShot(owner, shot.turretActionID, bullets, shot.BulletIdAt(level));
        }
      }
    }
  }
}
