#pragma once

#include <cstdint>

namespace rt {

/// The hooks that a component gets only if its type overrides them. See Component for when they run.
enum class Hook : std::uint8_t {
  // Called on every component that has them, from lists kept in the order of activation.
  PhysicsStep,
  EarlyFrame,
  Frame,
  AfterFrame,
  DrawGui,
  AppPause,
  // Called on one component, or on the components of one object.
  FirstFrame,
  Contact,
  ContactStay,
  Collision,
  Visible,
  Invisible,
  AboutToDraw,
  BeforeCull,
  BeforeRender,
  AfterRender,
};

inline constexpr int LISTED_HOOK_COUNT = static_cast<int>(Hook::FirstFrame);

class HookSet {
 public:
  constexpr bool Has(Hook hook) const { return (bits & Bit(hook)) != 0; }
  constexpr void Set(Hook hook, bool isSet = true) { bits = isSet ? bits | Bit(hook) : bits & ~Bit(hook); }
  constexpr void Add(HookSet other) { bits |= other.bits; }

 private:
  static constexpr std::uint32_t Bit(Hook hook) { return 1U << static_cast<int>(hook); }

  std::uint32_t bits = 0;
};

}  // namespace rt
