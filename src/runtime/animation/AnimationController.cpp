/*
 * Builds an animation controller from a content map: parameters, layers of states, and clips that
 * replace those of a base. `Read` takes the parts in a fixed order: states refer to parameters by
 * index, so these must be there before the layers, and overrides search the finished layers.
 * `StateReader` reads one state and turns the names in it into such indices.
 */
#include "runtime/animation/AnimationController.h"

#include "runtime/animation/AnimationState.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/Reading.h"

namespace rt {
namespace {

/// Reads one state, looking up the parameters and the states that it names.
class StateReader {
 public:
  StateReader(const AnimationController& controller, const Node& layer, const Node& node)
      : controller(controller), layer(layer), node(node) {}

  /// Always gives a state, so that the indices of the others hold.
  AnimationState Read() && {
    state.name = node.key;
    state.id = StateId(node.key);
    Reporting([&] {
      // Read ahead of the other keys, since the clips of a blend are built with it wherever `loop`
      // stands in the map.
      if (const Node* loop = node.Find("loop")) state.loops = loop->AsBool();
      ReadEntries(node, [&](const Node& entry) { ReadEntry(entry); });
      // Without a blend the state's own map is the clip, which picks out its tracks, `events` and
      // `length`.
      if (state.motions.empty()) state.motions.push_back({0, AnimationClip(node, state.loops)});
    });
    // Still empty when a fault, such as a `loop` that is no boolean, broke off the reading above.
    if (state.motions.empty()) state.motions.push_back({0, AnimationClip(Node(), false)});
    return std::move(state);
  }

 private:
  void ReadEntry(const Node& entry) {
    if (entry.key == "speed") {
      ReadValue(state.speed, entry);
    } else if (entry.key == "next") {
      state.next = StateNamed(entry);
    } else if (entry.key == "exitAt") {
      state.exitAt = entry.AsNumber();
    } else if (entry.key == "when") {
      ReadEntries(entry, [&](const Node& condition) { ReadCondition(condition); });
    } else if (entry.key == "hooks") {
      ReadEntries(entry, [&](const Node& hook) { ReadHook(hook); });
    } else if (entry.key == "blend") {
      ReadBlend(entry);
    } else if (AnimationClip::Owns(entry.key)) {
      if (node.Find("blend")) entry.Fail("belongs in the clips of the blend");
    } else if (entry.key != "loop") {
      entry.Fail("a state has no such key; a track's name has a dot, as in .position");
    }
  }

  void ReadCondition(const Node& entry) {
    constexpr std::string_view NOT = "not ";
    // The key "not grounded" gives the flag "grounded" and `isSet` false.
    const bool isSet = !entry.key.starts_with(NOT);
    const std::string_view flag = std::string_view(entry.key).substr(isSet ? 0 : NOT.size());
    if (entry.AsText() == state.name) entry.Fail("leads back to its own state");
    state.conditions.push_back({ParameterNamed(flag, entry), isSet, StateNamed(entry)});
  }

  void ReadHook(const Node& entry) {
    const TypeInfo* type = TypeInfo::Find(entry.key);
    auto hook = type && type->makeAsset ? std::dynamic_pointer_cast<StateHook>(type->makeAsset()) : nullptr;
    if (!hook) entry.Fail("no such state hook");
    // The cast to void* gives the address of the whole object, which can differ from that of its
    // `StateHook` part.
    type->read(dynamic_cast<void*>(hook.get()), entry, nullptr);
    state.hooks.push_back(std::move(hook));
  }

  void ReadBlend(const Node& blend) {
    const Node* by = blend.Find("by");
    if (!by) blend.Fail("needs `by`, the name of a parameter");
    state.blendBy = ParameterNamed(by->AsText(), *by);
    ReadEntries(blend, [&](const Node& entry) {
      if (&entry == by) return;
      float threshold = 0;
      ReadValue(threshold, entry.KeyAsScalar());
      state.motions.push_back({threshold, AnimationClip::ReadAlone(entry, state.loops)});
    });
    // Clips may be written in any order: thresholds 1, 0, 0.5 end up as 0, 0.5, 1.
    std::ranges::sort(state.motions, {}, &AnimationState::Motion::threshold);
  }

