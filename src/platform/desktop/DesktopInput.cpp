/*
 * Translates SDL's events into a queue that keeps their order until Drain hands it over. The mouse
 * and the fingers both go through SendTouch, which records in touchesDown who is down and where.
 * That record decides whether a mouse move is a drag or a hover, which finger ids are free and
 * what CancelTouches has to end. Events that no case here takes go to the pads, which add to the
 * same queue.
 */
#include "platform/desktop/DesktopInput.h"

#include "platform/desktop/Window.h"

namespace platform {
namespace {

// Relies on the letters of rt::Key being consecutive, as those of SDL's key codes and scancodes
// are.
rt::Key Letter(int offset) { return static_cast<rt::Key>(static_cast<int>(rt::Key::A) + offset); }

/// A letter goes by what is printed on the key, and by its place on a keyboard of another script.
rt::Key KeyOf(const SDL_Keysym& key) {
  // On a French keyboard the key right of Tab prints A and so gives A, though its place is that of
  // Q.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return Letter(key.sym - SDLK_a);
  // On a Russian keyboard the key at the place of A prints no Latin letter, so its place decides
  // and it gives A.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
    return Letter(key.scancode - SDL_SCANCODE_A);
  switch (key.sym) {
    case SDLK_UP: return rt::Key::Up;
    case SDLK_DOWN: return rt::Key::Down;
    case SDLK_LEFT: return rt::Key::Left;
    case SDLK_RIGHT: return rt::Key::Right;
    case SDLK_SPACE: return rt::Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return rt::Key::Enter;
    case SDLK_BACKSPACE: return rt::Key::Backspace;
    case SDLK_DELETE: return rt::Key::Delete;
    case SDLK_TAB: return rt::Key::Tab;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return rt::Key::Escape;
    default: return rt::Key::None;
  }
}

}  // namespace

DesktopInput::DesktopInput(const Window& window) : window(window) {
  // The mouse and the fingers each count once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void DesktopInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: queue.emplace_back(rt::TextEvent{event.text.text}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The other mouse buttons are dropped.
      if (event.button.button == SDL_BUTTON_LEFT) {
        const rt::TouchPhase phase =
            event.button.state == SDL_PRESSED ? rt::TouchPhase::Began : rt::TouchPhase::Ended;
        SendTouch(rt::MOUSE_FINGER, phase, MousePosition(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION: MoveMouse(MousePosition(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: queue.emplace_back(rt::WheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN: HandleFinger(rt::TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: HandleFinger(rt::TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: HandleFinger(rt::TouchPhase::Ended, event.tfinger); break;
    case SDL_SENSORUPDATE:
      // Sensor events count only after EnableGyro, and Read may have no attitude to give for one.
      if (const auto attitude = gyroscope ? gyroscope->Read(event.sensor) : std::nullopt) {
        queue.emplace_back(rt::GyroEvent{*attitude});
      }
      break;
    default: gamepads.Translate(event, queue);
  }
}

// Each touch is cancelled at its last known place. Clearing fingerIds as well makes HandleFinger
// drop whatever a finger still on the glass sends later, until it touches down anew.
void DesktopInput::CancelTouches() {
  for (const auto& [fingerId, position] : touchesDown) {
    queue.emplace_back(rt::TouchEvent{fingerId, rt::TouchPhase::Cancelled, position});
  }
  touchesDown.clear();
  fingerIds.clear();
}

void DesktopInput::Drain(std::vector<rt::InputEvent>& events) {
  events.insert(events.end(), queue.begin(), queue.end());
  queue.clear();
}

void DesktopInput::EnableGyro() {
  if (!gyroscope) gyroscope.emplace();
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Only presses are held back. A key that went down before Alt still sends its release, so it
  // does not stay pressed in the game.
  const bool meantForTheDesktop =
      down && (event.keysym.mod & (KMOD_ALT | KMOD_GUI));  // Alt+Tab and its like.
  // Repeats are dropped, but typed text comes by SDL_TEXTINPUT and still repeats. A key without a
  // counterpart is queued as Key::None.
  if (!event.repeat && !meantForTheDesktop) queue.emplace_back(rt::KeyEvent{KeyOf(event.keysym), down});
}

rt::Vec2 DesktopInput::MousePosition(int windowX, int windowY) const {
  return window.ToScreen(static_cast<float>(windowX), static_cast<float>(windowY));
}

void DesktopInput::MoveMouse(rt::Vec2 position) {
  // The mouse is in touchesDown just while its left button is held.
  if (touchesDown.contains(rt::MOUSE_FINGER)) {
    SendTouch(rt::MOUSE_FINGER, rt::TouchPhase::Moved, position);
  } else {
    queue.emplace_back(rt::HoverEvent{position});
  }
}

void DesktopInput::HandleFinger(rt::TouchPhase phase, const SDL_TouchFingerEvent& event) {
  // A laptop's touch pad has fingers too, but they move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

  // Finger ids are told apart by device too, since two devices may use the same ones.
  const std::pair finger(event.touchId, event.fingerId);
  // Has no effect for a finger that already has an id.
  if (phase == rt::TouchPhase::Began) fingerIds.try_emplace(finger, FreeFingerId());
  const auto id = fingerIds.find(finger);
  // A move or an end without a known beginning, as after CancelTouches.
  if (id == fingerIds.end()) return;

  glm::ivec2 size;
  SDL_GetWindowSize(window.handle(), &size.x, &size.y);
  // SDL gives a finger's place as a fraction of the window, while ToScreen takes window units as
  // for the mouse. In a window of 1280 by 720, (0.5, 0.25) becomes (640, 180).
  const rt::Vec2 place = rt::Vec2(event.x, event.y) * rt::Vec2(size);
  SendTouch(id->second, phase, window.ToScreen(place.x, place.y));
  // Comes after SendTouch, which still reads the id through this iterator.
  if (phase == rt::TouchPhase::Ended) fingerIds.erase(id);
}

void DesktopInput::SendTouch(int fingerId, rt::TouchPhase phase, rt::Vec2 position) {
  touchesDown[fingerId] = position;
  if (phase == rt::TouchPhase::Ended) touchesDown.erase(fingerId);
  queue.emplace_back(rt::TouchEvent{fingerId, phase, position});
}

int DesktopInput::FreeFingerId() const {
  // Takes the lowest id not in use: with 0 and 1 down, lifting 0 gives the next finger 0 again.
  int id = 0;
  while (touchesDown.contains(id)) ++id;
  return id;
}

}  // namespace platform
