/*
 * Feeds SDL events to a DesktopInput and checks what the game then reads through rt::Input. Pads
 * are SDL's virtual joysticks, whose events pass through SDL's own queue: Pump drains it into the
 * handler and then steps the world. Fingers skip the queue and go straight to the handler, so a
 * test calls Step itself before it reads them.
 */
#include "platform/desktop/DesktopInput.h"

#include "platform/desktop/Window.h"
#include "runtime/input/Input.h"
#include "support/SceneTest.h"

namespace {

using rt::Input;
using rt::PadButton;

/// The desktop's input, fed by SDL, in a headless world.
class DesktopInputTest : public SceneTest {
 protected:
  DesktopInputTest() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    rt::Ports ports = platform.ports();
    // The other ports stay those of the base's platform; only the input is the one under test.
    ports.input = &input;
    world.reset();
    world.emplace(ports, std::vector<std::string>());
  }
  // The world is the base's and would outlive this class's members, so it has to go here, before
  // the input that its ports point to.
  ~DesktopInputTest() override { world.reset(); }

  void Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event);
    Step();
  }

  // The pump must come before the lookup: SDL finds a joystick by its instance id only once it has
  // been opened, which happens while its arrival is handled.
  SDL_Joystick* Plug() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  }

  // Detaching takes a device index, which shifts as pads come and go, so the pad is looked up by
  // its lasting instance id.
  void Unplug(SDL_Joystick* pad) {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
      if (SDL_JoystickGetDeviceInstanceID(device) == SDL_JoystickInstanceID(pad)) {
        SDL_JoystickDetachVirtual(device);
        break;
      }
    }
    Pump();
  }

  void Finger(SDL_EventType type, SDL_FingerID finger, float x, float y) {
    input.Handle({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}});
  }

  platform::Window window{{.width = 320, .height = 180, .offscreen = true}};
  platform::DesktopInput input{window};
};

TEST_F(DesktopInputTest, PadsKeepTheirNumbersAndUnpluggingReleasesEverything) {
  SDL_Joystick* first = Plug();
  SDL_Joystick* second = Plug();
  if (SDL_NumJoysticks() > 2) GTEST_SKIP() << "A real pad is plugged in";
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
  // SDL's vertical axis is least at the top, so the minimum reads as (0, 1).
  SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 10);
  Pump();
  EXPECT_TRUE(Input::Pressed(PadButton::Y, 1));
  EXPECT_EQ(Input::LeftStick(1), rt::Vec2(0, 1));
  EXPECT_EQ(Input::LeftStick(2), rt::Vec2()) << "inside the dead zone";

  Unplug(first);
  EXPECT_EQ(Input::connectedPads(), 1);
  EXPECT_FALSE(Input::Held(PadButton::Y, rt::ANY_PAD));
  EXPECT_EQ(Input::LeftStick(1), rt::Vec2());
  EXPECT_EQ(Input::DPad(2), rt::Vec2(-1, 0));

  // The newcomer takes the number that the first pad left free.
  Plug();
  EXPECT_TRUE(Input::IsPadConnected(1));
}

TEST_F(DesktopInputTest, FingersAreToldApartAndEndWithTheFocus) {
  Finger(SDL_FINGERDOWN, 7001, 0.25F, 0.25F);
  Finger(SDL_FINGERDOWN, 7002, 0.75F, 0.5F);
  Step();
  ASSERT_EQ(Input::touches().size(), 2U);
  // x is 0.25 * 320 = 80. SDL counts y from the top and the game from the bottom, so y is 0.75 *
  // 180 = 135.
  EXPECT_EQ(Input::touches()[0].position, rt::Vec2(80, 135));

  Finger(SDL_FINGERUP, 7001, 0.25F, 0.25F);
  Step();
  EXPECT_EQ(Input::touches()[0].phase, rt::TouchPhase::Ended);
  EXPECT_EQ(Input::touches()[1].phase, rt::TouchPhase::Resting);

  input.CancelTouches();
  Step();
  // The finger that ended has left the list, so the one still down is now first.
  EXPECT_EQ(Input::touches()[0].phase, rt::TouchPhase::Cancelled);
  EXPECT_FALSE(Input::pointerHeld());
}

}  // namespace
