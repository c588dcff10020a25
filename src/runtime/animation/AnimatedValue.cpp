/*
 * Resolves a track's address to a component and a kind of value, then mixes what several tracks
 * want of it. Construction binds the owner, the kind and a width in floats. After that, `Add` or
 * `AddChange` gather weighted shares, and `Write` divides them by the gathered weights, stores the
 * result and empties the sums. A width of 0 marks a value that steps: it is not mixed, and the key
 * with the largest weight is written whole.
 */
#include "runtime/animation/AnimatedValue.h"

#include <cstring>

#include "runtime/animation/Reading.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// Takes "BoxCollider", or "BoxCollider#2" for the second one.
Component* FindComponent(const Object& object, std::string_view name) {
  const TypeInfo* type = TypeInfo::Find(TakeWord(name, '#'));
  if (!type || !type->includes) return nullptr;
  int count = 0;
  for (const auto& component : object.components()) {
    // Without a number `name` is empty here and the first match is taken. Otherwise `count` grows
    // only on components of the type: for "BoxCollider#2" the first compares "2" with "1" and is
    // passed over, the second matches.
    if (type->includes(component.get()) && (name.empty() || name == std::to_string(++count)))
      return component.get();
  }
  return nullptr;
}

int FloatsIn(const FieldInfo& field) {
  if (field.Is<float>()) return 1;
  if (field.Is<Vec2>()) return 2;
  if (field.Is<Vec3>()) return 3;
  return field.Is<Vec4>() || field.Is<Color>() || field.Is<Rect>() ? 4 : 0;
}

}  // namespace

AnimatedValue::AnimatedValue(const Track& track, Transform& root) {
  const Track::Address& address = track.address();
  const auto check = [&](bool isSound, std::string_view problem) {
    if (!isSound)
      throw ContentError(fmt::format("{}: on {}: {}", track.place(), root.object().name(), problem));
  };

  const Ref<Transform> object = root.Find(address.path);
  check(bool(object), "no such object");
  if (address.component.empty()) {
    BindPlace(address.field, *object);
    check(bool(owner), "expected position, rotation, scale, active or Component.field");
  } else {
    owner = FindComponent(object->object(), address.component);
    check(bool(owner), "no such component");
    BindField(address.field);
    check(field || kind == Kind::Enabled, "no such field");
  }
  // What steps has width 0 and so refuses every part; a position has width 3 and takes parts 0 to
  // 2.
  check(!address.part || *address.part < width, "it has no such part");
  check(kind == Kind::Other || track.isNumeric(), "a key is of the wrong kind");
}

void AnimatedValue::BindPlace(std::string_view name, Transform& object) {
  constexpr std::pair<std::string_view, Kind> NAMES[] = {{"position", Kind::Position},
                                                         {"rotation", Kind::Rotation},
                                                         {"scale", Kind::Scale},
                                                         {"active", Kind::Active}};
  const auto* found = std::ranges::find(NAMES, name, [](const auto& entry) { return entry.first; });
  if (found == std::end(NAMES)) return;
  owner = object;
  kind = found->second;
  width = kind == Kind::Active ? 0 : 3;
}

void AnimatedValue::BindField(std::string_view name) {
  if (name == "enabled") {
    kind = Kind::Enabled;
    return;
  }
  field = owner->typeInfo().FindField(name);
  if (!field) return;
  width = FloatsIn(*field);
  if (width > 0) kind = Kind::Floats;
  if (field->Is<bool>()) kind = Kind::Flag;
}

bool AnimatedValue::IsSameAs(const AnimatedValue& other) const {
  return owner == other.owner && kind == other.kind && field == other.field;
}

bool AnimatedValue::IsMotionOf(const Transform& object) const {
  return (kind == Kind::Position || kind == Kind::Rotation) && owner.get() == &object;
}

void AnimatedValue::VerifyKeys(const Track& track) const {
  // The codec reads into a throwaway component, so checking leaves the real field alone.
  const auto spare = field ? owner->typeInfo().makeComponent() : nullptr;
  for (const Track::Key& each : track.keys()) {
    if (track.address().part) {
      each.value.AsNumber();
    } else if (spare) {
      field->codec->read(field->In(spare.get()), each.value, &owner->object());
    } else if (isSwitch()) {
      each.value.AsBool();
    } else {
      Vec3 vector;
      ReadValue(vector, each.value);
    }
  }
}

