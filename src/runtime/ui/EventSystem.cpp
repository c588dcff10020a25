/*
 * Holds the one selection, the running input module and the pointers as shared state, and advances
 * them once a frame in Process. Input modules send moves, submits and cancels through the Send
 * methods, which deliver only to a selection that a Reach finds uncovered. When a dialog covers
 * the selection, SelectFirst moves it to a control in reach and remembers the old one in
 * displaced.
 */
#include "runtime/ui/EventSystem.h"

#include <utility>

#include "runtime/input/Input.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/Pointers.h"
#include "runtime/ui/Reach.h"
#include "runtime/ui/Selectable.h"

namespace rt {
namespace {

auto& pointers = Static<Pointers>();
auto& hits = Static<std::vector<Ref<Object>>>();
auto& selection = Static<Ref<Object>>();
/// Selections that a dialog took away, oldest first. Each comes back when it is in reach again.
auto& displaced = Static<std::vector<Ref<Object>>>();
auto& runningModule = Static<Ref<InputModule>>();

bool IsShown(Ref<Object> object) { return object && object->activeInScene() && !object->isDoomed(); }

bool IsAnyTouchNew() {
  return std::ranges::any_of(Input::touches(),
                             [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

void RunModule(Ref<InputModule> next) {
  // The new module is stored before the callbacks, so runningModule already names it while the old
  // one's OnRunEnd runs.
  const Ref<InputModule> previous = std::exchange(runningModule, next);
  if (previous == next) return;
  if (previous) previous->Guard([&] { previous->OnRunEnd(); });
  if (next) next->Guard([&] { next->OnRunBegin(); });
}

// A new touch stops the running module, and none runs again until one wants to. Otherwise the
// first in the list that wants to run wins, even over the running one, which stays only when none
// asks.
Ref<InputModule> ChooseModule() {
  if (IsAnyTouchNew()) return nullptr;
  for (const Ref<InputModule> module : InputModule::All()) {
    bool wantsToRun = false;
    module->Guard([&] { wantsToRun = module->WantsToRun(); });
    if (wantsToRun) return module;
  }
  return runningModule && runningModule->isLive() ? runningModule : nullptr;
}

/// Nothing is sent to what a dialog covers.
template <class Send>
bool SendToSelection(Send send) {
  const Ref<Object> object = EventSystem::selected();
  if (!object || !Reach().PointOn(*object)) return false;
  bool isUsed = false;
  // The |= does not short-circuit, so a handler still gets the event after another has used it.
  Tell<SelectionHandler>(object, [&](SelectionHandler& handler) { isUsed |= send(handler); });
  return isUsed;
}

/// What ought to be selected in place of a selection that is out of reach.
Ref<Object> Successor(const Reach& reach) {
  std::erase_if(displaced, [](Ref<Object> object) { return !IsShown(object); });
  // Only the newest entry is tried, so nested dialogs unwind in turn: with A and then B displaced,
  // B comes back first, and Select takes it off the list.
  if (!displaced.empty() && reach.PointOn(*displaced.back())) return displaced.back();
  const std::span<const Ref<Selectable>> controls = Selectable::All();
  for (auto newest = controls.rbegin(); newest != controls.rend(); ++newest) {
    const Selectable& control = **newest;
    if (control.first && control.IsUsable() && reach.PointOn(control.object())) return control.object();
  }
  return nullptr;
}

}  // namespace

std::span<const Ref<Object>> EventSystem::ObjectsAt(Vec2 screenPoint) {
  hits.clear();
  for (const Placement& place : SurveyCanvases()) {
    if (place.IsHitAt(screenPoint)) hits.emplace_back(place.graphic->object());
  }
  // The survey runs in drawing order, bottom to top.
  std::ranges::reverse(hits);
  return hits;
}

std::vector<ReachableControl> EventSystem::ReachableControls() {
  const Reach reach;
  std::vector<ReachableControl> reachable;
  for (const Ref<Selectable> control : Selectable::All()) {
    if (!control->IsUsable()) continue;
    if (const auto point = reach.PointOn(control->object())) {
      reachable.push_back({control, *point, control->actions()});
    }
  }
  return reachable;
}

Ref<Object> EventSystem::selected() { return IsShown(selection) ? selection : nullptr; }

void EventSystem::Select(Ref<Object> object) {
  if (object == selection) return;
  std::erase(displaced, object);
  // The selection changes before the old handlers run, so they see the new one and may call Select
  // themselves.
  Tell<SelectionHandler>(std::exchange(selection, object), [](SelectionHandler& old) { old.OnDeselect(); });
  // Unless the old object's handler has chosen another.
  if (selection == object) Tell<SelectionHandler>(object, [](SelectionHandler& next) { next.OnSelect(); });
}

void EventSystem::SelectFirst() {
  const auto isFirst = [](Ref<Selectable> control) { return control->first; };
  if (displaced.empty() && std::ranges::none_of(Selectable::All(), isFirst)) return;
  const Reach reach;
  const Ref<Object> current = selected();
  if (current && reach.PointOn(*current)) return;
  const Ref<Object> next = Successor(reach);
  if (!next) return;
  Select(next);
  // A selection that is covered but still shown waits here for its return. A hidden one made
  // `current` null and is forgotten.
  if (current) displaced.push_back(current);
}

MoveDirection EventSystem::DirectionOf(Vec2 move, float deadZone) {
  // The negated comparison also turns a NaN length into None. With a dead zone of 0.3, (-0.3, 0.2)
  // has a length of about 0.36 and gives Left; a tie such as (1, 1) falls to the vertical axis and
  // gives Up.
  if (move == Vec2() || !(glm::length(move) >= deadZone)) return MoveDirection::None;
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

bool EventSystem::SendMove(MoveDirection direction) {
  return direction != MoveDirection::None &&
         SendToSelection([direction](SelectionHandler& handler) { return handler.OnMove(direction); });
}

bool EventSystem::SendSubmit() {
  return SendToSelection([](SelectionHandler& handler) { return handler.OnSubmit(); });
}

bool EventSystem::SendCancel() {
  return SendToSelection([](SelectionHandler& handler) { return handler.OnCancel(); });
}

// The order matters: a hidden selection is cleared first, and pointers and SelectFirst settle the
// new one before the module sends anything to it.
void EventSystem::Process() {
  if (!selected()) Select(nullptr);
  RunModule(ChooseModule());
  pointers.Process();
  SelectFirst();
  if (const Ref<InputModule> module = runningModule) module->Guard([&] { module->Process(); });
}

}  // namespace rt
