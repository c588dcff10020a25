#pragma once

#include "stage/shots/ShotCarrier.h"

/// A floating mine that aims at a craft and fires once a second.
class ObjectShot_OptionMine : public ShotCarrier {
 public:
  static void Describe(rt::Type<ObjectShot_OptionMine>& type);

  rt::Ref<rt::Object> rotateObj;
  rt::Vec3 rotate{0, 0, 1};  ///< Degrees a frame.
  rt::Ref<rt::Object> shot;  ///< The muzzle; the mine itself when not set.
  float playWait = 1;        ///< No effect, and neither has `wait`.
  float wait = 1;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  rt::Quat defQuaternion;
  double timeD = 0;  ///< When it appeared or last fired.
};
