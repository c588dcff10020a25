#pragma once

#include <string_view>

#include "runtime/input/Controls.h"

namespace rt {

/// Axes and buttons that on-screen controls write and the craft reads, joined with the pad controls and keys
/// that the input settings bind to the same names. They are unrelated to the UI's named controls.
class VirtualInput {
 public:
  /// Registrations are counted, so two controls may share a name. The last one to go clears the axis.
  static void RegisterAxis(std::string_view name);
  static void UnregisterAxis(std::string_view name);
  /// Does nothing while the axis is not registered.
  static void WriteAxis(std::string_view name, float value);

  /// What code wrote, plus the bound control of `pad` times the binding's scale. The keys lent to pad 1 are
  /// left out, because an on-screen stick already writes them.
  static float Axis(std::string_view name, int pad = ANY_PAD);
  /// The same with another scale, for a reader that takes the axis as a deflection instead of a distance.
  static float Axis(std::string_view name, int pad, float padScale);

  /// Buttons need no registration. A press is seen by those who read it later in the same frame.
  static void Press(std::string_view name);
  static void Release(std::string_view name);

  /// By code, by the bound button of `pad`, or by the bound key, which counts for pad 1.
  static bool Held(std::string_view name, int pad = ANY_PAD);
  static bool Pressed(std::string_view name, int pad = ANY_PAD);
};

}  // namespace rt
