/*
 * Takes an effect from the pool at intervals and leaves it, without a parent, where this object
 * stands.
 */
#include "stage/effects/st1_m_boss_foot_effect.h"

#include "core/framework/ObjectPoolManager.h"

namespace {

constexpr double INTERVAL = 0.1;

}  // namespace

void st1_m_boss_foot_effect::Describe(rt::Type<st1_m_boss_foot_effect>& type) { RT_FIELDS(type, Effect); }
RT_REGISTER(st1_m_boss_foot_effect);

void st1_m_boss_foot_effect::OnPhysicsStep() {
  // The absolute difference keeps the trail going even if the clock falls behind checkTime.
  if (!Effect || std::abs(rt::Time::now() - checkTime) <= INTERVAL) return;
  // Noted before the pool is asked, so a failed request also waits out the interval.
  checkTime = rt::Time::now();
  const rt::Ref<rt::Object> effect = ObjectPoolManager::GetObject(Effect);
  if (!effect) return;
  effect->transform().SetParent(nullptr, rt::Keep::World);
  effect->transform().position(transform().position());
  effect->transform().rotation(transform().rotation());
}
