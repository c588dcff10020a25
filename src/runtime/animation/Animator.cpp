/*
 * Passes the calls of game code on to a StateMachine that plays the controller's layers. Methods
 * reach it through machine(), which builds it on first use and restarts it when it is stale, so
 * playing and asking need no setup call first. Setting a different controller or avatar drops the
 * machine along with its progress. A lookup that fails is reported and changes nothing.
 */
#include "runtime/animation/Animator.h"

#include "runtime/animation/StateMachine.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// Code may ask for the same missing thing every frame, so each is logged once.
void ReportMissing(const Animator& animator, std::string_view what) {
  Report(ContentError(fmt::format("{} (Animator): no {}", animator.object().path(), what)));
}

// Takes a null layer, so the result of FindLayer can be handed in unchecked. The returned pointer
// leads into the layer's own states.
const AnimationState* FindState(const StateMachine::Layer* layer, int id) {
  if (!layer) return nullptr;
  const auto found = std::ranges::find(*layer->states, id, &AnimationState::id);
  return found == layer->states->end() ? nullptr : &*found;
}

bool TryPlay(StateMachine& machine, int id, int layerIndex, float time) {
  StateMachine::Layer* layer = machine.FindLayer(layerIndex);
  const AnimationState* state = FindState(layer, id);
  if (state) machine.Play(*layer, *state, time);
  return state != nullptr;
}

}  // namespace

int StateId(std::string_view name) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  // Without the cast, bytes above 127 would be sign-extended where char is signed, and ids would
  // differ between platforms.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  // The shift leaves 31 bits, so the int cannot be negative. Hashes 0 and 1 both shift to 0, which
  // is raised to 1.
  return std::max(static_cast<int>(hash >> 1), 1);
}

void Animator::Describe(Type<Animator>& type) {
  type.Extends<AnimationDriver>();
  RT_FIELDS(type, speed, rootMotion);
  type.Field("controller", &Animator::_controller);
  type.Field("avatar", &Animator::_avatar);
}
RT_REGISTER(Animator);

void Animator::controller(std::shared_ptr<AnimationController> value) {
  // Giving it the controller it already has keeps the machine and only restarts it. The comparison
  // has to come before the move below.
  if (value != _controller) _machine.reset();
  _controller = std::move(value);
  machine().Restart();
}

void Animator::avatar(std::string value) {
  if (value != _avatar) _machine.reset();
  _avatar = std::move(value);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!TryPlay(machine(), StateId(state), layer, normalizedTime)) {
    ReportMissing(*this, fmt::format("state \"{}\" on layer {}", state, layer));
  }
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
  if (!TryPlay(machine(), stateId, layer, normalizedTime)) {
    ReportMissing(*this, fmt::format("state with the id {} on layer {}", stateId, layer));
  }
}

bool Animator::HasState(std::string_view state, int layer) const {
  return FindState(machine().FindLayer(layer), StateId(state)) != nullptr;
}

StateStatus Animator::currentState(int layer) const {
  const StateMachine::Layer* found = machine().FindLayer(layer);
  if (!found || !found->current) return {};
  const AnimationState& state = *found->current;
  // The sign is dropped so that playing backwards still gives a positive length. A 2 second state
  // at a rate of -0.5 reports 2 / 0.5 = 4 seconds; at rate 0 the division is skipped and it
  // reports 2.
  const double rate = std::abs(machine().RateOf(state));
  return {.id = state.id,
          .name = state.name,
          .normalizedTime = static_cast<float>(found->time),
          .length = static_cast<float>(rate > 0 ? state.length() / rate : state.length()),
          .loops = state.loops};
}

void Animator::SetParameter(std::string_view name, float value) {
  if (float* parameter = FindParameter(name)) *parameter = value;
}

void Animator::Evaluate() {
  // Only the object's activity is tested, so a disabled animator can still be posed this way.
  if (object().activeInScene()) Advance(0);
}

void Animator::Verify() {
  if (_controller) VerifyController(*_controller);
}

void Animator::VerifyController(const AnimationController& other) const {
  Transform& root = avatarRoot();
  for (const auto& layer : other.layers()) {
    for (const AnimationState& state : layer) {
      for (const auto& motion : state.motions) Rig::Verify(motion.clip, root, object());
    }
  }
}

void Animator::Advance(float seconds) {
  machine();
  // An event or hook may set another controller during the step, which resets _machine. This
  // second owner keeps the running machine alive until its Advance returns. The call to machine()
  // above makes sure that there is one and that it is not stale.
  const std::shared_ptr<StateMachine> running = _machine;
  running->Advance(seconds);
}

StateMachine& Animator::machine() const {
  // Const queries such as HasState may be the first to need the machine, hence the const_cast and
  // the mutable member.
  if (!_machine) _machine = std::make_shared<StateMachine>(const_cast<Animator&>(*this));
  if (_machine->isStale()) _machine->Restart();
  return *_machine;
}

float* Animator::FindParameter(std::string_view name) const {
  float* parameter = machine().FindParameter(name);
  if (!parameter) ReportMissing(*this, fmt::format("parameter \"{}\"", name));
  return parameter;
}

Transform& Animator::avatarRoot() const {
  // A path that leads nowhere is reported and the animator's own transform stands in, so callers
  // get a usable root either way.
  if (const Ref<Transform> root = transform().Find(_avatar)) return *root;
  ReportMissing(*this, fmt::format("child \"{}\" for its avatar", _avatar));
  return transform();
}

}  // namespace rt
