/*
 * Reads tracks and timed events from a content map and settles a length above zero to play them
 * in. Events beyond that length must go before the play orders are made, because those hold
 * indices into the events. `RoundsOf` then tells the event loop which rounds of a looping clip a
 * sweep touches.
 */
#include "runtime/animation/AnimationClip.h"

#include <numeric>

#include "runtime/animation/Reading.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// A clip without any duration still takes a frame, so that its normalised time has a meaning.
constexpr double SHORTEST_LENGTH = 1.0 / Time::FRAMES_PER_SECOND;

/// Keeps an absurd speed from stalling the frame.
constexpr double MOST_ROUNDS_A_STEP = 1000;

bool IsTrack(std::string_view key) { return key.find('.') != std::string_view::npos; }

void ReportEvent(const AnimationClip::Event& event, const Object& object, std::string_view problem) {
  Report(ContentError(fmt::format("{}: {} on {}: {}", event.place, event.operation, object.name(), problem)));
}

constexpr std::string_view NO_RECEIVER = "no component offers this operation";

}  // namespace

void AnimationClip::Event::Fire(const Object& object) const {
  if (!object.CallNamed(operation, argument)) ReportEvent(*this, object, NO_RECEIVER);
}

void AnimationClip::Event::Verify(const Object& object) const {
  bool isOffered = false;
  for (const auto& component : object.components()) {
    const OperationInfo* offer = component->typeInfo().FindOperation(operation);
    if (!offer) continue;
    isOffered = true;
    // Each offering component judges the argument for itself, so a fault in one does not end the
    // check of the others.
    try {
      if (offer->checkArgument) offer->checkArgument(argument);
    } catch (const std::invalid_argument& fault) {
      ReportEvent(*this, object, fault.what());
    }
  }
  if (!isOffered) ReportEvent(*this, object, NO_RECEIVER);
}

bool AnimationClip::Owns(std::string_view key) { return IsTrack(key) || key == "events" || key == "length"; }

AnimationClip::AnimationClip(const Node& map, bool loops) {
  ReadEntries(map, [&](const Node& entry) {
    if (IsTrack(entry.key)) {
      _tracks.emplace_back(entry, loops);
    } else if (entry.key == "events") {
      ReadEntries(entry, [&](const Node& moment) { ReadEvents(moment); });
    } else if (entry.key == "length") {
      // Lifting a written 0 to one frame keeps 0 free to mean that no length was given.
      _length = std::max(ReadSeconds(entry, entry.AsText()), SHORTEST_LENGTH);
    }
  });
  SettleLength();
  OrderEvents();
}

AnimationClip AnimationClip::ReadAlone(const Node& map, bool loops) {
  ReadEntries(map, [](const Node& entry) {
    if (!Owns(entry.key)) entry.Fail("expected a track, `events` or `length`");
  });
  return {map, loops};
}

void AnimationClip::ReadEvents(const Node& moment) {
  const double time = ReadSeconds(moment, moment.key);
  for (const Node& call : moment.isList() ? std::span(moment.items) : std::span(&moment, 1)) {
    std::string_view rest = call.AsText();
    const std::string_view operation = TakeWord(rest);
    _events.push_back(
        {time, std::string(operation), rest.empty() ? Argument() : Argument(rest), call.place()});
  }
}

void AnimationClip::SettleLength() {
  if (_length == 0) {
    _length = SHORTEST_LENGTH;
    // Takes for granted that a track has at least one key and that its last is the latest.
    for (const Track& track : _tracks) _length = std::max(_length, track.keys().back().time);
    for (const Event& event : _events) _length = std::max(_length, event.time);
  }
  // With a written length of 2, an event at 2 stays and one at 2.5 is reported and dropped.
  std::erase_if(_events, [&](const Event& event) {
    if (event.time > _length) Report(ContentError(event.place + ": the event lies beyond the clip's length"));
    return event.time > _length;
  });
}

// Sorts indices, not events: times 1, 2, 2 give 0, 1, 2 forward and 1, 2, 0 backward.
void AnimationClip::OrderEvents() {
  const auto timeOf = [&](std::size_t index) { return _events[index].time; };
  forwardOrder.resize(_events.size());
  std::iota(forwardOrder.begin(), forwardOrder.end(), 0);
  backwardOrder = forwardOrder;
  std::ranges::stable_sort(forwardOrder, std::less(), timeOf);
  std::ranges::stable_sort(backwardOrder, std::greater(), timeOf);
}

AnimationClip::Rounds AnimationClip::RoundsOf(const Sweep& sweep) {
  if (!sweep.loops) return {};
  const bool isForward = sweep.to > sweep.from;
  // Times count in rounds. Forward from 0.5 to 2.25, in a sweep that is not the last, gives rounds
  // 0 to 2 and a count of 3. Backward from exactly 2 starts in round 1.
  const auto roundAhead = [&](double time) { return isForward ? std::floor(time) : std::ceil(time) - 1; };
  const double first = roundAhead(sweep.from);
  const double last = sweep.isLast ? sweep.RoundAt(sweep.to) : roundAhead(sweep.to);
  // Capped before the cast, so that a huge span still fits an int.
  return {first, static_cast<int>(std::min(std::abs(last - first) + 1, MOST_ROUNDS_A_STEP))};
}

}  // namespace rt
