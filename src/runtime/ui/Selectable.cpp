/*
 * Gives a control its visible state and carries selection between controls. Pointer events set the
 * held flag, while moves and submits arrive for the selected object. Live controls share one list,
 * which Neighbour searches when no usable neighbour was chosen by hand.
 */
#include "runtime/ui/Selectable.h"

#include <limits>

#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/LiveList.h"
#include "runtime/ui/Reach.h"
#include "runtime/ui/Slider.h"

namespace rt {
namespace {

/// Unscaled seconds for which a submit shows as a press.
constexpr double SUBMIT_FLASH = 0.1;
/// How much farther a control counts for lying to the side of a move than for lying ahead.
constexpr float SIDEWAYS_COST = 2.5F;

auto& controls = Static<LiveList<Selectable>>();

Vec2 VectorOf(MoveDirection direction) {
  return Vec2((direction == MoveDirection::Right) - (direction == MoveDirection::Left),
              (direction == MoveDirection::Up) - (direction == MoveDirection::Down));
}

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
  RT_FIELDS(type, usable, pad, first, up, down, left, right, adjusts);
  RT_OPERATIONS(type, Select);
}

std::span<const Ref<Selectable>> Selectable::All() { return controls.All(); }

bool Selectable::IsUsable() const {
  if (!isLive() || !usable) return false;
  // One live CanvasGroup that is not usable, on the object or anywhere above, disables the
  // control.
  for (Ref<Transform> level = transform(); level; level = level->parent()) {
    const CanvasGroup* group = level->object().As<CanvasGroup>();
    if (group && group->isLive() && !group->usable) return false;
  }
  return true;
}

Selectable::State Selectable::state() const {
  // The order is the priority: a disabled control never looks pressed, and a held one looks
  // pressed even while selected.
  if (!IsUsable()) return State::Disabled;
  if (isHeld || Time::unscaledNow() < looksPressedUntil) return State::Pressed;
  if (EventSystem::selected().get() == &object()) return State::Selected;
  return isHovered ? State::Hovered : State::Normal;
}

void Selectable::Select() { EventSystem::Select(object()); }

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (!IsUsable()) return;
  isHeld = true;
  if (pad != Pad::None) Select();
}

// Not conditional on IsUsable, so a control that was disabled during the press still lets go.
void Selectable::OnPointerUp(const PointerEvent& /*event*/) { isHeld = false; }

bool Selectable::OnMove(MoveDirection direction) {
  // A control with `adjusts` uses up sideways moves even while unusable, so they never carry the
  // selection away. Up and down go on to a neighbour.
  if (const int sideways = ToInt(VectorOf(direction).x); sideways != 0 && adjusts) {
    if (IsUsable()) adjusts->Nudge(sideways);
    return true;
  }
  const Ref<Selectable> next = pad == Pad::Automatic ? Neighbour(direction) : nullptr;
  if (next) next->Select();
  return static_cast<bool>(next);
}

bool Selectable::OnSubmit() {
  if (pad != Pad::Automatic || !IsUsable()) return false;
  // A submit has no release to end the pressed look, so a time limit does. It is set before Use
  // runs.
  looksPressedUntil = Time::unscaledNow() + SUBMIT_FLASH;
  Use();
  return true;
}

void Selectable::OnActivate() { controls.Add(*this); }

void Selectable::OnDeactivate() {
  controls.Remove(*this);
  // Tell skips components that are not live, so the release and exit events that would clear these
  // flags may not arrive.
  isHeld = isHovered = false;
  // Hidden and shown again within a frame, it would otherwise be selected without hearing of it.
  if (!object().activeInScene() && !EventSystem::selected()) EventSystem::Select(nullptr);
}

// A neighbour set by hand wins while it is usable; otherwise the cheapest reachable control in
// that direction is taken.
Ref<Selectable> Selectable::Neighbour(MoveDirection direction) const {
  const Vec2 ahead = VectorOf(direction);
  const Ref<Selectable> chosen = ahead.x < 0 ? left : ahead.x > 0 ? right : ahead.y > 0 ? up : down;
  if (chosen && chosen->IsUsable()) return chosen;

  const Reach reach;
  const Vec2 from = Canvas::ScreenCenterOf(object());
  Ref<Selectable> nearest;
  float lowestCost = std::numeric_limits<float>::infinity();
  for (const Ref<Selectable> other : All()) {
    const Vec2 way = Canvas::ScreenCenterOf(other->object()) - from;
    const float along = glm::dot(way, ahead);
    // A control 100 pixels ahead and 20 aside costs 100 + 2.5 * 20 = 150, and beats one straight
    // ahead at 160.
    const float cost = along + SIDEWAYS_COST * glm::length(way - ahead * along);
    // Requiring a pixel ahead excludes this control itself and whatever lies level or behind. On
    // equal cost the one activated earlier stays.
    if (along < 1 || cost >= lowestCost || other->pad != Pad::Automatic) continue;
    // Asked last, since PointOn may test many points for each control.
    if (!other->IsUsable() || !reach.PointOn(other->object())) continue;
    nearest = other;
    lowestCost = cost;
  }
  return nearest;
}

}  // namespace rt
