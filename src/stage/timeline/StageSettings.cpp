/*
 * Puts a phase's fog and light records into effect, at once or as a blend over several frames.
 * Execution either writes the values itself or starts a coroutine on the component it is given,
 * and that coroutine works on its own copy of the record. The fog belongs to the current
 * environment, while the light is passed in by the caller.
 */
#include "stage/timeline/StageSettings.h"

#include "runtime/render/Environment.h"
#include "runtime/render/Light.h"
#include "runtime/render/Material.h"

namespace {

/// Moves the fog from how `from` had it towards a record; 1 arrives exactly.
void MixFog(const rt::EnvironmentSettings& from, const StageFogInfo& to, float t) {
  // The weights are turned round so that at t = 1 the old value counts for 0. From a start of 100
  // to one of 500, t = 0.25 gives Lerp(500, 100, 0.75), which is 200.
  rt::EnvironmentSettings& now = rt::Environment::current();
  now.fogColor = rt::Lerp(to.fogColor, from.fogColor, 1 - t);
  now.fogStart = rt::Lerp(to.fogRangeStart, from.fogStart, 1 - t);
  now.fogEnd = rt::Lerp(to.fogRangeEnd, from.fogEnd, 1 - t);
}

rt::Routine BlendFog(StageFogInfo to) {
  const rt::EnvironmentSettings from = rt::Environment::current();
  // The mix follows the addition, so the step that brings t to 1 is still written before the loop
  // ends.
  for (float t = 0; t < 1;) {
    co_await rt::NextFrame();
    t += rt::Time::delta();
    MixFog(from, to, t);
  }
}

/// Colours closer than this are taken for the same one, which the blend leaves alone.
constexpr float SAME_COLOUR_SQUARED = 1e-10F;

// Comparing squares saves a root. The limit is a distance of 0.00001, while one step of an 8-bit
// channel is about 0.004.
bool IsSameColour(rt::Color a, rt::Color b) {
  const rt::Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < SAME_COLOUR_SQUARED;
}

void SetLight(rt::Light& light, const StageLightInfo& to) {
  light.color = to.color;
  light.intensity = to.intensity;
  light.bounceIntensity = to.bounceIntensity;
}

rt::Routine BlendLight(rt::Ref<rt::Light> light, StageLightInfo to) {
  const StageLightInfo from{
      .color = light->color, .intensity = light->intensity, .bounceIntensity = light->bounceIntensity};
  // The light is tested again after each wait, since it can be destroyed in between.
  for (float t = 0; light && t < 1;) {
    // At Speed 0.5 a frame of 0.02 s adds 0.01, so the blend takes about 100 frames. Speed has to
    // be above 0 for t to grow.
    t += rt::Clamp01(to.Speed * rt::Time::delta());
    // What does not change is left to whatever else drives the light.
    if (!IsSameColour(from.color, to.color)) light->color = rt::Lerp(from.color, to.color, t);
    if (from.intensity != to.intensity) light->intensity = rt::Lerp(from.intensity, to.intensity, t);
    if (from.bounceIntensity != to.bounceIntensity)
      light->bounceIntensity = rt::Lerp(from.bounceIntensity, to.bounceIntensity, t);
    co_await rt::NextFrame();
  }
  // The last step may carry t past 1, so the record's own values settle the result.
  if (light) SetLight(*light, to);
}

}  // namespace

void StageBGMInfo::Describe(rt::Type<StageBGMInfo>& type) {
  RT_FIELDS(type, inKey, bgmID, isBGMAnimatorCall);
}

void StageSpeedInfo::Describe(rt::Type<StageSpeedInfo>& type) {
  RT_FIELDS(type, inKey, stageSpeed, baseSpeed);
}

void StageFogInfo::Describe(rt::Type<StageFogInfo>& type) {
  RT_FIELDS(type, inKey, isEnableFog, fogColor, fogRangeStart, fogRangeEnd, skybox, isFade);
}

void StageFogInfo::Execution(rt::Component& mine) const {
  rt::EnvironmentSettings& now = rt::Environment::current();
  now.fog = isEnableFog;
  if (skybox) now.sky = skybox;
  if (!isEnableFog) return;
  if (isFade) {
    mine.Start(BlendFog(*this));
  } else {
    // Here `now` is both source and target, which works because at t = 1 the old values have no
    // weight.
    MixFog(now, *this, 1);
  }
}

void StageLightInfo::Describe(rt::Type<StageLightInfo>& type) {
  RT_FIELDS(type, inKey, color, intensity, bounceIntensity, isFade, Speed);
}

void StageLightInfo::Execution(rt::Ref<rt::Light> light, rt::Component& mine) const {
  if (!light) return;
  if (isFade) {
    mine.Start(BlendLight(light, *this));
  } else {
    SetLight(*light, *this);
  }
}
