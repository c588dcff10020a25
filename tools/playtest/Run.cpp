/*
 * Runs a mode on a new driver and returns its report, even when the mode throws a standard
 * exception.
 */
#include "playtest/Run.h"

#include "core/sound/SoundChecks.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"
#include "runtime/assets/Resources.h"

namespace playtest {

Report Run(const Options& options, std::ostream& out, const Mode& mode) {
  Driver driver(options, out);
  try {
    mode(driver);
  } catch (const std::exception& fault) {
    // The driver's listener turns this into a report error, so ok() becomes false.
    rt::LogError("{}", fault.what());
  }
  return driver.Finish();
}

Mode CheckContent() {
  // Works without Launch, so no scene is opened.
  return [](Driver& driver) {
    const int files = rt::Resources::VerifyAll();
    if (files == 0) throw Failure("there is no content");
    SoundChecks::VerifyBoundEffects();
    driver.out << fmt::format("checked {} files\n", files);
  };
}

Mode PlayScript(std::string script) {
  // The closure owns the script, as it runs later.
  return [script = std::move(script)](Driver& driver) {
    driver.Launch();
    RunScript(driver, script);
  };
}

}  // namespace playtest
