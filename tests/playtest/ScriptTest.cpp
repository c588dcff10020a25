/*
 * Plays short text scripts against a small scene and checks their effect on the game, the printed
 * output and the report. The scene lies in a temporary content folder, and its probe component
 * turns keys, pad, taps and pauses into changes of the time scale. Scripts read that scale back
 * with expect and until, so one number shows whether a command arrived. Other tests feed in
 * commands that must fail, compare the hashes of runs and check unused content.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Run.h"
#include "runtime/host/Device.h"
#include "runtime/input/Input.h"
#include "runtime/math/Random.h"
#include "runtime/scene/Object.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Shows what reaches it through the time scale, which scripts can read.
class ScriptProbe : public rt::Component {
 public:
  static void Describe(rt::Type<ScriptProbe>& type) { RT_OPERATIONS(type, Scale, Complain, Quit); }

  static void Scale(float value) { rt::Time::scale(value); }
  // The quotes and the byte 0xFF, which is not valid UTF-8, must not break the JSON that a test
  // below parses.
  static void Complain() { rt::LogError("a \"complaint\" \xFF"); }
  static void Quit() { rt::Device::Quit(); }

 protected:
  void OnFrame() override {
    // Drawing a random number in each frame makes the state depend on the seed, which the test of
    // the hash relies on.
    transform().localPosition({rt::Random::Float(), 0, 0});
    if (rt::Input::Pressed(rt::Key::Space)) Scale(rt::Time::scale() + 1);
    if (rt::Input::Held(rt::PadButton::RightShoulder, 2)) Scale(rt::Input::LeftStick(2).y);
  }
  void OnAppPause(bool isPaused) override { Scale(isPaused ? 0 : 1); }
};
RT_REGISTER(ScriptProbe);

// Cover lies over Covered at the same place and is twice as wide, so a tap meant for Covered must
// fail.
constexpr const char* SCENE = R"(
objects:
  Probe: {ScriptProbe: {}}
  Screen:
    Canvas: {}
    children:
      Two: {RectTransform: {at: [-300, 0], size: 100}, Image: {}, Button: {onClick: ScriptProbe.Scale 2}}
      Three: {RectTransform: {at: [0, 0], size: 100}, Image: {}, Button: {onClick: ScriptProbe.Scale 3}}
      Covered: {RectTransform: {at: [300, 0], size: 100}, Image: {}, Button: {onClick: ScriptProbe.Scale 4}}
      Cover: {RectTransform: {at: [300, 0], size: 200}, Image: {}}
)";

class ScriptTest : public testing::Test {
 protected:
  ScriptTest() {
    std::filesystem::create_directory(folder.path() + "/Scene");
    std::ofstream(folder.path() + "/Scene/Probe.yaml") << SCENE;
  }

  playtest::Report Play(const std::string& script) {
    return playtest::Run(options, out, playtest::PlayScript(script));
  }

  // Must stay above options, whose initializer reads its path: members are built in the order of
  // declaration.
  TempFolder folder;
  playtest::Options options{.contentFolders = {DataFolder(), folder.path()}, .scene = "Probe"};
  std::ostringstream out;
};

TEST_F(ScriptTest, CommandsReachTheGameThroughItsInput) {
  // The scale goes from 1 to 3 by two presses, to 2 by the button, to 3 by the tap in the middle
  // and back to 2 by the touch on the left.
  const playtest::Report report = Play(R"(
    key space             # two presses in a row both count
    key Space
    expect timeScale == 3
    tap ScriptProbe.Scale 2
    expect timeScale == 2
    tap 0.5 0.5
    expect timeScale > 2.5
    touch 1 down 0.27 0.5
    touch 1 up 0.27 0.5
    until timeScale < 3 2
    pad 2 connect
    pad 2 axis lefty 0.3
    pad 2 rightshoulder
    expect timeScale == 0.3
    app pause
    expect timeScale == 0
    call ScriptProbe.Scale 5
    state
    controls
    call ScriptProbe.Quit
    frames 1
    expect timeScale == 1
  )");
  EXPECT_THAT(report.errors, IsEmpty());
  EXPECT_THAT(report.typesUsed, testing::Contains("ScriptProbe"));
  EXPECT_THAT(out.str(), AllOf(HasSubstr("\"timeScale\":5"), HasSubstr("Three | ScriptProbe.Scale 3"),
                               Not(HasSubstr("Covered"))));
}

TEST_F(ScriptTest, AFailingCommandEndsTheRunWithItsLineNumber) {
  for (const std::string command :
       {"fly", "frames", "frames -1", "frames 1 2", "key Hyper", "pad 5 A", "pad 1 A sideways",
        "expect nothing == 0", "expect timeScale != 1", "expect timeScale = 1", "until timeScale > 1 3",
        "tap ScriptProbe.Scale 4", "call ScriptProbe.Fly", "call Nobody.Scale", "shot /proc/nowhere/a.png"}) {
    const playtest::Report report = Play("frames 1\n\n" + command + "\nframes 100");
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("line 3: " + command)));
    EXPECT_LT(report.frames, 100);
  }
}

TEST_F(ScriptTest, ALoggedErrorSpoilsTheReportAndTheHashTellsGamesApart) {
  const auto reportOf = [&](const std::string& script) {
    return nlohmann::json::parse(Play(script).ToJson());
  };
  const auto first = reportOf("frames 120");
  EXPECT_EQ(first["ok"], true);
  EXPECT_EQ(first["frames"], 120);
  EXPECT_EQ(first["hash"], reportOf("frames 120")["hash"]);
  // Another seed gives the probe other random positions, so the hash must differ after the same
  // number of frames.
  options.seed = 2;
  EXPECT_NE(first["hash"], reportOf("frames 120")["hash"]);
  EXPECT_EQ(reportOf("call ScriptProbe.Complain")["ok"], false);
}

TEST_F(ScriptTest, TheCheckFindsAFaultInAFileThatNothingUses) {
  std::ofstream(folder.path() + "/Stray.yaml") << "ScriptProbe: {nonsense: 1}";
  EXPECT_THAT(playtest::Run(options, out, playtest::CheckContent()).errors,
              testing::Contains(AllOf(HasSubstr("Stray.yaml:1"), HasSubstr("nonsense"))));
}

}  // namespace
