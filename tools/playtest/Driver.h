#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "playtest/Options.h"
#include "playtest/Report.h"
#include "runtime/host/Log.h"
#include "runtime/host/World.h"

namespace playtest {

class Driver;
class Photographer;

/// Something that takes part in every frame of a run: one that plays, or one that takes notes.
class Agent {
 public:
  virtual ~Agent() = default;

  /// Input that is sent here reaches this frame.
  virtual void BeforeFrame(Driver& /*driver*/) {}
  virtual void AfterFrame(Driver& /*driver*/) {}
};

/// Runs the game on the headless platform, as fast as it can, and keeps the report.
class Driver {
 public:
  /// Makes an empty world. What commands print goes to `out`, and so does each new error.
  Driver(Options options, std::ostream& out);
  ~Driver();

  const Options options;
  std::ostream& out;
  platform::HeadlessPlatform platform;
  Report report;
  /// While set, frames do not count towards the report's timing.
  bool isChangingScreen = false;

  /// Opens the first scene.
  void Launch();
  /// Ends the world and makes an empty one on the same data.
  void RenewWorld();
  /// When the game quits, it is launched again on the same data.
  void Step(int frames = 1);
  void Pause(bool isPaused) { world->Pause(isPaused); }

  /// The run's one agent of that type, which joins when it is first asked for.
  template <class T>
  T& agent() {
    for (const auto& agent : agents) {
      if (T* found = dynamic_cast<T*>(agent.get())) return *found;
    }
    return static_cast<T&>(*agents.emplace_back(std::make_unique<T>()));
  }

  /// Fractions of the screen as pixels, both from the bottom left.
  rt::Vec2 ToPixels(rt::Vec2 fractions) const;
  /// Touches a pixel for one frame and lets go in the next.
  void Tap(rt::Vec2 pixel);

  /// Draws the last frame into a PNG file. A relative path lies in the shots folder, when there is one.
  void SavePicture(const std::string& file);

  /// Ends the world, which may still log errors, and completes the report.
  const Report& Finish();

 private:
  void CreateWorld();
  void EndWorld();
  void Relaunch();
  void RunFrame();
  void TakeNotes();

  rt::LogListener listener;
  std::unique_ptr<rt::StoragePort> diskStorage;
  std::unique_ptr<Photographer> photographer;  ///< Made for the first picture.
  std::optional<rt::World> world;
  std::vector<std::unique_ptr<Agent>> agents;
};

}  // namespace playtest
