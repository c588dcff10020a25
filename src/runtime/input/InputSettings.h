#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Type.h"
#include "runtime/input/Controls.h"

namespace rt {

/// A key and a pad button, of which one acts as the other.
struct StandIn {
  static void Describe(Type<StandIn>& type);

  Key key = Key::None;
  PadButton button = PadButton::None;
};

/// The controls behind a name. As an axis it is the stronger of `axis` and the two buttons, times `scale`;
/// as a button it is `positive` or `key`.
struct InputBinding {
  static void Describe(Type<InputBinding>& type);

  std::string name;
  PadAxis axis = PadAxis::None;
  PadButton negative = PadButton::None;
  PadButton positive = PadButton::None;
  Key key = Key::None;
  float scale = 1;
};

/// The project's bindings, from Settings/Input.yaml.
class InputSettings : public Asset {
 public:
  static void Describe(Type<InputSettings>& type);

  /// Without the file nothing is bound.
  static const InputSettings& current();

  std::vector<StandIn> keysAsPad;
  std::vector<StandIn> buttonsAsKeys;
  std::vector<InputBinding> named;
  std::vector<InputBinding> virtuals;

  /// An unknown name is bound to nothing.
  const InputBinding& Named(std::string_view name) const;
  const InputBinding& Virtual(std::string_view name) const;
};

}  // namespace rt
