/*
 * Applies its fog and sky to the current environment on each activation, then plays its animation
 * and calls EndAction once CallEnd is reached.
 */
#include "frontend/results/RankingAnim.h"

#include "runtime/animation/Animator.h"
#include "runtime/render/Environment.h"
#include "runtime/render/Material.h"

void RankingAnim::Describe(rt::Type<RankingAnim>& type) {
  RT_FIELDS(type, anim, animName, fogColor, fogRangeStart, fogRangeEnd, skybox, CallEnd);
}
RT_REGISTER(RankingAnim);

void RankingAnim::OnCreate() { hashIdle = rt::StateId(animName); }

void RankingAnim::OnActivate() {
  rt::EnvironmentSettings& environment = rt::Environment::current();
  environment.fogColor = fogColor;
  environment.fogStart = fogRangeStart;
  environment.fogEnd = fogRangeEnd;
  environment.sky = skybox;
  Start(IEPlay());
}

rt::Routine RankingAnim::IEPlay() {
  if (anim) anim->Play(hashIdle);
  while (anim && anim->currentState().normalizedTime < CallEnd) co_await rt::NextFrame();
  // At the default CallEnd of 0.9 the last tenth of the animation is still to run when this is
  // called.
  if (EndAction) EndAction();
}
