#pragma once

#include <string>
#include <vector>

#include "runtime/assets/Values.h"
#include "runtime/math/Random.h"

/// One value as an entry of a list. Content writes the value itself.
template <class T>
struct GenericInspecter {
  void Read(const rt::Node& node, rt::Object* owner) { rt::ReadValue(someField, node, owner); }

  T someField;
};

/// Names of animation states to choose from.
struct GenericList : GenericInspecter<std::vector<std::string>> {
  /// The list must not be empty.
  const std::string& Pick() const {
    return someField[rt::Random::Int(0, static_cast<int>(someField.size()))];
  }
};
