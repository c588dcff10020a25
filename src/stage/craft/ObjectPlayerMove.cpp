// How an ObjectPlayer reads its controls and moves.

#include "core/framework/Common.h"
#include "core/input/InputApp.h"
#include "core/save/OptionSetting.h"
#include "core/screens/Overlays.h"
#include "core/sound/SoundManager.h"
#include "runtime/input/Input.h"
#include "runtime/input/VirtualInput.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/Physics.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/craft/PlayerTurnMarker.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/shots/ObjectShot_Roter.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr float TURN_SPEED = 500;  ///< Degrees a second, before the player's factor.
/// The degrees of tilt that would cross the play area in one frame.
constexpr float MAX_SENSITIVITY = 100;  ///< Only a damaged record holds more.
constexpr float GYRO_FULL_TILT = 1350;

constexpr float WALL_GAP = 0.5F;
/// From this many degrees against a wall on, the craft stops instead of sliding.
constexpr float WALL_HEAD_ON = 67.5F;
/// In a corner, one wall slides the craft into the other and back.
constexpr int MAX_WALL_SLIDES = 8;

/// Whether the move stick sets a speed under this control type.
bool GivesSpeed(InputType type) { return type == InputType::TypeB || type == InputType::TypeZ; }

/// The device's tilt as a stick, in degrees.
rt::Vec2 GyroTilt() {
  rt::Input::EnableGyro();
  const rt::Vec3 attitude = rt::ToEuler(rt::Input::gyroAttitude());
  const float x = rt::AngleBetween(0, attitude.x);
  const float y = rt::AngleBetween(0, attitude.y);
  const float cosine = std::cos(attitude.z * rt::TO_RADIANS);
  const float sine = std::sin(attitude.z * rt::TO_RADIANS);
  return {y * cosine - x * sine, -x * cosine - y * sine};
}

}  // namespace

float ObjectPlayer::speed() { return Common::PLAYER_SPEED(); }
void ObjectPlayer::InitializeBasisGyro() { BasisGyro = rt::Input::gyroAttitude(); }

// Buttons

bool ObjectPlayer::isListening() const {
  return PlayField::Instance && !PlayField::IsSealed() && rt::Time::scale() != 0 && isItemGet &&
         Overlays::HasPad(object());
}

bool ObjectPlayer::isShotKey() const { return isListening() && InputApp::isShot(player); }
bool ObjectPlayer::isTurnMarker() const { return isListening() && InputApp::isTurnMarker(player); }
bool ObjectPlayer::isOption() const { return isListening() && InputApp::isOption(player); }
float ObjectPlayer::GetPCMoveH() const { return isItemGet ? InputApp::GetPCMoveH(player) : 0; }
float ObjectPlayer::GetPCMoveV() const { return isItemGet ? InputApp::GetPCMoveV(player) : 0; }

void ObjectPlayer::OnUpdateInput() {
  inShotTime += rt::Time::delta();
  notShotTime = 0;
  if (turnMarker) UpdateTurnMarker();
}

void ObjectPlayer::UpdateTurnMarker() {
  // An id of -1 makes the next quick press step onto the first distance.
  if (_isPlay && isTurnMarker()) {
    const bool isQuickPress = inTurnTime == 0 && notTurnTime < barrageTime;
    if (isQuickPress && turnLengthId < turnMarker->lengthCount() - 1) ++turnLengthId;
    notTurnTime = 0;
    inTurnTime += rt::Time::delta();
  } else {
    if (inTurnTime >= barrageTime) turnLengthId = -1;
    inTurnTime = 0;
    notTurnTime += rt::Time::delta();
    if (notTurnTime >= barrageTime) turnLengthId = 0;
    if (GetPCMoveH() != 0 || GetPCMoveV() != 0) turnLengthId = -1;
  }

  const bool isShown = inTurnTime > 0;
  turnMarker->SetEnable(isShown, turnLengthId);
  if (_isPlay && std::exchange(isTurnMarkerSound, isShown) != isShown)
    SoundManager::CallSE(isShown ? "TURN_MAKER_VIEW" : "TURN_MAKER_CLOSE");
}

// Steering

