#pragma once

#include <string>

#include "runtime/scene/Component.h"

class ObjectCharacter;

/// Turns the first character at or below this object, or in world mode the object itself, to the player.
class BossLockPlayer : public rt::Component {
 public:
  static void Describe(rt::Type<BossLockPlayer>& type);

  rt::Vec3 upward = rt::UP;
  rt::Vec3 axis = rt::FORWARD;  ///< The angles that the aim is applied to.
  bool isFixedLock = true;      ///< It turns at once.
  float rotateSpeed = 15;       ///< Degrees a second.
  float conditionAngle = 0;     ///< Added to the aim.
  bool isGameSpace = true;

 protected:
  void OnAfterFrame() override;

 private:
  void TurnOnField();
  void TurnInWorld(const rt::Transform& player);

  float timer = 0;
  rt::Ref<ObjectCharacter> _obj;
};

/// Turns `target` along the line from the player while events say so, and back to rest afterwards.
class BossRotateLookAt : public rt::Component {
 public:
  static void Describe(rt::Type<BossRotateLookAt>& type);

  rt::Ref<rt::Object> target;
  rt::Vec3 change;  ///< An axis follows the aim when its component is not 0.
  rt::Vec3 up = rt::UP;
  rt::Vec3 gap;  ///< Degrees added to the aim.
  float speed = 1;
  float distance = 1;  ///< Degrees within which it snaps to the aim.

  /// `rotate` may give `gap` as "x,y,z", with empty places for what stays.
  void BossRotateLookAtLookStart(const std::string& rotate);
  /// A toggle.
  void BossRotateLookAtLookPause(const std::string& rotate);
  void BossRotateLookAtLookEnd();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ReadGaps(std::string_view text);
  void Look();
  void BlendTowards(rt::Quat goal) const;

  rt::Ref<rt::Object> player;
  bool isPlay = false;
  bool isSet = false;
  rt::Vec3 resetQuaternion_eulerAngles;
};
