/*
 * Chooses which fire patterns of a turret run and which of them aim. CallShot starts the patterns
 * with the given id and makes that id the aiming one until an end action restores the resting id;
 * UpdateTurret lets the patterns of the current id aim. The patterns own no muzzles or parts but
 * view the turret's lists, which Lend renews before each use.
 */
#include "enemies/turrets/BossTurret.h"

#include "enemies/turrets/BossShots.h"
#include "runtime/scene/Object.h"

namespace {

constexpr int AIMS_IN_FIRST_FORM = 1;
constexpr int AIMS_IN_SECOND_FORM = 2;

}  // namespace

void BossTurret::Describe(rt::Type<BossTurret>& type) {
  RT_FIELDS(type, isPlayFieldArea, TurretType, bulletShot, bulletRotate, data, defDataID);
  RT_OPERATIONS(type, TurretStop, ExplostionTurretStop);
}
RT_REGISTER(BossTurret);

void BossTurret::OnCreate() {
  _isExplostion = false;
  // Kept as the resting id, since CallShot overwrites defDataID.
  _defDataID = defDataID;
  // A copy of a firing turret must not hold the routines of its source.
  for (Data& pattern : data) pattern.corutine = {};
}

// An id that no pattern has changes nothing, and callAnimation is then not stored either. With a
// resting id of 0, firing pattern 3 moves the aim to 3, and its end brings back 0, which
// UpdateTurret reads as 1.
void BossTurret::CallShot(int id, std::shared_ptr<const Scriptableobject_Shot> shotData, int shotID,
                          rt::Ref<rt::Object> bulletArea, rt::Ref<rt::Object> target, float startWait,
                          const Callback& callAnimation) {
  if (_isExplostion) return;
  const Data::Order order{std::move(shotData), shotID, nullptr, bulletArea, target, startWait};
  for (Data& pattern : data) {
    if (pattern.id != id) continue;
    defDataID = id;
    Lend(pattern);
    pattern.actionAnim = callAnimation;
    pattern.Shot(*this, order, [this] { defDataID = _defDataID; });
  }
}

void BossTurret::UpdateTurret(rt::Ref<rt::Object> target, bool isMove, bool isTransformer) {
  // isTransformer stands for the second form: a turret of type 1 stops aiming once it is true, one
  // of type 2 aims only then, and type 0 passes in both.
  if (_isExplostion || TurretType == (isTransformer ? AIMS_IN_FIRST_FORM : AIMS_IN_SECOND_FORM)) return;
  const int aimId = defDataID == 0 ? 1 : defDataID;
  for (Data& pattern : data) {
    if (pattern.id != aimId) continue;
    Lend(pattern);
    pattern.Update(target, isMove);
  }
}

// The lists are lent as spans, which dangle if a vector reallocates. Call this before a pattern
// uses them.
void BossTurret::Lend(Data& pattern) {
  pattern.bullet = bulletShot;
  pattern.bulletRotate = bulletRotate;
  pattern.isPlayFieldArea = isPlayFieldArea;
}

void BossTurret::TurretStop() {
  // A stopped pattern runs no end action: the aim stays with it until the next fire.
  for (Data& pattern : data) pattern.StopAll();
}

void BossTurret::ExplostionTurretStop() {
  // Blocks both CallShot and UpdateTurret from here on, whereas TurretStop alone leaves the turret
  // ready to fire again.
  _isExplostion = true;
  TurretStop();
}

bool BossTurret::isTurretAction() const {
  return std::any_of(data.begin(), data.end(), [](const Data& pattern) { return pattern.isPlaying(); });
}

void BossTurret::Verify() {
  Require(!bulletShot.empty() && std::count(bulletShot.begin(), bulletShot.end(), nullptr) == 0,
          "bulletShot");
  for (Data& pattern : data) {
    // The check runs without a firing, so the lists and the owner have to be filled in here first.
    Lend(pattern);
    pattern.callObject = this;
    if (const char* fault = pattern.FindSweepFault(bulletShot)) pattern.Report(fault);
  }
}

// Errors go to the owner, whose content names the pattern and the bullet. Both checks run, so one
// pass can report both.
void BossTurret::VerifyShot(const rt::Component& owner, int id, const Scriptableobject_Shot* shotData,
                            int shotID) const {
  if (std::none_of(data.begin(), data.end(), [id](const Data& pattern) { return pattern.id == id; }))
    owner.ReportError(fmt::format("the turret {} has no pattern {}", object().name(), id));
  BossShots::RequireRecord(owner, shotData, shotID);
}
