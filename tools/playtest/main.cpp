/*
 * Turns the command line into Options and one Mode, runs them, and prints the report. CLI11 calls
 * the functions given here while it parses: they fill the options, read the script and set the
 * mode, so the game starts only after a parse that succeeded. The exit code follows the report; an
 * exception that gets as far as main goes to standard error and also counts as failure.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "platform/posix/Folders.h"
#include "playtest/ModelViewer.h"
#include "playtest/Run.h"
#include "playtest/play/Campaign.h"
#include "playtest/play/Monkey.h"
#include "runtime/audio/AssetBundle.h"
#include "runtime/host/Log.h"
#include "runtime/host/Strings.h"

namespace {

// The longest width or height that SetSize accepts, in pixels.
constexpr int MAX_PICTURE_SIDE = 8192;

void SetSize(playtest::Options& options, const std::string& size) {
  const auto sides = rt::Split(size, 'x');
  // A side that is no number becomes 0, which the check below refuses. A lone 1280 would give 1280
  // for both sides, so the number of parts is checked too.
  options.width = rt::ParseInt(sides.front()).value_or(0);
  options.height = rt::ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < 1 || longer > MAX_PICTURE_SIDE) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
}

/// A whole bake stands alone; any other folder lies over the game's content.
void AddContent(playtest::Options& options, const std::string& folder) {
  // The list already holds the installed content from main. A folder with this entry replaces it;
  // one without is added behind it.
  if (std::filesystem::exists(std::filesystem::path(folder) / rt::AssetBundle::FOLDER))
    options.contentFolders.clear();
  options.contentFolders.push_back(folder);
}

void AddOptions(CLI::App& app, playtest::Options& options) {
  using Text = const std::string&;
  app.add_option("--seed", options.seed, "The same seed and input give the same game");
  app.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: a fresh folder)");
  app.add_option_function<std::string>(
         "--content", [&](Text folder) { AddContent(options, folder); },
         "Another bake, or files to lay over the game's")
      ->check(CLI::ExistingDirectory);
  app.add_option("--scene", options.scene, "The first scene");
  app.add_option("--locale", options.locale, "The device's locale, such as ko_KR");
  app.add_option_function<std::string>(
      "--size", [&](Text size) { SetSize(options, size); }, "The screen, as WxH");
  app.add_option("--shots", options.shotsFolder, "Where pictures go");
  // The check refuses zero and negative intervals while parsing.
  app.add_option("--every", options.shotInterval, "Frames between pictures")->check(CLI::PositiveNumber);
}

std::string ReadScript(const std::string& path) {
  std::ifstream file;
  if (path != "-") file.open(path);
  std::istream& in = path == "-" ? std::cin : file;
  // On POSIX a directory can be opened as a stream, so the stream's state alone does not rule one
  // out.
  if (!in || std::filesystem::is_directory(path)) throw CLI::FileError::Missing(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

void AddCampaign(CLI::App& app, playtest::Mode& mode) {
  // The options below write into this object during the parse, after this function has returned.
  // The callback shares its ownership, which keeps it alive until then.
  const auto campaign = std::make_shared<playtest::Campaign>();
  playtest::NewGame& game = campaign->game;
  CLI::App& command =
      *app.add_subcommand("campaign", "Let the pilot fly from the title to the end of the ending");
  command.add_option("--craft", game.craft)->check(CLI::IsMember({"comanche", "apache", "hokum"}));
  command.add_option("--difficulty", game.difficulty)->check(CLI::IsMember({0, 2, 4, 6}));
  command.add_option("--players", game.players)->check(CLI::Range(1, 2));
  command.add_option("--stage", game.stage, "Only the stage with this scene");
  command.add_flag("--mortal", campaign->isMortal, "Shots kill; continue for ever");
  command.add_flag("--pacifist", campaign->isPacifist, "Nothing is ever hit");
  // This runs once the subcommand's own options are stored, so the copy put into the mode has
  // their final values.
  command.callback([&mode, campaign] { mode = *campaign; });
}

/// Each subcommand that is chosen sets `mode`.
void AddModes(CLI::App& app, playtest::Mode& mode) {
  // With no argument to take, this command sets the mode in its own callback; script, monkey and
  // view set it from their required argument.
  app.add_subcommand("check", "Load everything; verify every reference, index, event and table")
      ->callback([&] { mode = playtest::CheckContent(); });

  app.add_subcommand("script", "Run a script")
      ->add_option_function<std::string>(
          "FILE", [&](const std::string& path) { mode = playtest::PlayScript(ReadScript(path)); },
          "The script; - is standard input")
      ->required();

  AddCampaign(app, mode);

  app.add_subcommand("monkey", "Random taps, keys, pads, pauses and plugs")
      ->add_option_function<int>("--frames", [&](int frames) { mode = playtest::PlayMonkey(frames); })
      ->required();

  app.add_subcommand("view", "Save a picture of a template or a model from three sides")
      ->add_option_function<std::string>(
          "RESOURCE", [&](const std::string& path) { mode = playtest::ModelViewer(path); },
          "Its resource path")
      ->required();
}

}  // namespace

int main(int argc, char** argv) try {
  playtest::Options options{.contentFolders = {platform::InstalledContentFolder()}};
  playtest::Mode mode;
  bool isVerbose = false;

  CLI::App app("Runs Rotorwake without a display. The last line of output is a report in JSON.");
  // Subcommands inherit fallthrough when they are added, so this must come before AddModes. It
  // lets shared options follow the subcommand, as in "check --seed 5". Exactly one subcommand is
  // required, so the mode is set by the time Run gets it.
  app.fallthrough()->require_subcommand(1);
  app.add_flag("--verbose", isVerbose, "Print the whole log, not only its errors");
  AddOptions(app, options);
  AddModes(app, mode);
  // On a parse error or a call for help this macro returns from main with CLI11's own message and
  // exit code.
  CLI11_PARSE(app, argc, argv);

  // Made before Run, to hear the log from the run's beginning. It passes over errors even with
  // --verbose.
  const rt::LogListener printer([&](rt::LogLevel level, std::string_view text) {
    if (isVerbose && level != rt::LogLevel::Error) std::cout << text << '\n';
  });
  const playtest::Report report = playtest::Run(options, std::cout, mode);
  std::cout << report.ToJson() << '\n';
  return report.ok() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return EXIT_FAILURE;
}
