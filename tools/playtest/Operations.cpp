/*
 * Reaches the game's operations by their text names. One way searches the controls that a tap can
 * reach and gives a point, so a caller can go through the game's own input; the other looks the
 * type up by name and calls a live component without any control. Nothing is kept between calls.
 */
#include "playtest/Operations.h"

#include "playtest/Failure.h"
#include "runtime/assets/EventList.h"
#include "runtime/host/Strings.h"
#include "runtime/render/Picture.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Selectable.h"

namespace playtest {
namespace {

std::span<const rt::EventList::Call> CallsOf(const rt::ReachableControl& reachable) {
  // A control without actions gives an empty span, so callers can loop without a test.
  if (!reachable.actions) return {};
  return reachable.actions->calls();
}

std::string NameOf(const rt::EventList::Call& call) {
  return fmt::format("{}.{}", call.type->name, call.operation->name);
}

}  // namespace

std::optional<rt::Vec2> FindControl(std::string_view operation, std::string_view argument) {
  for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls()) {
    for (const rt::EventList::Call& call : CallsOf(reachable)) {
      if (NameOf(call) == operation && (argument.empty() || call.argument.text() == argument))
        return reachable.point;
    }
  }
  return std::nullopt;
}

std::vector<std::string> DescribeControls() {
  std::vector<std::string> lines;
  for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls()) {
    // Fractions, as Driver::ToPixels takes them: 640 of 1280 pixels prints as 0.500.
    const rt::Vec2 place = reachable.point / rt::Picture::size();
    std::string line = fmt::format("{:.3f} {:.3f} {}", place.x, place.y, reachable.control->object().path());
    for (const rt::EventList::Call& call : CallsOf(reachable)) {
      // An empty argument would leave a trailing space, which Trim removes.
      line += fmt::format(" | {}", rt::Trim(NameOf(call) + ' ' + call.argument.text()));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void CallOperation(std::string_view operation, std::string_view argument) {
  const auto names = rt::Split(operation, '.');
  // Anything but two parts, such as A.B.C, leaves the type null and fails like an unknown name.
  const rt::TypeInfo* type = names.size() == 2 ? rt::TypeInfo::Find(names[0]) : nullptr;
  if (!type || !type->includes || !type->FindOperation(names[1]))
    throw Failure("there is no operation {}", operation);
  const rt::Ref<rt::Component> component = rt::Scenes::Find(*type);
  if (!component) throw Failure("there is no {} in any scene", type->name);
  component->CallNamed(names[1], rt::Argument(argument));
}

}  // namespace playtest
