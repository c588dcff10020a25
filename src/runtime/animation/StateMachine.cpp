/*
 * Plays the states of an animator's controller, layer by layer. Play only notes the new state and
 * its start time. The next Advance then runs the hooks that are due, tests the conditions, moves
 * the time on, poses the rig and fires events. Hooks and events may play a state or deactivate the
 * object meanwhile, so the step compares `plays` and asks isInCharge before it goes on with the
 * layer.
 */
#include "runtime/animation/StateMachine.h"

#include <utility>

#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// States and hooks that lead to each other in a circle go on in the next frame.
constexpr int MOST_CHANGES_A_STEP = 32;

}  // namespace

StateMachine::StateMachine(Animator& animator) : animator(animator), controller(animator.controller()) {
  if (!controller) controller = std::make_shared<AnimationController>();
  for (const auto& states : controller->layers()) layers.push_back({.states = &states});
  Restart();
}

void StateMachine::Restart() {
  deactivationsAtRestart = animator.object().deactivations();
  parameters.clear();
  for (const auto& parameter : controller->parameters()) parameters.push_back(parameter.initial);
  for (Layer& layer : layers) {
    // With no state counted as entered, no leave hook runs; the enter hooks of the default state
    // come due in the next Advance.
    layer.entered = nullptr;
    if (!layer.states->empty()) Play(layer, layer.states->front(), 0);
  }
}

bool StateMachine::isStale() const { return deactivationsAtRestart != animator.object().deactivations(); }

StateMachine::Layer* StateMachine::FindLayer(int index) {
  return index >= 0 && std::cmp_less(index, layers.size()) ? &layers[index] : nullptr;
}

// Hooks are only marked as due here. Playing the current state again also leaves and enters it
// again.
void StateMachine::Play(Layer& layer, const AnimationState& state, double time) {
  layer.current = &state;
  layer.time = std::isfinite(time) ? time : 0;
  layer.hasMoved = false;
  layer.areHooksDue = true;
  ++layer.plays;
  rig.Forget();
}

float* StateMachine::FindParameter(std::string_view name) {
  const auto index = controller->FindParameter(name);
  return index ? &parameters[*index] : nullptr;
}

double StateMachine::RateOf(const AnimationState& state) const {
  const double rate = double{animator.speed} * state.speed * parameters[AnimationController::DIRECTION];
  return std::isfinite(rate) ? rate : 0;
}

void StateMachine::Advance(double seconds) {
  if (std::exchange(isAdvancing, true)) return;
  deactivationsAtStep = animator.object().deactivations();
  animator.Guard([&] {
    // The flag goes up before Bind runs, so a machine tries it once at most.
    if (!std::exchange(isBound, true)) Bind();
    for (Layer& layer : layers) {
      if (layer.current) AdvanceLayer(layer, seconds);
    }
  });
  isAdvancing = false;
}

void StateMachine::Bind() {
  Transform& root = animator.avatarRoot();
  for (const Layer& layer : layers) {
    for (const AnimationState& state : *layer.states) {
      for (const auto& motion : state.motions) rig.Bind(motion.clip, root);
    }
  }
}

void StateMachine::AdvanceLayer(Layer& layer, double seconds) {
  for (int change = 0; change < MOST_CHANGES_A_STEP && isInCharge(); ++change) {
    // Where a hook or a condition has played another state, the round starts over, so that the new
    // state's hooks and conditions come before its time moves.
    if (!RunHooks(layer) || FollowCondition(layer)) continue;

    const AnimationState& state = *layer.current;
    const double pace = RateOf(state) / state.length();
    Sweep sweep{layer.time, layer.time + pace * seconds, state.loops, !layer.hasMoved};
    // Only a sweep that moves forward can exit, so `pace` is not 0 in the division below. With a
    // length of 2, a rate of 1 and an `exitAt` of 1, 0.4 s from time 0.9 would reach 1.1. The
    // sweep stops at 1, uses 0.1 / 0.5 = 0.2 s and leaves 0.2 s to the next state.
    sweep.isLast = state.next && sweep.to > sweep.from && sweep.to >= state.exitAt;
    if (sweep.isLast) sweep.to = std::max(sweep.from, state.exitAt);
    if (!PlaySweep(layer, sweep) || !sweep.isLast) return;

    // The next state gets what is left of the frame, so that chains of states keep time.
    seconds = std::max(seconds - (sweep.to - sweep.from) / pace, 0.0);
    Play(layer, (*layer.states)[*state.next], 0);
  }
}

bool StateMachine::RunHooks(Layer& layer) {
  if (!layer.areHooksDue) return true;
  const auto run = [&](const AnimationState& state, void (StateHook::*call)(Animator&)) {
    const std::uint32_t plays = layer.plays;
    for (const auto& hook : state.hooks) animator.Guard([&] { std::invoke(call, *hook, animator); });
    return isInCharge() && layer.plays == plays;
  };

  // Cleared before the calls: if a leave hook plays yet another state, the next round goes on to
  // enter that one and the old state does not hear of leaving twice.
  const AnimationState* left = std::exchange(layer.entered, nullptr);
  if (left && !run(*left, &StateHook::OnLeaveState)) return false;
  // Set before the enter hooks run, so a state whose own hook plays another one still hears of
  // leaving.
  layer.entered = layer.current;
  layer.areHooksDue = false;
  return run(*layer.current, &StateHook::OnEnterState);
}

// The first condition that holds wins, so their order matters.
bool StateMachine::FollowCondition(Layer& layer) {
  for (const auto& condition : layer.current->conditions) {
    if ((parameters[condition.parameter] != 0) != condition.isSet) continue;
    Play(layer, (*layer.states)[condition.state], 0);
    return true;
  }
  return false;
}

bool StateMachine::PlaySweep(Layer& layer, const Sweep& sweep) {
  // Stored before anything is called, so that a state played by an event keeps its own start time.
  layer.time = sweep.to;
  layer.hasMoved = layer.hasMoved || sweep.to != sweep.from;
  const auto goesOn = [&, plays = layer.plays] { return isInCharge() && layer.plays == plays; };

  Pose(*layer.current, sweep).ForEachEvent(sweep, [&](const AnimationClip::Event& event) {
    if (goesOn()) event.Fire(animator.object());
    return goesOn();
  });
  return goesOn();
}

const AnimationClip& StateMachine::Pose(const AnimationState& state, const Sweep& sweep) {
  const float blend = parameters[state.blendBy];
  const auto& motions = state.motions;
  // The search leaves out the last motion, so `above` is a real one even for a blend past every
  // threshold. Thresholds 0, 1 and 3 with a blend of 2 give 1 below and 3 above.
  const auto above = std::ranges::upper_bound(motions.begin(), motions.end() - 1, blend, {},
                                              &AnimationState::Motion::threshold);
  const auto below = above == motions.begin() ? above : above - 1;
  const float share = Progress(below->threshold, above->threshold, blend);

  const Transform* mover = animator.rootMotion ? &animator.transform() : nullptr;
  if (share < 1) rig.Add(below->clip, sweep, 1 - share, mover);
  if (share > 0) rig.Add(above->clip, sweep, share, mover);
  rig.Pose();
  return share < 0.5F ? below->clip : above->clip;
}

bool StateMachine::isInCharge() const {
  return animator._machine.get() == this && animator.object().deactivations() == deactivationsAtStep &&
         !animator.isDoomed();
}

}  // namespace rt
