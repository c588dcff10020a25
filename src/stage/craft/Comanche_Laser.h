#pragma once

#include <memory>

#include "runtime/scene/Object.h"

namespace rt {
class Material;
}

/// A craft's laser, which flares up and dies down in cycles while the craft fires.
class Comanche_Laser : public rt::Component {
 public:
  enum class Phase { Wait, ColorIn, ColorOut };

  static void Describe(rt::Type<Comanche_Laser>& type);

  std::shared_ptr<rt::Material> mat;  ///< The beams' shared material, which the cycle tints.
  rt::Ref<rt::Object> laserIn;
  rt::Ref<rt::Object> laserOut;
  rt::Color colorFrom = rt::WHITE;  ///< At the start and end of a cycle.
  rt::Color colorTo = rt::BLACK;    ///< At its peak.
  rt::Curve colorCurve = rt::Curve::Line(0, 0, 1, 1);
  float timeColorMove = 1;  ///< Half a cycle.
  float timeNextWait = 1;   ///< The least rest between cycles.

  /// Which beams the next cycle opens.
  void SetLaser(bool inner, bool outer);
  void SetInput(bool isOn) { isInput = isOn; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override { Tint(colorInit); }

 private:
  void Enter(Phase next);
  void ShowBeams(bool inner, bool outer) const;
  void Tint(rt::Color color) const;

  Phase phase = Phase::Wait;
  float timer = 0;  ///< Seconds in the phase.
  rt::Color colorInit = rt::WHITE;
  bool isEnableIn = false;
  bool isEnableOut = false;
  bool isInput = false;
};
