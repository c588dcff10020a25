#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/AnimationController.h"
#include "runtime/animation/AnimationDriver.h"

namespace rt {

class StateMachine;

/// The number that stands for a state's name. Always above zero, so 0 and -1 are free to mean "none".
int StateId(std::string_view name);

/// Where a layer of an animator stands. All zero when it has no state.
struct StateStatus {
  int id = 0;
  std::string_view name;
  /// 0 at the start of the clip and 1 at its end. It runs on past 1, and below 0 backwards.
  float normalizedTime = 0;
  /// Seconds that one pass takes at the present speed of the animator and the state; at speed 1 while it
  /// stands still.
  float length = 0;
  bool loops = false;
};

/// An animation state machine: plays the states of a controller on its object and the objects below it. See
/// docs/content/animation.md.
///
/// Disabling it holds it where it is. Deactivating its object puts it back to its default states and
/// parameters. An unknown state, layer or parameter is logged once and otherwise ignored.
class Animator : public AnimationDriver {
 public:
  static void Describe(Type<Animator>& type);

  float speed = 1;
  /// The position and rotation tracks of the animator's own object move it on from where it is, instead of
  /// placing it.
  bool rootMotion = false;

  /// Setting it starts afresh in its default states.
  const std::shared_ptr<AnimationController>& controller() const { return _controller; }
  void controller(std::shared_ptr<AnimationController> value);

  /// The path of the child that the tracks' paths start from; empty for the animator's own object.
  const std::string& avatar() const { return _avatar; }
  void avatar(std::string value);

  /// Makes the state current at once, also when it already is. Pose, events and hooks follow with the next
  /// animation step. Works while the animator is disabled or its object inactive.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  void Play(int stateId, int layer = 0, float normalizedTime = 0);

  bool HasState(std::string_view state, int layer = 0) const;
  StateStatus currentState(int layer = 0) const;

  /// Every controller has the parameter "direction", which starts at 1 and multiplies its states' speeds.
  void SetParameter(std::string_view name, float value);
  void SetFlag(std::string_view name, bool value) { SetParameter(name, value ? 1 : 0); }

  /// Runs the hooks that are due and takes the current pose now, without letting time pass.
  void Evaluate();

  /// Reports each track and event of its controller that would fail on this object, without playing anything.
  void Verify() override;
  /// The same for a controller that code will give it later.
  void VerifyController(const AnimationController& other) const;

 protected:
  void Advance(float seconds) override;

 private:
  friend class StateMachine;

  /// Made on first use, and restarted if the object has been deactivated since the last.
  StateMachine& machine() const;
  float* FindParameter(std::string_view name) const;
  Transform& avatarRoot() const;

  std::shared_ptr<AnimationController> _controller;
  std::string _avatar;
  mutable std::shared_ptr<StateMachine> _machine;  ///< Shared with a step in which an event replaces it.
};

}  // namespace rt
