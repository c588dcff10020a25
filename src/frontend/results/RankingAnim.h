#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
class Material;
}  // namespace rt

/// One moving background of the ranking screen, with its own fog and sky.
class RankingAnim : public rt::Component {
 public:
  static void Describe(rt::Type<RankingAnim>& type);

  rt::Ref<rt::Animator> anim;  ///< Without one the background ends at once.
  std::string animName;
  rt::Color fogColor;
  float fogRangeStart = 0;
  float fogRangeEnd = 0;
  std::shared_ptr<rt::Material> skybox;
  float CallEnd = 0.9F;  ///< The share of the animation after which the next background is due.

  std::function<void()> EndAction;

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  rt::Routine IEPlay();

  int hashIdle = 0;
};
