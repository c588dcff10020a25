#pragma once

#include <string>
#include <vector>

#include "runtime/animation/Sweep.h"
#include "runtime/animation/Track.h"
#include "runtime/assets/Argument.h"

namespace rt {

class Object;

/// Tracks and events along a stretch of time. See docs/content/animation.md.
class AnimationClip {
 public:
  struct Event {
    double time = 0;
    std::string operation;
    Argument argument;
    std::string place;

    /// Calls every component of `object` that offers the operation.
    void Fire(const Object& object) const;
    /// Reports what would go wrong with that.
    void Verify(const Object& object) const;
  };

  /// Whether this key of a map is a clip's: a track, `events` or `length`.
  static bool Owns(std::string_view key);

  /// Reads the keys of `map` that are a clip's. A faulty one is reported and passed over.
  AnimationClip(const Node& map, bool loops);
  /// For a map that holds a clip and nothing else.
  static AnimationClip ReadAlone(const Node& map, bool loops);

  const std::vector<Track>& tracks() const { return _tracks; }
  const std::vector<Event>& events() const { return _events; }
  /// Seconds; always above zero.
  double length() const { return _length; }

  /// Calls `fire(event)` for each event that the sweep passes, in the order of play, until it answers false.
  template <class Fire>
  void ForEachEvent(const Sweep& sweep, Fire fire) const {
    if (sweep.from == sweep.to || _events.empty()) return;
    const bool isForward = sweep.to > sweep.from;
    const Rounds rounds = RoundsOf(sweep);
    for (int i = 0; i < rounds.count; ++i) {
      const double round = isForward ? rounds.first + i : rounds.first - i;
      for (const std::size_t index : isForward ? forwardOrder : backwardOrder) {
        const Event& event = _events[index];
        if (sweep.Passes(round + event.time / _length) && !fire(event)) return;
      }
    }
  }

 private:
  struct Rounds {
    double first = 0;
    int count = 1;
  };

  static Rounds RoundsOf(const Sweep& sweep);

  void ReadEvents(const Node& moment);
  void SettleLength();
  void OrderEvents();

  std::vector<Track> _tracks;
  std::vector<Event> _events;
  /// Events of one time keep the order in which they were written, either way.
  std::vector<std::size_t> forwardOrder;
  std::vector<std::size_t> backwardOrder;
  double _length = 0;
};

}  // namespace rt