  std::size_t ParameterNamed(std::string_view name, const Node& user) const {
    const auto index = controller.FindParameter(name);
    if (!index) user.Fail(fmt::format("no parameter \"{}\"", name));
    return *index;
  }

  std::size_t StateNamed(const Node& name) const {
    const Node* found = layer.Find(name.AsText());
    if (!found) name.Fail(fmt::format("no state \"{}\" on this layer", name.text));
    // The node's position in the layer's map is the state's index, because `ReadLayer` adds one
    // state per node in the same order. So a state can name one that is read after it.
    return static_cast<std::size_t>(found - layer.items.data());
  }

  const AnimationController& controller;
  const Node& layer;
  const Node& node;
  AnimationState state;
};

}  // namespace

RT_REGISTER(AnimationController);

// `direction` exists without being declared, at index 0, and starts at 1 unless the content sets
// it otherwise.
AnimationController::AnimationController() : _parameters{{"direction", 1}} {}

AnimationController::~AnimationController() = default;

void AnimationController::Read(const Node& node, Object* /*owner*/) {
  constexpr std::string_view KEYS[] = {"asset", "base", "parameters", "states", "layers", "overrides"};
  ReadEntries(node, [&](const Node& entry) {
    if (std::ranges::count(KEYS, entry.key) == 0) entry.Fail("a controller has no such key");
  });

  // Taken first, so that the parameters below change or extend those of the base.
  if (const Node* base = node.Find("base")) TakeOver(*base);
  if (const Node* parameters = node.Find("parameters")) {
    ReadEntries(*parameters, [&](const Node& entry) { ReadParameter(entry); });
  }
  if (const Node* states = node.Find("states")) {
    if (!_layers.empty()) states->Fail("the states come from `base`");
    ReadLayer(*states);
  }
  // Added after what `base` or `states` gave, so those layers keep their indices.
  if (const Node* layers = node.Find("layers")) {
    for (const Node& states : layers->AsList()) ReadLayer(states);
  }
  if (const Node* overrides = node.Find("overrides")) {
    ReadEntries(*overrides, [&](const Node& entry) { Override(entry); });
  }
}

std::vector<std::string> AnimationController::clipNames() const {
  std::vector<std::string> names;
  for (const Layer& layer : _layers) {
    for (const AnimationState& state : layer) names.push_back(state.name);
  }
  return names;
}

std::optional<std::size_t> AnimationController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(_parameters, name, &Parameter::name);
  if (found == _parameters.end()) return std::nullopt;
  return found - _parameters.begin();
}

void AnimationController::TakeOver(const Node& base) {
  const auto controller = Resources::Read<AnimationController>(base);
  // One that is still being read, because the bases go round in a circle, has no states yet.
  if (!controller || controller->_layers.empty()) base.Fail("expected a controller with states");
  // Copies, so that overrides here leave the base's own states as they were.
  _parameters = controller->_parameters;
  _layers = controller->_layers;
}

void AnimationController::ReadParameter(const Node& node) {
  float initial = 0;
  if (node.text == "true" || node.text == "false") {
    initial = node.AsBool() ? 1 : 0;
  } else {
    ReadValue(initial, node);
  }
  // A known parameter is changed in place: states taken from a base hold indices that must go on
  // meaning the same parameter. New ones go to the end for the same reason.
  if (const auto index = FindParameter(node.key)) {
    _parameters[*index].initial = initial;
  } else {
    _parameters.push_back({node.key, initial});
  }
}

void AnimationController::ReadLayer(const Node& states) {
  Layer layer;
  for (const Node& node : states.AsMap()) layer.push_back(StateReader(*this, states, node).Read());
  _layers.push_back(std::move(layer));
}

void AnimationController::Override(const Node& clip) {
  bool isFound = false;
  for (Layer& layer : _layers) {
    const auto state = std::ranges::find(layer, clip.key, &AnimationState::name);
    if (state == layer.end()) continue;
    // Replaces all motions, those of a blend too, with one clip at threshold 0; speed, conditions
    // and hooks stay. A name found on several layers is overridden on each of them.
    state->motions = {{0, AnimationClip::ReadAlone(clip, state->loops)}};
    isFound = true;
  }
  if (!isFound) clip.Fail("no such clip to override");
}

}  // namespace rt
