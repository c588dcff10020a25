/*
 * Feeds simulated pads and touches to the platform, steps the scene and checks what the game reads
 * back through InputUpdater and VirtualInput. TouchTest builds the saved settings, the player
 * state and the touch controls together, since the side and the panel in use are set through
 * SaveUser and put on screen by UpdateDisplay. The lever and gyro tests need no touch and call
 * their target directly.
 */
#include "core/input/InputUpdater.h"
#include "core/input/JoystickSelection.h"
#include "core/input/MobileJoystick.h"
#include "core/save/SaveUser.h"
#include "runtime/input/VirtualInput.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "stage/gamestate/PlayerInfo.h"
#include "support/SceneTest.h"

namespace {

using PadTest = SceneTest;

// Asking for pad 0 also reports the hold on pad 2, while pad 1 stays silent throughout. The first
// repeat comes 45 frames after the press and later ones 15 apart.
TEST_F(PadTest, AHeldDirectionPressesOnceAndThenRepeats) {
  Build("Input: {InputUpdater: {}}");
  platform.input.Connect(2);
  platform.input.Hold(2, rt::PadButton::Left);
  std::vector<int> presses, pulses;
  for (int frame = 1; frame <= 80; ++frame) {
    Step();
    if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Left, 2)) presses.push_back(frame);
    if (InputUpdater::GetRepeatAxis(InputUpdater::AxisButton::Left, 0)) pulses.push_back(frame);
    EXPECT_FALSE(InputUpdater::GetStateAxis(InputUpdater::AxisButton::Left, 1));
  }
  EXPECT_THAT(presses, testing::ElementsAre(1));
  EXPECT_THAT(pulses, testing::ElementsAre(1, 46, 61, 76));
}

/// The game's own touch controls.
class TouchTest : public SceneTest {
 protected:
  static constexpr rt::Vec2 LEFT{200, 560};
  static constexpr rt::Vec2 RIGHT{1100, 560};

  TouchTest() {
    Build(R"(
      Options: {OptionSetting: {}}
      Record: {SaveUser: {}, PlayerInfo: {}}
      Controls: {extends: Prefab/UI/Touch/Controls})");
    Step(2);
  }

  void Drag(rt::Vec2 from, rt::Vec2 by, int finger = 0) {
    platform.input.TouchDown(from, finger);
    Step();
    platform.input.TouchMove(from + by, finger);
    Step();
  }
  void Lift(int finger = 0) {
    platform.input.TouchUp({}, finger);
    Step();
  }
  static float Axis(std::string_view name) { return rt::VirtualInput::Axis(name); }
};

TEST_F(TouchTest, EachThumbWorksItsOwnSide) {
  Drag(RIGHT, {0, 150}, 0);
  Drag(LEFT, {128, 0}, 1);
  // Horizontal is one frame's movement and is gone after the next step, while DirectionVertical
  // lasts as long as the thumb is held out. Further down 30 units give 0.5, so 150 lie past full
  // deflection and read 1.
  EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.1F);
  EXPECT_FLOAT_EQ(Axis("DirectionVertical"), 1);
  Step();
  EXPECT_EQ(Axis("Horizontal"), 0);

  // The lifted finger's id is given out again, on the other side.
  Lift(0);
  Drag(LEFT + rt::Vec2(0, -100), {0, 50}, 0);
  EXPECT_EQ(Axis("DirectionVertical"), 0);
  Lift(0);
  Lift(1);

  SaveUser::IsLeft(1);
  JoystickSelection::Instance->UpdateDisplay();
  Step();
  Drag(LEFT, {-30, 0});
  EXPECT_FLOAT_EQ(Axis("DirectionHorizontal"), -0.5F);
}

TEST_F(TouchTest, ThreeQuickTapsOrTheButtonAreAnOptionAttack) {
  const auto attacks = [&](rt::Vec2 point, int taps, int framesApart) {
    StepSeconds(1);
    int count = 0;
    for (int frame = 0; frame < taps * framesApart; ++frame) {
      if (frame % framesApart == 0) platform.input.Tap(point);
      Step();
      count += rt::VirtualInput::Pressed("Option");
    }
    return count;
  };
  EXPECT_EQ(attacks(LEFT, 3, 12), 1);
  // Taps 18 frames apart are too slow to join up, however many follow, while three at frames 0, 12
  // and 24 count as one attack.
  EXPECT_EQ(attacks(LEFT, 5, 18), 0);
  EXPECT_EQ(attacks(Find<rt::Canvas>().ScreenCenterOf(Find("OptionButton")), 1, 5), 1);
}

TEST_F(TouchTest, TheSliderTurnsAndAChangeOfPanelLeavesNoDeflection) {
  Drag(RIGHT, {100, 0});
  SaveUser::OperationType(1);
  JoystickSelection::Instance->UpdateDisplay();
  // Read without a Step in between, so UpdateDisplay itself must drop the deflection although the
  // finger is still down.
  EXPECT_EQ(Axis("DirectionHorizontal"), 0);
  Lift();

  Drag(Find<rt::Canvas>().ScreenCenterOf(Find("RightSlider")), {-57.5F, 0});
  EXPECT_NEAR(Axis("TurnAxis"), -0.5F, 1e-3F);
  Lift();
  EXPECT_EQ(Axis("TurnAxis"), 0);
}

// (0.2, -0.25) is about 0.32 long and falls in the dead zone. Beyond it the nearest way counts:
// (0.87, 0.5) stands at 30 degrees and turns diagonal, (0.98, -0.17) at about -10 and goes
// straight right.
TEST(LeverTest, SnapsToEightWaysOutsideTheDeadZone) {
  const MobileJoystick stick;
  EXPECT_EQ(stick.ConvertLever(0.2F, -0.25F), rt::Vec2(0, 0));
  EXPECT_EQ(stick.ConvertLever(0.87F, 0.5F), rt::Vec2(1, 1));
  EXPECT_EQ(stick.ConvertLever(0.98F, -0.17F), rt::Vec2(1, 0));
  EXPECT_EQ(stick.ConvertLever(-0.1F, -1), rt::Vec2(0, -1));
}

TEST_F(TouchTest, TheGyroSliderSetsAndShowsTheSensitivity) {
  Build(R"(
    Gyro:
      Slider: {onChange: GyroController.OnChangeValue}
      Text: {}
      GyroController: {slider: ., value: .})");
  Find<rt::Slider>("Gyro").value(0.25F);
  EXPECT_EQ(Find<rt::Text>("Gyro").text, "0.25");
  EXPECT_EQ(PlayerInfo::gyroSensitivity(), 0.25F);
}

}  // namespace
