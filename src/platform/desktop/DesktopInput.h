#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/desktop/Gamepads.h"
#include "platform/desktop/Gyroscope.h"
#include "runtime/host/InputPort.h"

namespace platform {

class Window;

/// Turns SDL's events into the game's: keys, the mouse as a touch, fingers, pads and the gyroscope.
class DesktopInput : public rt::InputPort {
 public:
  explicit DesktopInput(const Window& window);

  /// Events that are not input are ignored.
  void Handle(const SDL_Event& event);
  /// For when the window loses the focus, and will not hear the touches end.
  void CancelTouches();

  void Drain(std::vector<rt::InputEvent>& events) override;
  void EnableGyro() override;

  Gamepads gamepads;

 private:
  void HandleKey(const SDL_KeyboardEvent& event);
  rt::Vec2 MousePosition(int windowX, int windowY) const;
  void MoveMouse(rt::Vec2 position);
  void HandleFinger(rt::TouchPhase phase, const SDL_TouchFingerEvent& event);
  void SendTouch(int fingerId, rt::TouchPhase phase, rt::Vec2 position);
  int FreeFingerId() const;

  const Window& window;
  std::optional<Gyroscope> gyroscope;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds;
  std::map<int, rt::Vec2> touchesDown;  ///< Positions by finger id, the mouse's among them.
  std::vector<rt::InputEvent> queue;
};

}  // namespace platform
