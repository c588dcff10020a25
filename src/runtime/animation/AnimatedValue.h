#pragma once

#include "runtime/animation/Track.h"
#include "runtime/scene/Transform.h"

namespace rt {

/// One thing in an object tree that tracks change: a part of the place, a switch or a described field.
/// Tracks add their shares to it, and then it is written once.
class AnimatedValue {
 public:
  /// What `track` means below `root`. Throws ContentError when it leads nowhere or its keys do not fit.
  AnimatedValue(const Track& track, Transform& root);

  bool IsSameAs(const AnimatedValue& other) const;
  /// Whether it is the position or rotation of `object`.
  bool IsMotionOf(const Transform& object) const;
  /// Whether writing it can run hooks.
  bool isSwitch() const { return kind == Kind::Active || kind == Kind::Enabled; }
  bool isPending() const { return weights != Vec4(0); }

  /// Throws ContentError for the first key of `track` that the field would refuse.
  void VerifyKeys(const Track& track) const;

  /// Adds a share of the track's value at `time`. Of values that cannot be mixed the largest share wins.
  void Add(const Track& track, double time, float weight);
  /// Adds a share of a change to what is there now.
  void AddChange(const Track& track, Vec4 change, float weight);
  void Write();
  /// Makes the next `Write` write also what has not changed since the last.
  void Forget() { writtenKey = nullptr; }

 private:
  enum class Kind { Position, Rotation, Scale, Floats, Active, Enabled, Flag, Other };

  void BindPlace(std::string_view name, Transform& object);
  void BindField(std::string_view name);
  bool isStepped() const { return width == 0; }
  void AddNumbers(const Track& track, Vec4 numbers, float weight);
  Vec4 ReadNumbers() const;
  void WriteNumbers(Vec4 numbers);
  void WriteKey();

  Ref<Component> owner;
  Kind kind = Kind::Other;
  const FieldInfo* field = nullptr;
  int width = 0;  ///< How many floats it has; 0 for what steps.

  Vec4 sum;
  Vec4 weights;
  bool isChange = false;
  const Track::Key* key = nullptr;
  const Track::Key* writtenKey = nullptr;

  /// Angles do not come back from a rotation as they went in, so they are kept while nobody else turns it.
  Vec3 writtenAngles;
  Quat writtenRotation;
};

}  // namespace rt
