#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
struct StateStatus;
}  // namespace rt

/// Wraps an animator: plays states in either direction, tracks the one it started, pauses and resumes, and
/// lets a dead animation lock out every other request. A requested state starts in the next frame.
class EnemyAnimatorBase : public rt::Component {
 public:
  static void Describe(rt::Type<EnemyAnimatorBase>& type);

  rt::Ref<rt::Animator> anim;  ///< The one on this object when not set.

  /// Answers whether the request was taken and the wrapper knows the name.
  virtual bool AnimatorAnim(int layer, std::string_view animationName, bool isEnforce = true,
                            bool isDead = false);
  void ReversePlay(int layer, std::string_view animationName, bool isEnforce = true, bool isDead = false);

  /// A toggle: the second call resumes.
  void Pause();
  /// Resumes just after the point of the last pause.
  void RePlay();
  /// Ends a pause.
  void Reset();
  /// Jumps to near the end of the current state.
  void SkipFrame();

  /// Also answers before OnCreate.
  rt::Ref<rt::Animator> GetAnimator() const;
  rt::StateStatus getAnimatorStateInfo() const;
  float isCurretNormalizedTime() const;
  /// The tracked state is the current one.
  bool isPlay() const;
  /// The tracked state is the current one and has not run out.
  bool isAnimation() const;
  void animationSpeed(float value);

  int layer() const { return _layer; }
  int fullpath() const { return _fullpath; }
  bool isReverse() const { return _isReverse; }
  void isReverse(bool value) { _isReverse = value; }
  bool isDeadAnim() const { return _isDeadAnim; }
  void isDeadAnim(bool value) { _isDeadAnim = value; }

  void Verify() override;

 protected:
  void OnCreate() override;

  /// Logs an error when there is none.
  bool HasAnimator() const;

  std::vector<std::string> animationNameList;

 private:
  static constexpr int NONE = -1;

  rt::Routine GetAnimationHash(int layer, std::string animationName, bool isEnforce);
  rt::Routine GetAnimationHashWithReverse(int layer, std::string animationName, bool isEnforce);
  rt::Routine PlayAndTrack(int layer, std::string animationName, bool isEnforce, bool isBackwards);

  int _layer = NONE;
  int _fullpath = NONE;
  bool _isReverse = false;
  bool _isDeadAnim = false;
  bool isPause = false;
  int pauseFullPath = 0;
  float pauseLangth = 0;
  int pauseLayer = NONE;
};