void ObjectPlayer::OnUpdateMove() {
  if (rt::Time::scale() == 0) return;
  onAxis = rt::ZERO;
  if (knockbackTimer > 0) {
    pos(pos() + knockbackAxis * knockbackSpeed * rt::Progress(0, knockbackTime, knockbackTimer));
    knockbackTimer -= rt::Time::delta();
  } else if (_isPlay) {
    Steer(PlayerInfo::inputType());
  }
}

void ObjectPlayer::Steer(InputType type) {
  UpdateAxis(type);
  pos(pos() + rt::Vec3(MoveStep(type), 0));
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  switch (type) {
    case InputType::TypeA: return Turn(options && options->TurnReverse);
    case InputType::TypeB: return Turn(true);
    case InputType::TypeZ: return Turn(false);
    case InputType::TypeC:
    case InputType::TypeD: return Face();
  }
}

void ObjectPlayer::UpdateAxis(InputType type) {
  const auto read = [&](std::string_view axis) {
    // A speed takes a pad's stick at its full deflection, and a distance takes it at its binding's scale.
    return GivesSpeed(type) ? rt::VirtualInput::Axis(axis, player, 1) : rt::VirtualInput::Axis(axis, player);
  };
  onAxis = {read("Horizontal"), read("Vertical"), 0};
}

rt::Vec2 ObjectPlayer::MoveStep(InputType type) const {
  if (GivesSpeed(type)) return onAxis * speed() * rt::Time::delta();
  // The other types give the distance of this frame, as a share of the play area's width.
  if (!CameraRect::Instance) return {};
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  const float sensitivity = options ? options->Sensitivity : OptionSetting::DefaultSensitivity;
  const float reach =
      CameraRect::Instance->GetDrawRange(pos()).x * rt::Clamp(sensitivity, -MAX_SENSITIVITY, MAX_SENSITIVITY);
  return (type == InputType::TypeD ? GyroTilt() / GYRO_FULL_TILT : rt::Vec2(onAxis)) * reach;
}

void ObjectPlayer::Turn(bool isReversed) {
  const float turn = rt::VirtualInput::Axis("TurnAxis", player) * (isReversed ? -1.0F : 1.0F);
  AddAngle(turn * TURN_SPEED * PlayerInfo::rotateFactor() * rt::Time::delta());
}

void ObjectPlayer::Face() {
  onDirection = {rt::VirtualInput::Axis("DirectionHorizontal", player),
                 rt::VirtualInput::Axis("DirectionVertical", player), 0};
  if (onDirection != rt::ZERO) SetAngle(onDirection);
}

// What is in the way

void ObjectPlayer::OnCollision(const rt::Collision& collision) {
  const ObjectCharacter* other = OfCollider(collision.other);
  if (isInvincible() || !other || other->isInvincible()) return;
  if (roter && other->lifeMax <= roter->power) return;  // The rotor clears it away.
  const rt::Vec2 away = gamePosition() - WorldToGamePosition(collision.point);
  knockbackAxis = {rt::Normalized(away), 0};
  knockbackTimer = knockbackTime;
  if (effectKnockback) effectKnockback->Play();
}

void ObjectPlayer::BorderCheck(float scale) {
  int slides = 0;
  while (const std::optional<rt::Vec3> stop = StopAtWall()) {
    // Where it was before is known to be free.
    transform().position(++slides < MAX_WALL_SLIDES ? *stop : prePos);
    if (slides == MAX_WALL_SLIDES) break;
  }
  ObjectBase::BorderCheck(scale);
  prePos = transform().position();
}

std::optional<rt::Vec3> ObjectPlayer::StopAtWall() {
  const rt::Vec3 step = transform().position() - prePos;
  const rt::Vec3 direction = rt::Normalized(step);
  if (direction == rt::ZERO) return std::nullopt;
  rt::Physics::CastRayAll({prePos, direction}, glm::length(step), wallHits);
  const auto wall = std::find_if(wallHits.begin(), wallHits.end(), [](const rt::RayHit& hit) {
    return hit.collider->object().tag().find("Wall") != std::string::npos;
  });
  if (wall == wallHits.end()) return std::nullopt;

  const rt::Vec3 along = rt::Normalized(direction - wall->normal * glm::dot(direction, wall->normal));
  const float approach = rt::AngleBetween(direction, along);
  const float slide = approach < WALL_HEAD_ON ? (90 - approach) / 90 : 0;
  return wall->point - direction * WALL_GAP + along * slide;
}
