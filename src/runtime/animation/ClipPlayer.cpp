/*
 * Plays single clips by name. Play looks the clip up, binds the rig when first needed and resets
 * the Playback; each Advance then turns seconds into a Sweep of normalised time, poses the rig and
 * fires the events within the sweep. Playback outlives the clip, so its rig is reused by the next
 * Play.
 */
#include "runtime/animation/ClipPlayer.h"

#include <map>

#include "runtime/animation/Reading.h"
#include "runtime/animation/Rig.h"
#include "runtime/scene/Object.h"

namespace rt {

struct ClipPlayer::Clips {
  std::map<std::string, AnimationClip, std::less<>> byName;

  void Read(const Node& node, Object* /*owner*/) {
    // A faulty clip is reported and left out, while the others still load.
    ReadEntries(node,
                [&](const Node& clip) { byName.emplace(clip.key, AnimationClip::ReadAlone(clip, false)); });
  }
};

struct ClipPlayer::Playback {
  Rig rig;
  const AnimationClip* clip = nullptr;  ///< Null once it is over.
  double time = 0;                      ///< Normalised.
  float speed = 1;
  bool hasMoved = false;
  std::uint32_t changes = 0;  ///< Tells a step that it was stopped or restarted under its feet.
};

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Extends<AnimationDriver>();
  RT_FIELDS(type, clips);
}
RT_REGISTER(ClipPlayer);

ClipPlayer::ClipPlayer() = default;

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play(std::string_view clip, float speed) {
  if (!clips || !clips->byName.contains(clip)) {
    Report(ContentError(fmt::format("{} (ClipPlayer): no clip \"{}\"", object().path(), clip)));
    return;
  }
  if (!playback) {
    playback = std::make_unique<Playback>();
    // All clips are bound together, because Rig::Add expects to find the clip it is given and a
    // later Play may name another one.
    for (const auto& [name, each] : clips->byName) playback->rig.Bind(each, transform());
  }
  playback->rig.Forget();
  playback->clip = &clips->byName.find(clip)->second;
  playback->time = speed < 0 ? 1 : 0;
  // Keeps infinities and NaN out of the time computed in Advance.
  playback->speed = std::isfinite(speed) ? speed : 0;
  playback->hasMoved = false;
  ++playback->changes;
}

bool ClipPlayer::isPlaying() const { return playback && playback->clip; }

void ClipPlayer::Verify() {
  if (!clips) return;
  for (const auto& [name, clip] : clips->byName) Rig::Verify(clip, transform(), object());
}

void ClipPlayer::OnDeactivate() {
  if (!playback) return;
  playback->clip = nullptr;
  ++playback->changes;
}

void ClipPlayer::Advance(float seconds) {
  if (!isPlaying()) return;
  Playback& now = *playback;
  const AnimationClip& clip = *now.clip;
  // At speed 1.5, 0.1 seconds of a 2 second clip make a step of 0.075.
  const double step = double{now.speed} * seconds / clip.length();
  const Sweep sweep{.from = now.time, .to = now.time + step, .isFirst = !now.hasMoved};
  now.time = sweep.to;
  // A step of zero, as a freshly woken driver gets, leaves isFirst set for the sweep that really
  // moves.
  now.hasMoved = now.hasMoved || step != 0;
  // Cleared before any event fires, so a handler that calls Play sets a new clip that nothing here
  // wipes out afterwards.
  if (now.speed < 0 ? now.time <= 0 : now.time >= 1) now.clip = nullptr;

  // Holds the count as it was before the events. Once a handler calls Play or deactivates the
  // player, the counts differ and the old clip's remaining events are not fired.
  const auto goesOn = [&, changes = now.changes] { return now.changes == changes; };
  now.rig.Add(clip, sweep);
  now.rig.Pose();
  clip.ForEachEvent(sweep, [&](const AnimationClip::Event& event) {
    if (goesOn()) event.Fire(object());
    return goesOn();
  });
}

}  // namespace rt
