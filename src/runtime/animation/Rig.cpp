/*
 * Poses an object tree from weighted clips. Bind links each track to an AnimatedValue, and tracks
 * that change the same thing share one, which is where clips blend. Add then puts shares into
 * those values, and Pose writes the pending ones. A clip has to be bound before it is added.
 */
#include "runtime/animation/Rig.h"

#include "runtime/animation/Reading.h"

namespace rt {
namespace {

/// How far a track moves during a sweep, counting on from round to round.
Vec4 ChangeDuring(const Track& track, const Sweep& sweep, double length) {
  const auto at = [&](double share) { return track.NumbersAt(share * length); };
  const auto rounds = static_cast<float>(sweep.RoundAt(sweep.to) - sweep.RoundAt(sweep.from));
  // For a looping sweep from 0.75 to 1.25 on a track that climbs evenly from 0 to 10, this is 2.5
  // - 7.5 + 10 = 5 rather than -5.
  return at(sweep.ShareAt(sweep.to)) - at(sweep.ShareAt(sweep.from)) + (at(1) - at(0)) * rounds;
}

}  // namespace

void Rig::Verify(const AnimationClip& clip, Transform& root, const Object& receiver) {
  for (const Track& track : clip.tracks()) {
    Reporting([&] { AnimatedValue(track, root).VerifyKeys(track); });
  }
  for (const AnimationClip::Event& event : clip.events()) event.Verify(receiver);
}

void Rig::Bind(const AnimationClip& clip, Transform& root) {
  BoundClip& bound = clips.emplace_back(&clip);
  for (const Track& track : clip.tracks()) {
    Reporting([&] {
      const AnimatedValue value(track, root);
      const auto known =
          std::ranges::find_if(values, [&](const AnimatedValue& other) { return other.IsSameAs(value); });
      // For a new value the index equals the present size, which is where the push below puts it.
      // Links hold indices because pointers would dangle as the vector grows.
      bound.links.push_back({&track, static_cast<std::size_t>(known - values.begin())});
      if (known == values.end()) values.push_back(value);
    });
  }
}

void Rig::Add(const AnimationClip& clip, const Sweep& sweep, float weight, const Transform* mover) {
  const double time = sweep.ShareAt(sweep.to) * clip.length();
  // The clip is found by its address, so a copy of a bound clip does not count as bound.
  for (const Link& link : std::ranges::find(clips, &clip, &BoundClip::clip)->links) {
    AnimatedValue& value = values[link.value];
    if (mover && value.IsMotionOf(*mover)) {
      value.AddChange(*link.track, ChangeDuring(*link.track, sweep, clip.length()), weight);
    } else {
      value.Add(*link.track, time, weight);
    }
  }
}

void Rig::Pose() {
  for (const bool switches : {false, true}) {
    for (AnimatedValue& value : values) {
      // A value that fails to write is reported, and the rest of the pose is still written.
      if (value.isPending() && value.isSwitch() == switches) Reporting([&] { value.Write(); });
    }
  }
}

void Rig::Forget() {
  for (AnimatedValue& value : values) value.Forget();
}

}  // namespace rt
