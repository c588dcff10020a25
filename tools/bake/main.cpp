/*
 * Reads the command line into the options, runs the baker once and prints its report. Notes and
 * the summary go to standard output and errors to standard error; the exit code is 1 if the report
 * holds an error or an exception reaches main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "bake/Baker.h"
#include "bake/Files.h"

int main(int argc, char** argv) try {
  bake::Options options;
  options.threads = std::thread::hardware_concurrency();
  bool list = false;

  CLI::App app("Turns Rotorwake's content into the files that the game loads.");
  app.add_option("CONTENT_DIR", options.contentDir, "The sources")->required()->check(CLI::ExistingDirectory);
  app.add_option("OUT_DIR", options.outDir, "Where the results go")->required();
  app.add_option("-j,--jobs", options.threads, "Sources to bake at once");
  app.add_flag("-l,--list", list, "Print triangle counts, bounds and sound lengths");
  // The macro returns from main by itself after --help or a bad argument, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);

  // A changed baker may bake differently, so the program itself is its version.
  options.version = bake::Hash(bake::ReadFile("/proc/self/exe")) | 1;
  const bake::Report report = bake::Bake(options);
  for (const auto& [path, note] : report.outputs) {
    if (list && !note.empty()) fmt::print("{:<52} {}\n", path, note);
  }
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  // A run that changed nothing and met no error prints no summary.
  if (report.baked || report.removed || !report.errors.empty()) {
    fmt::print("bake: {} baked, {} removed, {} failed\n", report.baked, report.removed, report.errors.size());
  }
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& fault) {
  std::fprintf(stderr, "bake: %s\n", fault.what());
  return 1;
}
