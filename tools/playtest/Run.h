#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "playtest/Options.h"
#include "playtest/Report.h"

namespace playtest {

class Driver;

/// What a run does with its world. It throws to fail.
using Mode = std::function<void(Driver&)>;

/// One whole run, from a new world to its end. A failure becomes an error of the report.
Report Run(const Options& options, std::ostream& out, const Mode& mode);

/// Loads all content without playing it.
Mode CheckContent();
/// Launches the game and runs a script.
Mode PlayScript(std::string script);

}  // namespace playtest
