/*
 * Runs the fuzz targets, either replaying stored texts or searching for new ones until a time is
 * up. Both ways go through Run, which gives each step a driver of its own and a fresh time limit.
 * The search feeds mutated texts to the target's read step, lets the coverage decide which join
 * the corpus, and plays some of them too. A fault leaves the loop as an exception, which `main`
 * turns into a failing exit code.
 */
#include <sys/time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <fmt/core.h>

#include "fuzz/Coverage.h"
#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"
#include "playtest/Driver.h"
#include "runtime/host/Strings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using fuzz::Target;

/// One text that takes more processor time than this ends the program with SIGPROF.
constexpr itimerval PATIENCE{.it_value = {.tv_sec = 60}};

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
  return {std::istreambuf_iterator<char>(in), {}};
}

/// What the step prints goes to `out`.
void Run(Target::Step step, std::string_view text, bool needsContent, std::ostream& out) {
  // Setting the timer again restarts the full allowance for each step. It measures processor time,
  // so waiting does not use it up.
  setitimer(ITIMER_PROF, &PATIENCE, nullptr);
  playtest::Options options;
  if (needsContent) options.contentFolders = {DATA_DIR, SOURCE_DIR "/tests/fixtures"};
  playtest::Driver driver(options, out);
  step(driver, text);
}

void Replay(const Target& target, const fs::path& file) {
  // `endl` flushes, so the name is already out if the run ends the program.
  std::cout << file.string() << std::endl;
  Run(target.read, Contents(file), target.readsContent, std::cout);
  if (target.play) Run(target.play, Contents(file), true, std::cout);
}

// The set sorts the paths, since a directory is listed in no particular order.
std::set<fs::path> SeedsOf(const Target& target) {
  return {fs::directory_iterator(fs::path(SOURCE_DIR "/tools/fuzz/seeds") / target.name), {}};
}

/// Keeps each text that reaches new code as a start for further ones. Half of the time goes to playing.
void Search(const Target& target, std::chrono::seconds duration) {
  // Overwritten with each text before it is read. An exception skips the removal at the end of the
  // search, so the file then holds the text that failed.
  const std::string suspect = fmt::format("{}.finding", target.name);
  const Clock::time_point start = Clock::now();
  fuzz::Mutator mutator(start.time_since_epoch().count());
  for (const fs::path& seed : SeedsOf(target)) mutator.corpus.push_back(Contents(seed));

  // A stream without a buffer discards what is written to it.
  std::ostream nowhere(nullptr);
  Clock::duration playing{};
  int reads = 0, plays = 0;
  for (; Clock::now() - start < duration; ++reads) {
    const std::string text = mutator.Next();
    // Written beforehand, since a sanitizer ends the program on the spot.
    std::ofstream(suspect, std::ios::binary) << text;
    fuzz::Coverage::BeginRun();
    Run(target.read, text, target.readsContent, nowhere);
    // Only reading is judged. What playing adds to the hits is cleared by the next `BeginRun`.
    if (fuzz::Coverage::EndRun()) mutator.corpus.push_back(text);

    // After 100 seconds with 40 spent on playing, this text is played as well; with 50 spent, it
    // is only read. Since the share is checked beforehand, one long play can exceed it, and the
    // next texts are then only read until it evens out.
    if (const Clock::time_point now = Clock::now(); target.play && playing < (now - start) / 2) {
      Run(target.play, text, true, nowhere);
      playing += Clock::now() - now;
      ++plays;
    }
  }
  fs::remove(suspect);
  std::cout << fmt::format("{}: {} texts read, {} played, {} kept, {} branches\n", target.name, reads, plays,
                           mutator.corpus.size(), fuzz::Coverage::branches());
}

int Usage() {
  std::cerr << "fuzz TARGET           runs the target's seeds\n"
               "fuzz TARGET SECONDS   searches; a text that fails is left in TARGET.finding\n"
               "fuzz TARGET FILE      runs that text\n"
               "targets:";
  for (const Target& target : fuzz::AllTargets()) std::cerr << ' ' << target.name;
  std::cerr << '\n';
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2 || argc > 3) return Usage();
  const auto target = std::ranges::find(fuzz::AllTargets(), argv[1], &Target::name);
  if (target == fuzz::AllTargets().end()) return Usage();

  if (argc == 2) {
    for (const fs::path& seed : SeedsOf(*target)) Replay(*target, seed);
  } else if (const std::optional<int> seconds = rt::ParseInt(argv[2])) {
    // An argument that parses as a whole number is taken as a duration, even if a file has that
    // name.
    Search(*target, std::chrono::seconds(*seconds));
  } else {
    Replay(*target, argv[2]);
  }
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return EXIT_FAILURE;
}
