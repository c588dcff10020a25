/*
 * Carries a missile through a fixed sequence: wait, shed the side parts, wait again, fire one
 * spread, and then just fly. Advance moves the sequence on, while isPurge lets DriftParts move and
 * fade the shed parts alongside the later steps. Activation resets both, together with the parts'
 * places and alpha, because the previous flight left them changed.
 */
#include "stage/shots/ObjectShot_OptionMissile.h"

#include "runtime/render/Renderer.h"

void ObjectShot_OptionMissile::BulletShot::Describe(rt::Type<BulletShot>& type) { RT_FIELDS(type, shotArea); }

void ObjectShot_OptionMissile::Describe(rt::Type<ObjectShot_OptionMissile>& type) {
  type.Extends<ShotCarrier>();
  RT_FIELDS(type, shotArea, selectShotID, wait, purgeWait, leftObj, leftPurgePos, rightObj, rightPurgePos,
            purgeFadeCurve, alphaSpeed);
}
RT_REGISTER(ObjectShot_OptionMissile);

void ObjectShot_OptionMissile::OnCreate() {
  if (leftObj) defLeftObj = leftObj->transform().localPosition();
  if (rightObj) defRightObj = rightObj->transform().localPosition();
}

void ObjectShot_OptionMissile::OnActivate() {
  ShotCarrier::OnActivate();
  // The drift below changes the local positions for good, so the places saved in OnCreate are
  // restored here.
  if (leftObj) leftObj->transform().localPosition(defLeftObj);
  if (rightObj) rightObj->transform().localPosition(defRightObj);
  SetPartsAlpha(1);
  _seek = Seek::wait;
  playTime = rt::Time::now();
  alphaCurve = 0;
  isPurge = false;
}

void ObjectShot_OptionMissile::OnFrame() {
  if (!Fly()) return;
  Advance();
  if (isPurge) DriftParts();
}

// Takes at most one step a frame. With both waits at 1, the parts are shed shortly after 1 second
// and the spread is fired shortly after 2.
void ObjectShot_OptionMissile::Advance() {
  const double waited = rt::Time::now() - playTime;
  switch (_seek) {
    case Seek::wait:
      if (waited > wait) _seek = Seek::purge;
      break;
    case Seek::purge:
      isPurge = true;
      // Restarting the clock makes purgeWait count from the shedding and not from the activation.
      playTime = rt::Time::now();
      _seek = Seek::purgeWait;
      break;
    case Seek::purgeWait:
      if (waited > purgeWait) _seek = Seek::shot;
      break;
    case Seek::shot:
      FireSpread();
      _seek = Seek::end;
      break;
    case Seek::end: break;
  }
}

// Both checks must come before the index is worked out: an empty list would make size() - 1 wrap
// round, and a negative number would turn into a huge unsigned one.
void ObjectShot_OptionMissile::FireSpread() const {
  if (!Require(!shotArea.empty(), "shotArea") || !Require(selectShotID >= 0, "selectShotID", "negative"))
    return;
  // With three spreads, a selectShotID of 5 picks index 2.
  const BulletShot& spread = shotArea[std::min<std::size_t>(selectShotID, shotArea.size() - 1)];
  for (const rt::Ref<rt::Object> muzzle : spread.shotArea) {
    if (muzzle) Fire(muzzle->transform().position(), muzzle->transform().rotation());
  }
}

void ObjectShot_OptionMissile::DriftParts() {
  const float alpha = purgeFadeCurve.Evaluate(alphaCurve);
  // Returning here also leaves alphaCurve as it is, so the parts stay at rest until the next
  // activation.
  if (alpha <= 0) return;
  SetPartsAlpha(alpha);
  if (leftObj) leftObj->transform().localPosition(leftObj->transform().localPosition() + leftPurgePos);
  if (rightObj) rightObj->transform().localPosition(rightObj->transform().localPosition() + rightPurgePos);
  // An alphaSpeed of 0.5 takes alphaCurve from 0 to 1 in two seconds; the clamp limits a single
  // step to 1.
  alphaCurve += rt::Clamp01(rt::Time::delta() * alphaSpeed);
}

void ObjectShot_OptionMissile::SetPartsAlpha(float alpha) const {
  for (const rt::Ref<rt::Object> part : {leftObj, rightObj}) {
    if (part)
      part->ForEachInChildren<rt::Renderer>([alpha](rt::Renderer& renderer) { renderer.color.a = alpha; });
  }
}
