#pragma once

#include <optional>
#include <string_view>

#include "runtime/host/Strings.h"
#include "runtime/math/Math.h"

/// "x,y,z" as an event writes it; none when the text does not start with three numbers.
inline std::optional<rt::Vec3> ParseVector(std::string_view text) {
  const auto pieces = rt::Split(text, ',');
  if (pieces.size() < 3) return {};
  rt::Vec3 vector;
  for (int axis = 0; axis < 3; ++axis) {
    const auto value = rt::ParseFloat(pieces[axis]);
    if (!value) return {};
    vector[axis] = *value;
  }
  return vector;
}
