#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class ParticleSystem;
}
class BossParameterBase;
class Raycaster;

/// Lightning that jumps along a boss's standing parts and ends in a beam at the player. It strikes when it is
/// activated, and then disables itself. The parts, the beams and the craft must share one local space.
class BossConductionTunder : public rt::Component {
 public:
  static void Describe(rt::Type<BossConductionTunder>& type);

  rt::Ref<rt::ParticleSystem> effectA;  ///< Marks the next part.
  rt::Ref<rt::ParticleSystem> effectB;  ///< Announces the main beam.
  rt::Ref<rt::Transform> laserConduction;
  rt::Ref<rt::Transform> laserMain;
  rt::Ref<BossParameterBase> boss;
  float wait = 0.5F;       ///< Seconds for each step.
  rt::Ref<Raycaster> ray;  ///< The one below `laserConduction` when not set.

  void Verify() override { HasBeams(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  static constexpr int NONE = -1;

  bool HasBeams() const;
  bool IsDown(int id) const;
  int NextStanding(int after) const;
  const rt::Transform& PlaceOf(int id) const;
  rt::Routine IELightning();
  void Conduct(int from, int to);
  rt::Routine Strike(int from);
  rt::Routine ShowBeam(rt::Ref<rt::Transform> beam) const;

  rt::RoutineHandle conduction;
};
