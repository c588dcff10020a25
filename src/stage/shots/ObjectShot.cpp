/*
 * Carries a shot from its pooled copy to its end. Create places the copy, and Init must follow to
 * load its record, side and life. Each frame works out a heading and speed from the shot's age and
 * moves it, while contacts pass damage to characters or to breakable shots. Every end goes through
 * Delete, with or without a hit effect.
 */
#include "stage/shots/ObjectShot.h"

#include "core/framework/EffectManager.h"
#include "core/framework/ObjectPoolManager.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Layers.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/objects/ObjectItem.h"
#include "stage/objects/Recycle.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr int DEFAULT_BREAK_EFFECT = 20;

int LayerNamed(std::string_view name) {
  const std::optional<int> layer = rt::Layers::Find(name);
  if (!layer) rt::LogError("The settings have no layer {}", name);
  // A missing layer is logged and becomes layer 0, which also counts as found, so shotParent does
  // not look again.
  return layer.value_or(0);
}

}  // namespace

void ObjectShot::Describe(rt::Type<ObjectShot>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, isExplosionNotDelete, isRefreshNotDelete, shotSE);
}
RT_REGISTER(ObjectShot);

void ObjectShot::Verify() { SoundChecks::RequireEffect(*this, shotSE); }

rt::Ref<ObjectShot> ObjectShot::Create(const shooting::SHOT& record, rt::Ref<rt::Transform> parent,
                                       rt::Vec3 position, rt::Quat rotation) {
  if (!record.commons.prefab) {
    rt::LogError("A shot's commons.prefab is not set");
    return nullptr;
  }
  const rt::Ref<rt::Object> copy = ObjectPoolManager::GetObject(record.commons.prefab);
  if (!copy) return nullptr;
  copy->transform().SetParent(parent, rt::Keep::Local);
  copy->transform().position(position);
  copy->transform().rotation(rotation);
  ObjectShot* shot = copy->As<ObjectShot>();
  // A template without a shot component gets a plain one, so a copy that was made always yields a
  // shot.
  return shot ? shot : &copy->Add<ObjectShot>();
}

void ObjectShot::shotParent(Parent owner) {
  if (shotLayerP < 0) {
    shotLayerP = LayerNamed("ShotInPlayer");
    shotLayerE = LayerNamed("ShotInEnemy");
  }
  _shotParent = owner;
  object().layer(owner == Parent::Enemy ? shotLayerE : shotLayerP);
}

void ObjectShot::Init(const shooting::SHOT& record, bool isReverse, Parent owner, float swingScale) {
  // A shot made during a seal goes at once, without effect or sound.
  if (PlayField::IsSealed()) return Delete(false);

  data = record;
  shotParent(owner);
  const float side = isReverse ? -1 : 1;
  // The scaling changes the shot's own data and leaves the record as it was. The sideways speed
  // takes no sign here, because moveAngle holds its side.
  data.swing.shotMoveX *= swingScale;
  data.swing.shotAngleSwing *= swingScale * side;
  data.swing.shotAngle *= swingScale * side;
  moveAngle = 90 * side;
  // Uses the scaled angle: 30 degrees with a scale of 0.5 on the reversed side turns the shot by
  // -15.
  AddAngle(data.swing.shotAngle);
  timer = 0;
  life = data.breakable.life;
  if (!render) render = object().GetInChildren<rt::Renderer>();

  if (!ProjectOntoPlane()) return Delete(false);
  if (!shotSE.empty()) SoundManager::CallSE(shotSE);
}

rt::Vec3 ObjectShot::FlightAxis() const {
  const rt::Vec3 ahead = forward();
  // This also covers a swingTime of 0, which would otherwise be a divisor below.
  if (timer >= data.swing.swingTime) return ahead;
  // The swing is mirrored front to back: 180 degrees is straight ahead, and it ends pointing backwards.
  const float swing = data.swing.shotAngleSwing * (1 - timer / data.swing.swingTime) * rt::TO_RADIANS;
  return LeftOf(ahead) * std::sin(swing) - ahead * std::cos(swing);
}

void ObjectShot::OnFrame() {
  const rt::Vec3 axis = FlightAxis();
  const auto& [speedMin, speedMax, speedTime] = data.speed;
  // From 10 to 20 over 2 seconds, the speed is 15 after one second. A speedTime of 0 gives the top
  // speed at once and avoids the division.
  const float speed = timer < speedTime ? rt::Mix(speedMin, speedMax, timer / speedTime) : speedMax;
  rt::Vec3 velocity = axis * speed;
  // The sideways drift lasts for moveTime and comes on top of the forward speed; the sign of
  // moveAngle picks its side.
  if (timer < data.swing.moveTime) velocity += LeftOf(moveAngle > 0 ? axis : -axis) * data.swing.shotMoveX;

  const rt::Vec3 place = pos() + velocity * rt::Time::delta();
  pos(place);
  timer += rt::Time::delta();
  if (!CameraRect::Contains(place, CameraRect::ScaleBorder::Shot)) Delete(false);
}

void ObjectShot::OnContact(rt::Collider& other) {
  ObjectCharacter* character = ObjectCharacter::OfCollider(other);
  ObjectShot* shot = other.object().As<ObjectShot>();
  // Enemy shots hurt crafts and the players' shots hurt the rest. An invincible or friendly
  // character falls through to the later tests.
  if (character && !character->isInvincible() && character->isCraft() == (_shotParent == Parent::Enemy)) {
    character->HitShot(data, _shotParent);
  } else if (shot && shot->_shotParent != _shotParent && shot->isBreakable()) {
    shot->Damage(data.commons.power, _shotParent);
  } else if (other.object().tag() != "Wall") {
    // Whatever is neither a valid target nor a wall is flown through.
    return;
  }
  // The hit may have cleared the field, and this shot with it.
  if (isLive()) Delete(true);
}

void ObjectShot::Damage(float power, Parent shooter) {
  if (!isBreakable()) return;
  life -= power;
  // A life of exactly 0 breaks the shot: with a life of 3 and a power of 1, the third hit does it.
  if (life > 0) return;

  const shooting::SHOT_BREAKABLE& breakable = data.breakable;
  // The items and the effect take their place from this transform, so they come before the object
  // is recycled.
  ObjectItem::Scatter(breakable.dropItems, transform());
  if (breakable.score > 0 && shooter != Parent::Enemy)
    PlayerInfo::AddScore(shooter == Parent::Player2, breakable.score);
  EffectManager::Call(breakable.effExplosionId > 0 ? breakable.effExplosionId : DEFAULT_BREAK_EFFECT,
                      transform(), false, Parent::Enemy);
  Delete(true);
}

void ObjectShot::Delete(bool isCallEffect) {
  if (isCallEffect) {
    // Read before recycling, while the object still stands where it hit.
    EffectManager::Call(data.commons.effHitId, transform().position(), transform().localAngles(), rt::ONE,
                        data.commons.isHitEffBul);
  }
  Recycle(object());
}
