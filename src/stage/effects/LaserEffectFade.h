#pragma once

#include <memory>

#include "runtime/scene/Object.h"

namespace rt {
class Material;
}
class ObjectShot_Laser;

/// Fades a beam in, holds it, fades it out and hides it. The beam always hurts while it is held.
class LaserEffectFade : public rt::Component {
 public:
  static void Describe(rt::Type<LaserEffectFade>& type);

  rt::Curve curveStart = rt::Curve::Line(0, 0, 1, 1);
  rt::Curve curveEnd = rt::Curve::Line(0, 0, 1, 1);  ///< Run through backwards.
  float timeStart = 0.25F;
  float timeWait = 1;
  float timeEnd = 0.25F;
  bool isEnableStart = false;      ///< It hurts while it fades in.
  bool isEnableEnd = false;        ///< It hurts while it fades out.
  rt::Ref<rt::Object> objEffShot;  ///< Shown along with it; optional.

  void SetTimeWait(float time) { timeWait = time; }
  float timeWaitEnd() const { return timeStart + timeWait; }
  float timeFull() const { return timeWaitEnd() + timeEnd; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void Show(bool isHurting, float alpha) const;

  rt::Ref<ObjectShot_Laser> laser;
  rt::Ref<rt::Collider> col;
  std::shared_ptr<rt::Material> mat;  ///< Its own copy, for every renderer below it.
  float timer = 0;
};
