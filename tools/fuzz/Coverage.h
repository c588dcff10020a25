#pragma once

/// Which branches the instrumented code takes, and roughly how often. Outside the sanitizer build nothing is
/// instrumented, and no run finds anything new.
namespace fuzz::Coverage {

void BeginRun();
/// Answers whether the run did anything that no earlier one did.
bool EndRun();
/// How many different branches all runs have taken.
int branches();

}  // namespace fuzz::Coverage
