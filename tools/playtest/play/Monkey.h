#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Run.h"
#include "runtime/math/Generator.h"

namespace playtest {

/// Taps, presses, plugs and pauses at random, and fails when the game gets stuck.
class Monkey : public Agent {
 public:
  void Seed(std::uint64_t seed) { random = rt::Generator(seed); }

  void BeforeFrame(Driver& driver) override;
  void AfterFrame(Driver& driver) override;

 private:
  /// It keeps to one way of acting for a while, since pure chance rarely gets far.
  enum class Mood { Tapping, Keys, Pads, Everything, Watching, Changes, Playing };

  void ChangeMood(Driver& driver);
  /// Does what a player does who wants to get on, and now and then anything.
  void Play(Driver& driver);
  void ChooseGame(Driver& driver);
  void Act(Driver& driver);
  void TapControl(Driver& driver);
  void UseFinger(Driver& driver);
  void UseKey(Driver& driver);
  void UsePad(Driver& driver);
  void Disturb(Driver& driver);
  /// Plays on to the next change of screen, and leaves the stage by any way out.
  void SeekChange(Driver& driver);
  /// Watches for each phase of a change of screen, and aims presses at the frames after it and through the
  /// reveal. Fails when anything opens meanwhile.
  void WatchChange(Driver& driver);
  void Aim(const Driver& driver, int latest);
  /// Something that opens a page, a menu or a panel, or a tap on a control of the screen being left or of the
  /// one that is revealed.
  void PressOpening(Driver& driver);

  rt::Generator random;
  Mood mood = Mood::Tapping;
  int moodFrames = 0;
  std::array<bool, 3> isFingerDown{};
  bool isPaused = false;
  /// The frames at which to press while a change runs.
  std::vector<std::int64_t> aimed;
  bool wasChanging = false;
  bool wasUnderWay = false;
  double lastTop = 0;
  using Openings = std::array<double, 4>;
  Openings lastOpenings{};
  /// Where the controls of the screen being left were, in the last frame before its decision.
  std::vector<rt::Vec2> leaving;

  // Frames for which each has lasted.
  int stoppedUnasked = 0;
  int changing = 0;
  int unchanged = 0;
  int covered = 0;
  double lastState = 0;
};

/// Launches the game and lets the monkey loose on it.
Mode PlayMonkey(int frames);

}  // namespace playtest
