#pragma once

#include "runtime/animation/Ease.h"
#include "runtime/math/Math.h"

namespace rt {

class Transform;

struct TweenTiming {
  float seconds = 0;
  Ease ease = Ease::Linear;
  bool unscaled = false;  ///< Runs on while the game is paused.
};

/// Moves that run by themselves until they arrive, are stopped or lose their object:
///
///     rt::Tweens::MoveLocal(*strip, goal, {.seconds = 0.4F, .ease = rt::Ease::OutQuart});
class Tweens {
 public:
  /// Slides the local position from where it is now. It replaces a move that `target` is already making.
  static void MoveLocal(Transform& target, Vec3 goal, TweenTiming timing);

  /// Stopping leaves things where they are.
  static void Stop(const Transform& target);
  static void StopAll();

  /// Runs once a frame.
  static void Advance();
};

}  // namespace rt
