#pragma once

#include <memory>
#include <string>

#include "runtime/scene/Component.h"

namespace rt {
class Light;
class Material;
}  // namespace rt

// What a stage sets for each of its phases. `inKey` is only a label for whoever edits the table.

struct StageBGMInfo {
  static void Describe(rt::Type<StageBGMInfo>& type);

  std::string inKey;
  int bgmID = 0;
  bool isBGMAnimatorCall = false;  ///< The timeline starts this music itself.
};

struct StageFogInfo {
  static void Describe(rt::Type<StageFogInfo>& type);

  std::string inKey;
  bool isEnableFog = false;
  rt::Color fogColor{0.5F, 0.5F, 0.5F, 1};
  float fogRangeStart = 500;
  float fogRangeEnd = 1000;
  std::shared_ptr<rt::Material> skybox;  ///< Optional.
  bool isFade = false;                   ///< Blend over a second.

  /// A blend runs as a routine of `mine`.
  void Execution(rt::Component& mine) const;
};

struct StageSpeedInfo {
  static void Describe(rt::Type<StageSpeedInfo>& type);

  std::string inKey;
  float stageSpeed = 1;  ///< Of the timeline.
  float baseSpeed = 1;   ///< The timeline speed at which the stage clock keeps pace with the clip.
};

struct StageLightInfo {
  static void Describe(rt::Type<StageLightInfo>& type);

  std::string inKey;
  rt::Color color{0.5F, 0.5F, 0.5F, 1};
  float intensity = 1;
  float bounceIntensity = 1;
  bool isFade = false;
  float Speed = 1;  ///< Blends per second.

  /// A blend runs as a routine of `mine`.
  void Execution(rt::Ref<rt::Light> light, rt::Component& mine) const;
};
