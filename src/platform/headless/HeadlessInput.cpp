#include "platform/headless/HeadlessInput.h"

#include <utility>

namespace rt {

void HeadlessInput::Send(InputEvent event) { queue.push_back(std::move(event)); }

void HeadlessInput::Press(Key key) {
  Hold(key, true);
  Hold(key, false);
}

void HeadlessInput::Press(int pad, PadButton button) {
  Hold(pad, button, true);
  Hold(pad, button, false);
}

void HeadlessInput::Tap(Vec2 position, int finger) {
  TouchDown(position, finger);
  TouchUp(position, finger);
}

void HeadlessInput::Drain(std::vector<InputEvent>& events) {
  events.insert(events.end(), queue.begin(), queue.end());
  queue.clear();
}

}  // namespace rt
