#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/Math.h"

/// The two ways to an operation, which is named as "Type.Operation": through a control, or directly.
namespace playtest {

/// Where a tap reaches the first control that is bound to the operation, in pixels. An empty `argument`
/// stands for any.
std::optional<rt::Vec2> FindControl(std::string_view operation, std::string_view argument = {});

/// A line for each control that a tap can reach: its place, its object and its operations.
std::vector<std::string> DescribeControls();

/// Calls the operation on the first live component of the type. Throws Failure when there is none.
void CallOperation(std::string_view operation, std::string_view argument = {});

}  // namespace playtest