void AnimatedValue::Add(const Track& track, double time, float weight) {
  if (!isStepped()) {
    AddNumbers(track, track.NumbersAt(time), weight);
  } else if (weight >= weights.x) {
    // On equal weights the later track wins: 0.5 after 0.5 replaces the key, 0.3 after 0.5 does
    // not.
    key = &track.KeyAt(time);
    weights.x = weight;
  }
}

void AnimatedValue::AddChange(const Track& track, Vec4 change, float weight) {
  isChange = true;
  AddNumbers(track, change, weight);
}

void AnimatedValue::AddNumbers(const Track& track, Vec4 numbers, float weight) {
  Vec4 share(weight);
  if (const auto part = track.address().part) {
    // A track of one part brings a single number. For part 1, number 5 and weight 0.5, only
    // `sum.y` grows by 2.5 and `weights.y` by 0.5, which leaves the other parts to other tracks.
    share = Vec4(0);
    share[*part] = weight;
    numbers = Vec4(numbers.x);
  }
  sum += numbers * share;
  weights += share;
}

void AnimatedValue::Write() {
  // Emptied before the owner is checked, so that nothing piles up for a component that is gone.
  const Vec4 total = std::exchange(sum, Vec4(0));
  const Vec4 shares = std::exchange(weights, Vec4(0));
  const bool addsOn = std::exchange(isChange, false);
  if (!owner) return;
  if (isStepped()) return WriteKey();

  Vec4 numbers = ReadNumbers();
  for (int i = 0; i < width; ++i) {
    // The weights need not sum to one: 10 and 20 at 0.25 each give 7.5 / 0.5 = 15. A float that
    // got no share keeps its present number.
    if (shares[i] > 0) numbers[i] = (addsOn ? numbers[i] : 0) + total[i] / shares[i];
  }
  WriteNumbers(numbers);
}

Vec4 AnimatedValue::ReadNumbers() const {
  const Transform& object = owner->transform();
  switch (kind) {
    case Kind::Position: return {object.localPosition(), 0};
    case Kind::Scale: return {object.localScale(), 0};
    case Kind::Rotation:
      return {object.localRotation() == writtenRotation ? writtenAngles : object.localAngles(), 0};
    default: break;
  }
  Vec4 numbers;
  std::memcpy(&numbers.x, field->In(owner.get()), width * sizeof(float));
  return numbers;
}

void AnimatedValue::WriteNumbers(Vec4 numbers) {
  Transform& object = owner->transform();
  switch (kind) {
    case Kind::Position: object.localPosition(Vec3(numbers)); break;
    case Kind::Scale: object.localScale(Vec3(numbers)); break;
    case Kind::Rotation:
      writtenAngles = Vec3(numbers);
      object.localAngles(writtenAngles);
      // Read back as the transform stores it, since `ReadNumbers` compares it exactly to tell
      // whether something else has turned the object.
      writtenRotation = object.localRotation();
      break;
    default: std::memcpy(field->In(owner.get()), &numbers.x, width * sizeof(float)); owner->OnFieldsChanged();
  }
}

// Needs an `Add` before the first call, as `key` is read unchecked. Switches and flags are written
// at each call, other values only when the key differs from the last one written; `Forget` lifts
// that.
void AnimatedValue::WriteKey() {
  const bool isOn = key->numbers.x != 0;
  switch (kind) {
    case Kind::Active: owner->object().active(isOn); break;
    case Kind::Enabled: owner->enabled(isOn); break;
    case Kind::Flag:
      *static_cast<bool*>(field->In(owner.get())) = isOn;
      owner->OnFieldsChanged();
      break;
    default:
      // Reading a text or looking up an asset is too dear to do every frame.
      if (std::exchange(writtenKey, key) == key) break;
      field->codec->read(field->In(owner.get()), key->value, &owner->object());
      owner->OnFieldsChanged();
  }
}

}  // namespace rt
