#pragma once

#include "stage/objects/ObjectCharacter.h"

/// A character that spirals out from where it appeared, and goes after `autoDeleteTime` seconds.
class ObjectCharacterCircleMove : public ObjectCharacter {
 public:
  static void Describe(rt::Type<ObjectCharacterCircleMove>& type);

  float rotateSpeed = 90;  ///< Degrees a second.
  float radiusSpeed = 10;  ///< Units a second.
  float startAngle = 0;
  float autoDeleteTime = 5;
  std::vector<shooting::ItemType> dropItems;

  using ObjectCharacter::Explosion;
  void Explosion() override;

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  rt::Vec3 startPos;
  float radius = 0;
  float enableTime = 0;
};
