/*
 * Turns lasting contact with a rotor into periodic damage, and shows a grinding effect meanwhile.
 * OnFrame sets enableHit for the frames on which the clock ticks, and the contacts that follow
 * read it to decide on damage, sound and sparks. The effect object is switched on by contact and
 * off by a countdown in OnFrame, so short gaps between contacts do not make it flicker.
 */
#include "stage/shots/ObjectShot_Roter.h"

#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/physics/Collider.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr int EFFECT_FRAMES = 3;
constexpr float SPARK_DISTANCE = 4;
constexpr float SPARK_SCALE = 6;
constexpr rt::Vec3 SPARK_ANGLES{180, 0, 0};

}  // namespace

void ObjectShot_Roter::Describe(rt::Type<ObjectShot_Roter>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, isPlayer, power, hitTimer, effHitId, effectRoter, parentChara, shotP);
}
RT_REGISTER(ObjectShot_Roter);

void ObjectShot_Roter::OnActivate() {
  ObjectBase::OnActivate();
  enableHit = false;
  clock.Prime(hitTimer);
  // A parentChara that is already set is kept; otherwise the nearest character above is looked up.
  if (parentChara) return;
  if (const auto character = object().GetInParents<ObjectCharacter>()) parentChara = character->transform();
}

void ObjectShot_Roter::OnFrame() {
  enableHit = clock.Tick(hitTimer);
  // After the last contact hitFrame goes from 3 to 2, 1 and 0, and the frame after that hides the
  // effect.
  if (hitFrame > 0) {
    --hitFrame;
  } else if (effectRoter) {
    effectRoter->object().active(false);
  }
}

void ObjectShot_Roter::OnContactStay(rt::Collider& other) {
  if (!PlayField::Instance || PlayField::IsSealed()) return;
  ObjectCharacter* character = ObjectCharacter::OfCollider(other);
  if (!character || character->isInvincible()) return;
  // The rotor's own character is left out here, or the rotor would grind against its carrier all
  // the time. Others show the effect even between ticks, while damage needs both a tick and a
  // victim of the right side.
  if (&other.transform() != parentChara.get()) ShowGrinding(other.transform());
  if (enableHit && SideRule::Victim(other, isPlayer)) character->HitShot(power, shotP);
}

void ObjectShot_Roter::ShowGrinding(const rt::Transform& touched) {
  if (effectRoter) effectRoter->object().active(true);
  hitFrame = EFFECT_FRAMES;
  // The effect object stays on between ticks, but the sound and the sparks come once per tick for
  // each contact.
  if (!enableHit) return;
  SoundManager::CallSE("ROTOR_ATK");
  const rt::Vec3 hub = transform().position();
  EffectManager::Call(effHitId, hub + GetTargetVector(hub, touched.position()) * SPARK_DISTANCE, SPARK_ANGLES,
                      rt::ONE * SPARK_SCALE);
}
