/*
 * Feeds key, touch and pad events into a headless device and reads them back through the per-frame
 * input state and the virtual controls. Events queue up between steps, and a step turns them into
 * the pressed, held and released state of one frame. Presses and touches too short for a frame are
 * therefore spread over the following ones. Virtual controls combine what code writes with the
 * keys and pads.
 */
#include "runtime/input/Input.h"

#include "runtime/input/VirtualInput.h"
#include "support/SceneTest.h"

namespace {

using rt::Input;
using rt::Key;
using rt::PadAxis;
using rt::PadButton;
using rt::TouchPhase;
using rt::VirtualInput;

class InputTest : public SceneTest {
 protected:
  platform::HeadlessInput& input = platform.input;
};

TEST_F(InputTest, PressesShorterThanAFrameAllCountAndHoldNoOtherKeyUp) {
  input.Press(Key::Space);
  input.Press(Key::Space);
  input.Press(Key::A);

  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(Input::Pressed(Key::A), frame == 0);
    // One mark per frame: v for pressed, ^ for released, a dot for neither. Two quick presses need
    // four frames, "v^v^", while the single press of A still shows in the first.
    seen += Input::Pressed(Key::Space) ? 'v' : Input::Released(Key::Space) ? '^' : '.';
  }
  EXPECT_EQ(seen, "v^v^.");
}

TEST_F(InputTest, AFlickWithinOneFrameBeginsWhereItWentDownAndEndsWhereItWentUp) {
  input.TouchDown({10, 10}, 3);
  input.TouchDown({500, 500}, 1);
  input.TouchMove({20, 10}, 3);
  input.TouchUp({30, 10}, 3);

  Step();
  ASSERT_EQ(Input::touches().size(), 2U);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
  // The finger has already moved and lifted, but its first frame reports only where it went down.
  EXPECT_EQ(Input::pointerPosition(), rt::Vec2(10, 10));
  EXPECT_TRUE(Input::pointerPressed());

  Step();
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
  // The end frame covers the whole way, from x = 10 to x = 30, with the move to 20 merged into it.
  EXPECT_EQ(Input::touches()[0].delta, rt::Vec2(20, 0));
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Resting);

  Step();
  ASSERT_EQ(Input::touches().size(), 1U);
  // Finger 3 has left the list, so the finger still down moves to the front and now acts as the
  // pointer.
  EXPECT_EQ(Input::touches()[0].fingerId, 1);
  EXPECT_TRUE(Input::pointerHeld());
}

TEST_F(InputTest, AnyPadSeesAPressWhileAnotherPadHoldsTheButton) {
  input.Connect(1);
  input.Connect(2);
  input.Hold(1, PadButton::A);
  Step(2);
  input.Hold(2, PadButton::A);
  Step();
  // Pad 1 has held the button since earlier frames, so the press shows only if each pad's change
  // is judged separately before they are joined.
  EXPECT_TRUE(Input::Pressed(PadButton::A, rt::ANY_PAD));
  EXPECT_TRUE(Input::NamedPressed("Submit"));
  EXPECT_FALSE(Input::Pressed(PadButton::A, 1));

  // The game makes buttons and pads from plain numbers.
  EXPECT_FALSE(Input::Held(static_cast<PadButton>(99), 1));
  EXPECT_FALSE(Input::Held(PadButton::A, -1));
  EXPECT_FALSE(Input::Held(PadButton::A, 5));
}

TEST_F(InputTest, KeysArePadOneInMenusButNeitherConnectItNorMoveTheCraft) {
  input.Hold(Key::Right);
  input.Hold(Key::Enter);
  Step();
  EXPECT_EQ(Input::DPad(1), rt::Vec2(1, 0));
  EXPECT_EQ(Input::DPad(2), rt::Vec2());
  EXPECT_TRUE(Input::Pressed(PadButton::A, 1));
  EXPECT_EQ(Input::NamedAxis("Horizontal"), 1);
  EXPECT_EQ(Input::connectedPads(), 0);
  // The same arrow key that steers menus leaves the craft's axis at zero.
  EXPECT_EQ(VirtualInput::Axis("Horizontal", 1), 0);

  input.Connect(2);
  input.Press(2, PadButton::Back);
  Step();
  // The link also runs the other way: Back on a pad counts as the Escape key.
  EXPECT_TRUE(Input::Pressed(Key::Escape));
}

TEST_F(InputTest, AVirtualAxisIsWhatCodeWrotePlusThatPadsControl) {
  input.Connect(1);
  input.Connect(2);
  input.Tilt(1, PadAxis::LeftX, 0.5F);
  input.Hold(2, PadButton::Left);
  Step();
  VirtualInput::RegisterAxis("Horizontal");
  // Registrations are counted: after two, a single unregister leaves the axis and its written
  // value in place.
  VirtualInput::RegisterAxis("Horizontal");
  VirtualInput::WriteAxis("Horizontal", 0.25F);
  VirtualInput::UnregisterAxis("Horizontal");
  // The pad's share is scaled by 0.01 unless a third argument says otherwise: 0.25 + 0.5 × 0.01 =
  // 0.255 for pad 1, and 0.25 - 1 × 0.01 = 0.24 for pad 2.
  EXPECT_FLOAT_EQ(VirtualInput::Axis("Horizontal", 1), 0.255F);
  EXPECT_FLOAT_EQ(VirtualInput::Axis("Horizontal", 2), 0.24F);

  VirtualInput::UnregisterAxis("Horizontal");
  // With the last registration gone, this write has no effect, and only the tilt of 0.5 remains.
  VirtualInput::WriteAxis("Horizontal", 1);
  EXPECT_FLOAT_EQ(VirtualInput::Axis("Horizontal", 1, 1), 0.5F);
}

TEST_F(InputTest, AVirtualButtonIsPressedForOneFrameByCodeKeyOrItsOwnPad) {
  VirtualInput::Press("Option");
  // A press made by code shows at once, before any step, and for whichever pad is asked.
  EXPECT_TRUE(VirtualInput::Pressed("Option", 2));
  Step();
  EXPECT_FALSE(VirtualInput::Pressed("Option"));
  EXPECT_TRUE(VirtualInput::Held("Option"));

  input.Connect(2);
  input.Press(2, PadButton::RightShoulder);
  Step();
  EXPECT_FALSE(VirtualInput::Pressed("Option", 1));
  EXPECT_TRUE(VirtualInput::Pressed("Option", 2));

  input.Press(Key::Space);
  Step();
  // A key counts as pad 1 alone.
  EXPECT_TRUE(VirtualInput::Pressed("Option", 1));
  EXPECT_FALSE(VirtualInput::Pressed("Option", 2));
}

}  // namespace
