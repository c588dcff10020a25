/*
 * Keeps sent events in order until a drain appends them to the caller's list and empties the
 * queue.
 */
#include "platform/headless/HeadlessInput.h"

#include <utility>

namespace platform {

void HeadlessInput::Send(rt::InputEvent event) { queue.push_back(std::move(event)); }

void HeadlessInput::Drain(std::vector<rt::InputEvent>& events) {
  events.insert(events.end(), queue.begin(), queue.end());
  queue.clear();
}

}  // namespace platform
