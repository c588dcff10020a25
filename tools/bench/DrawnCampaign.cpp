#include <sys/resource.h>

#include <chrono>
#include <map>
#include <sstream>

#include <benchmark/benchmark.h>

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"
#include "platform/posix/Folders.h"
#include "playtest/Driver.h"
#include "playtest/Run.h"
#include "playtest/play/Campaign.h"
#include "runtime/render/Picture.h"
#include "runtime/scene/Scenes.h"
#include "stage/timeline/StageManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int VERY_HARD = 6;
constexpr int FRAMES_BETWEEN_PICTURES = 30;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Draws some of the frames as the game would, and times that and the changes of screen.
class Stopwatch : public playtest::Agent {
 public:
  struct Stage {
    double loadMs = 0;  ///< All the work of the screen change that leads to it.
    std::vector<double> drawMs;
  };

  std::map<std::string, Stage> stages;

  void BeforeFrame(playtest::Driver& /*driver*/) override { frameStart = Clock::now(); }

  void AfterFrame(playtest::Driver& driver) override {
    if (driver.isChangingScreen) changeMs += MillisecondsSince(frameStart);
    const rt::Ref<StageManager> current = StageManager::current();
    Stage* stage = current && !driver.isChangingScreen ? &stages[current->object().scene().name] : nullptr;
    if (stage) stage->loadMs += changeMs;
    if (!driver.isChangingScreen) changeMs = 0;

    if (driver.report.frames % FRAMES_BETWEEN_PICTURES != 0) return;
    const Clock::time_point start = Clock::now();
    renderer.Draw(rt::Picture::list());
    renderer.Capture();  // Waits until the picture is there, and copies it as presenting does.
    if (stage) stage->drawMs.push_back(MillisecondsSince(start));
  }

 private:
  platform::Window window{{.title = "bench", .offscreen = true, .vsync = false}};
  platform::GlRenderer renderer{window};
  Clock::time_point frameStart;
  double changeMs = 0;
};

/// A whole game on VERY HARD at 1280 x 720. For each stage it reports the milliseconds to load it and to draw
/// its median frame, and for the process its peak memory.
void DrawnCampaign(benchmark::State& state) {
  const auto play = [&](playtest::Driver& driver) {
    Stopwatch& stopwatch = driver.agent<Stopwatch>();
    playtest::Campaign{.game = {.difficulty = VERY_HARD}}(driver);
    for (auto& [name, stage] : stopwatch.stages) {
      std::ranges::sort(stage.drawMs);
      state.counters["drawMs:" + name] = stage.drawMs.at(stage.drawMs.size() / 2);
      state.counters["loadMs:" + name] = stage.loadMs;
    }
  };

  for ([[maybe_unused]] auto iteration : state) {
    std::ostringstream errors;
    if (!playtest::Run({.contentFolders = {platform::InstalledContentFolder()}}, errors, play).ok()) {
      state.SkipWithError(errors.str().c_str());
    }
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(DrawnCampaign)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
