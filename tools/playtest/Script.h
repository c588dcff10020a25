#pragma once

#include <string_view>

namespace playtest {

class Driver;

/// Runs the commands of a script, one a line, on a launched game. The first that fails throws a Failure with
/// its line number.
void RunScript(Driver& driver, std::string_view script);

}  // namespace playtest
