/*
 * Starts the game from the command line. `main` puts the log printer in place, `Run` fills the
 * options from the build settings and lets the arguments override them, and `Play` builds the
 * platform and the world, loads the first scene and stays in the frame loop until it ends. A scene
 * that cannot be loaded, or an exception that gets as far as `main`, becomes a failing exit
 * status.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "FrameLoop.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/posix/Folders.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Log.h"
#include "runtime/host/World.h"
#include "runtime/scene/Scenes.h"

namespace {

void PrintProblem(rt::LogLevel level, std::string_view text) {
  if (level == rt::LogLevel::Info) return;
  const std::string line = fmt::format("{}: {}\n", level == rt::LogLevel::Error ? "error" : "warning", text);
  std::fputs(line.c_str(), stderr);
}

int Play(const platform::DesktopOptions& options, const std::string& scene) {
  // Declared before the world, which is given its ports, and so destroyed after it.
  platform::DesktopPlatform desktop(options);
  rt::World world(desktop.ports(), {platform::InstalledContentFolder()});
  if (!rt::Scenes::LoadNow(scene, rt::Scenes::Mode::Single)) return EXIT_FAILURE;
  RunFrameLoop(desktop, world);
  return EXIT_SUCCESS;
}

int Run(int argc, char** argv) {
  const rt::BuildSettings build;
  platform::DesktopOptions options{.title = build.displayName, .dataFolder = platform::UserDataFolder()};
  std::string scene = build.firstScene;

  // The options above already hold their defaults, so an argument that is left out changes nothing
  // and the help can show them.
  CLI::App app(build.displayName + ": a scrolling shoot-'em-up.");
  app.set_version_flag("--version", build.displayName + ' ' + build.applicationVersion);
  app.add_flag("--windowed", options.windowed, "Play in a window instead of on the full screen");
  app.add_option("--data-dir", options.dataFolder, "Where saves are kept")->capture_default_str();
  app.add_option("--locale", options.locale, "Play as on a device with this locale, such as ko_KR");
  app.add_option("--scene", scene, "The first scene")->capture_default_str();
  app.footer(
      "Scenes for developers:\n"
      "  Developer        the debug overlay and the test panels\n"
      "  UiGallery        every piece of the interface kit\n"
      "  BossActionTest   a boss's states, played by name\n"
      "  BossTurretTest   a turret's patterns with any enemy shot\n"
      "  Dev/Enemies      any record or run of records of a schedule\n"
      "  Dev/Shots        any row of the enemy shot table\n"
      "  Dev/GameOver     the count-down continue page");
  // The macro returns from `Run` itself on `--help`, `--version` or a faulty argument, so no
  // window is opened then.
  CLI11_PARSE(app, argc, argv);
  return Play(options, scene);
}

}  // namespace

int main(int argc, char** argv) {
  // Stands outside the `try`, so that it still prints what the handler logs.
  const rt::LogListener printer(PrintProblem);
  try {
    return Run(argc, argv);
  } catch (const std::exception& fault) {
    rt::Log(rt::LogLevel::Error, fault.what());
    return EXIT_FAILURE;
  }
}
