#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/animation/AnimationState.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/Rig.h"

namespace rt {

/// The workings of an animator for one controller. Events, hooks and whatever a pose wakes may call back into
/// it at any point of a step.
class StateMachine {
 public:
  struct Layer {
    const AnimationController::Layer* states = nullptr;
    const AnimationState* current = nullptr;  ///< Null on a layer without states.
    double time = 0;                          ///< Normalised.
    bool hasMoved = false;
    std::uint32_t plays = 0;  ///< Tells a step that a state was played under its feet.

    const AnimationState* entered =
        nullptr;  ///< The state whose hooks have heard of entering but not of leaving.
    bool areHooksDue = false;
  };

  explicit StateMachine(Animator& animator);

  /// Back to the default states and parameters, without any hook.
  void Restart();
  /// Whether the object has been deactivated since the last restart.
  bool isStale() const;

  /// Null when there is no such layer.
  Layer* FindLayer(int index);
  void Play(Layer& layer, const AnimationState& state, double time);

  /// Null when there is no such parameter.
  float* FindParameter(std::string_view name);
  /// Seconds of the state's clip for each second of time.
  double RateOf(const AnimationState& state) const;

  void Advance(double seconds);

 private:
  void Bind();
  void AdvanceLayer(Layer& layer, double seconds);
  /// These answer false when the layer has been taken elsewhere meanwhile.
  bool RunHooks(Layer& layer);
  bool PlaySweep(Layer& layer, const Sweep& sweep);

  bool FollowCondition(Layer& layer);
  /// Answers the clip with the largest share.
  const AnimationClip& Pose(const AnimationState& state, const Sweep& sweep);
  /// Whether the running step may go on.
  bool isInCharge() const;

  Animator& animator;
  std::shared_ptr<const AnimationController> controller;
  std::vector<Layer> layers;
  std::vector<float> parameters;
  Rig rig;
  bool isBound = false;
  bool isAdvancing = false;
  std::uint32_t deactivationsAtRestart = 0;
  std::uint32_t deactivationsAtStep = 0;
};

}  // namespace rt
