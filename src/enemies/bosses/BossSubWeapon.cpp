/*
 * Gives a boss part its own aiming, attacks, destruction and revival. The boss sends orders
 * through CallAnimator and CallShot, while OnFrame aims the turrets once the entry is over.
 * `_isExplosion` ties it together: it stops aiming and shots, admits only one destruction at a
 * time, and is what isAnyStanding reads to tell whether a group still stands. Both kinds of death
 * share PlayDeath and end with the object hidden, and Revive undoes that. BossSubWeaponChild
 * passes hits on to the character that owns it.
 */
#include "enemies/bosses/BossSubWeapon.h"

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/turrets/BossTurret.h"

void BossSubWeapon::Describe(rt::Type<BossSubWeapon>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, turretAnimator, modelAnimator, turretAction, turretList, isMixLife, disableDelay, upHeight,
            shiftWidth, withEffExplosionRotation, dropItems, transItemDropParent, explosionCall,
            explosionOnlyEffectID);
  RT_OPERATIONS(type, CallAnimator, CallAnimatorReverse, CallEffect, CallAttackLock, CallAttackUnLock,
                ExplosionOnly);
}
RT_REGISTER(BossSubWeapon);

void BossSubWeapon::OnCreate() {
  ObjectCharacter::OnCreate();
  _isEndEntry = false;
  _isExplosion = false;
  transEffExplosionParent.Create(*this);
}

void BossSubWeapon::OnRemove() {
  ObjectCharacter::OnRemove();
  transEffExplosionParent.Destroy();
}

void BossSubWeapon::OnFrame() {
  // The life test also stops the aiming when life has run out but the destruction has not begun.
  if (!_isExplosion && _isEndEntry && life > 0) AimTurrets(true, false);
}

void BossSubWeapon::SetParentBoss(rt::Ref<BossParameterBase> boss, int id) {
  parentBoss = boss;
  parentBossArrayId = id;
}

// The scene test comes first, so a hidden part ignores the order without its animator being
// checked.
bool BossSubWeapon::CanAnimate() const {
  return object().activeInScene() && Require(bool(turretAnimator), "turretAnimator");
}

void BossSubWeapon::CallAnimator(const std::string& animName) {
  if (!CanAnimate()) return;
  turretAnimator->AnimatorAnim(0, animName);
  if (modelAnimator) modelAnimator->AnimatorAnim(0, animName);
}

void BossSubWeapon::CallAnimatorReverse(const std::string& animName) {
  if (!CanAnimate()) return;
  turretAnimator->ReversePlay(0, animName);
  if (modelAnimator) modelAnimator->ReversePlay(0, animName);
}

void BossSubWeapon::CallShot(int _id, std::shared_ptr<Scriptableobject_Shot> _shotData,
                             rt::Ref<rt::Object> _bulletArea, rt::Ref<rt::Object> _lookObj) {
  // A refused order is dropped, not queued; unlocking the attack later does not bring it back.
  if (!object().activeInScene() || _isExplosion || _isLockAttack) return;
  // These are stored before the start because PlayActionList receives only the id. Each accepted
  // order replaces those of the one before.
  shotData = std::move(_shotData);
  bulletArea = _bulletArea;
  lookObj = _lookObj;
  if (Require(turretAction != nullptr, "turretAction") && HasIndex(turretAction->actionList, _id))
    Start(PlayActionList(_id));
}

void BossSubWeapon::CallEffect(int _explosionEffId) {
  // The anchor is brought to the part's present place before each effect, as the part may have
  // moved since the last one.
  transEffExplosionParent.MoveTo(transform());
  transEffExplosionParent.PlayEffect(_explosionEffId, shiftWidth, upHeight, withEffExplosionRotation);
}

void BossSubWeapon::Explosion() {
  if (!_isExplosion) Start(IEDeath());
}

void BossSubWeapon::ExplosionOnly() {
  if (!_isExplosion) Start(IEQuietDeath());
}

rt::Routine BossSubWeapon::IEDeath() {
  // Set before the first wait, so the part counts as down while its death motion still plays. A
  // boss can therefore fall before its last part is hidden.
  _isExplosion = true;
  BossDestruction::PayPresentPlayers(explosionAddScore);
  CallEffect(explosionEffId);
  Invincible(FOREVER, false);
  BossDestruction::ScatterItems(*this, dropItems, transItemDropParent);
  co_await PlayDeath();
  // The boss is tested only now because it may have gone during the waits. The id from
  // SetParentBoss tells it which part fell.
  if (parentBoss) parentBoss->OnExplotionSubWeapon(parentBossArrayId);
  object().active(false);
  explosionCall.Invoke(*this);
}

rt::Routine BossSubWeapon::IEQuietDeath() {
  // The quiet death sets the same flag, so isAnyStanding counts this part as destroyed too.
  _isExplosion = true;
  CallEffect(explosionOnlyEffectID);
  Invincible(FOREVER, false);
  co_await PlayDeath();
  object().active(false);
}

rt::Routine BossSubWeapon::PlayDeath() const {
  co_await rt::NextFrame();
  const DeadMotion motion(modelAnimator, false);
  co_await motion.WaitForEndAnyway();
  co_await rt::Seconds(disableDelay);
}

bool BossSubWeapon::isAnyStanding(const std::vector<rt::Ref<BossSubWeapon>>& parts) {
  // Unset entries are skipped, and an empty list gives false.
  return std::any_of(parts.begin(), parts.end(),
                     [](rt::Ref<BossSubWeapon> part) { return part && !part->isExplosion(); });
}

void BossSubWeapon::Resurrection() {
  ObjectCharacter::Resurrection();
  _isExplosion = false;
}

void BossSubWeapon::Revive() {
  // Activation would forget the loss, which a boss with mixed life is to get back.
  const float lastRead = _isExplosion ? oldLife : lifeMax;
  object().active(true);
  Resurrection();
  // Put back last, after the calls that may overwrite it. A destroyed part whose oldLife was 30
  // still has 30 here, while one that was not destroyed gets lifeMax.
  oldLife = lastRead;
}

void BossSubWeapon::Verify() {
  ObjectCharacter::Verify();
  BossChecks::RequireState(*this, modelAnimator, "dead");
}

// Both animators are asked for the state because CallAnimator plays the same name on each.
void BossSubWeapon::VerifyState(std::string_view state) const {
  Require(bool(turretAnimator), "turretAnimator");
  for (const auto animator : {turretAnimator, modelAnimator})
    BossChecks::RequireState(*this, animator, state);
}

void BossSubWeaponChild::Describe(rt::Type<BossSubWeaponChild>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, parent);
}
RT_REGISTER(BossSubWeaponChild);

void BossSubWeaponChild::HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter) {
  // HasParent also refuses a parent that is this object itself, which would otherwise pass the hit
  // to itself without end.
  if (HasParent()) parent->HitShot(shot, shooter);
}

void BossSubWeaponChild::HitShot(float power, ObjectShot::Parent shooter) {
  if (HasParent()) parent->HitShot(power, shooter);
}
