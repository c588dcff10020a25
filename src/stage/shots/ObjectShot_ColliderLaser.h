#pragma once

#include <string>

#include "stage/shots/BeamAim.h"

/// A beam along its own z axis whose collider hits what it touches. Its owner starts and stops it.
class ObjectShot_ColliderLaser : public ObjectBase, public BeamAim {
 public:
  static void Describe(rt::Type<ObjectShot_ColliderLaser>& type);

  bool isPlayer = true;
  float power = 1;
  float hitTimer = 0.2F;  ///< No effect: it hits once for each contact.
  int effHitId = 1;
  bool isUpdate = false;  ///< It aims and sizes itself each frame.
  std::string callSE;     ///< Played when it appears.

 protected:
  void Verify() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnContact(rt::Collider& other) override;
};
