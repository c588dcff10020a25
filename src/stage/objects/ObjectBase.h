#pragma once

#include <cstdint>

#include "runtime/scene/Object.h"

/// The base of everything that moves on the play field.
///
/// A game position is a position in the play field's space. An angle is the turn about z in degrees: 0 points
/// up, and angles grow counter-clockwise.
class ObjectBase : public rt::Component {
 public:
  /// A unit direction and its angle.
  struct Heading {
    rt::Vec3 vector;
    float angle = 0;
  };

  static void Describe(rt::Type<ObjectBase>& type);

  bool isGlobal = false;  ///< `pos` and `angle` are world values instead of local ones.

  /// Differs with every activation, so it tells the lives of a pooled object apart.
  std::int64_t obj_number() const { return _obj_number; }
  rt::Transform& trans() const { return transform(); }

  rt::Vec3 angle() const;
  void angle(rt::Vec3 degrees);
  /// Adds to the angle about z.
  void AddAngle(float degrees);
  virtual void SetAngle(rt::Vec3 direction);
  virtual rt::Vec3 forward() const;

  virtual rt::Vec3 pos() const;
  virtual void pos(rt::Vec3 value);
  virtual float posX() const { return pos().x; }
  virtual void posX(float value);
  virtual float posY() const { return pos().y; }
  virtual void posY(float value);
  virtual void SetPos(rt::Vec3 value) { pos(value); }
  virtual void MoveForward(float length) { pos(pos() + forward() * length); }
  /// Whatever the object's parent is.
  rt::Vec3 gamePosition() const;

  /// Brings the object back into the play area, scaled by one of CameraRect::ScaleBorder.
  virtual void BorderCheck(float scale);

  /// In 0..360. A zero direction counts as pointing right.
  static float GetAngle(rt::Vec3 direction);
  static rt::Vec3 GetVector(float angle);
  /// Always of unit length.
  static rt::Vec3 RotateVector(rt::Vec3 direction, float addAngle);
  /// A quarter turn counter-clockwise.
  static rt::Vec3 LeftOf(rt::Vec3 direction) { return {-direction.y, direction.x, 0}; }

  static rt::Vec3 WorldToGamePosition(rt::Vec3 world);
  /// That of the ObjectBase on the object, or else its world position in the play field's space.
  static rt::Vec3 GamePositionOf(const rt::Transform& target);

  static Heading GetTargetVectorAngle(rt::Vec3 from, rt::Vec3 to);
  static Heading GetTargetVectorAngle(const ObjectBase& from, const ObjectBase& to);
  static rt::Vec3 GetTargetVector(rt::Vec3 from, rt::Vec3 to) { return rt::Normalized(to - from); }
  static rt::Vec3 GetTargetVector(const ObjectBase& from, const ObjectBase& to);
  static float GetTargetAngle(rt::Vec3 from, rt::Vec3 to);
  static float GetTargetAngle(const ObjectBase& from, const ObjectBase& to);

 protected:
  void OnActivate() override;

  /// Whether it lies in the play area, scaled by one of CameraRect::ScaleBorder.
  bool IsInScreen(float scale) const;
  /// Moves an object that is above or below the game plane to where the camera sees it on the plane. Answers
  /// false when that is outside the play area.
  bool ProjectOntoPlane();

 private:
  rt::Quat rotation() const { return isGlobal ? transform().rotation() : transform().localRotation(); }

  static inline std::int64_t& obj_number_master = rt::Static<std::int64_t>(0);

  std::int64_t _obj_number = 0;
};
