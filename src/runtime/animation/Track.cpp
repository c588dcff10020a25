/*
 * Reads the keys of one animated value and works out the value at a given time. The constructor
 * parses the address and sorts the keys in by time, and only then computes the slopes, which need
 * the neighbours of each key and the `repeat` flag. Afterwards the track no longer changes.
 * NumbersAt finds the key before the time through KeyAt and blends from there towards the next
 * one.
 */
#include "runtime/animation/Track.h"

#include <algorithm>
#include <limits>

#include "runtime/animation/Reading.h"
#include "runtime/assets/Values.h"
#include "runtime/host/Strings.h"

namespace rt {
namespace {

// Infinity, NaN and numbers beyond a float's range, such as 1e39, count as no number, so the casts
// to float below stay within range.
std::optional<double> NumberIn(std::string_view text) {
  const auto number = ParseDouble(text);
  return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
}

/// One number stands for all; a short list leaves z at 0 and alpha at 1.
std::optional<Vec4> NumbersIn(const Node& node) {
  if (node.isScalar()) {
    if (node.text == "true" || node.text == "false") return Vec4(node.AsBool() ? 1.0F : 0.0F);
    if (const auto number = NumberIn(node.text)) return Vec4(static_cast<float>(*number));
    if (!node.text.starts_with('#')) return std::nullopt;
    Color color;
    ReadValue(color, node);
    return Vec4(color.r, color.g, color.b, color.a);
  }
  if (!node.isList() || node.items.size() < 2 || node.items.size() > 4) return std::nullopt;
  Vec4 numbers(0, 0, 0, 1);
  int part = 0;
  for (const Node& item : node.items) {
    const auto number = NumberIn(item.text);
    if (!number) return std::nullopt;
    numbers[part++] = static_cast<float>(*number);
  }
  return numbers;
}

Track::Address ReadAddress(const Node& node) {
  constexpr std::string_view PLACE_FIELDS[] = {"position", "rotation", "scale"};
  constexpr std::string_view PARTS = "xyzwrgba";
  std::string_view rest = node.key;
  Track::Address address;
  address.path = TakeWord(rest, '.');
  address.field = TakeWord(rest, '.');
  // A first word that names no place field is a component. "Body/Lamp.Light.color.a" first has
  // "Light" as its field; that moves to `component`, "color" takes its place and "a" is left as
  // the part. In "Body.position.x" nothing moves.
  if (!rest.empty() && std::ranges::count(PLACE_FIELDS, address.field) == 0) {
    address.component = std::exchange(address.field, TakeWord(rest, '.'));
  }
  if (rest.empty()) return address;
  if (rest.size() > 1 || PARTS.find(rest) == std::string_view::npos)
    node.Fail("expected one of x y z w r g b a");
  // The colour letters follow the four axes, so "a" at 7 becomes part 3, just as "w" does.
  address.part = static_cast<int>(PARTS.find(rest) % 4);
  return address;
}

// Works on a copy of the node, so that a message about a bad name still points to where it was
// written.
Ease ReadEase(Node node, std::string_view name) {
  node.kind = Node::Kind::Scalar;
  node.text = name;
  Ease ease = Ease::Linear;
  ReadValue(ease, node);
  return ease;
}

Vec4 SlopeBetween(const Track::Key& from, const Track::Key& to) {
  return (to.numbers - from.numbers) / static_cast<float>(to.time - from.time);
}

/// The mean of the slopes on both sides of a key, held low enough that the curve never overshoots.
Vec4 JoinSlopes(Vec4 before, Vec4 after) {
  // Works on each component by itself. Slopes of 1 and 9 have a mean of 5, which the limit cuts to
  // 3; slopes of 2 and -1 point different ways, so the key is a peak and gets 0.
  const Vec4 limit = 3.0F * glm::min(glm::abs(before), glm::abs(after));
  const Vec4 goesOn = glm::greaterThan(before * after, Vec4(0));
  return glm::clamp((before + after) / 2.0F, -limit, limit) * goesOn;
}

}  // namespace

double ReadSeconds(const Node& node, std::string_view text) {
  const auto seconds = NumberIn(text);
  if (!seconds || *seconds < 0) node.Fail("expected a time in seconds, 0 or more");
  return *seconds;
}

Track::Track(const Node& node, bool loops) : _address(ReadAddress(node)), _place(node.place()) {
  if (node.isMap()) {
    ReadKeys(node);
  } else {
    AddKey(0, Ease::Step, node);
  }
  WorkOutSlopes(loops || repeats);
}

void Track::ReadKeys(const Node& map) {
  // Looked up first, so it holds for keys written above it too.
  const Node* usual = map.Find("ease");
  const Ease usualEase = usual ? ReadEase(*usual, usual->AsText()) : Ease::Linear;
  for (const Node& entry : map.items) {
    if (entry.key == "repeat") {
      repeats = entry.AsBool();
    } else if (&entry != usual) {
      std::string_view rest = entry.key;
      const double time = ReadSeconds(entry, TakeWord(rest));
      AddKey(time, rest.empty() ? usualEase : ReadEase(entry, rest), entry);
    }
  }
  if (_keys.empty()) map.Fail("a track needs a key");
}

void Track::AddKey(double time, Ease ease, const Node& value) {
  constexpr double SAME_TIME = 1e-6;
  // The first key that is not clearly earlier is either a duplicate or the place to insert before,
  // so keys may be written in any order. The gap this enforces also keeps SlopeBetween from
  // dividing by 0.
  const auto later = std::ranges::upper_bound(_keys, time - SAME_TIME, {}, &Key::time);
  if (later != _keys.end() && later->time < time + SAME_TIME) value.Fail("two keys at one time");
  const auto numbers = NumbersIn(value);
  // A single key that is no number makes the whole track not numeric.
  _isNumeric = _isNumeric && numbers;
  _keys.insert(later, {time, ease, numbers.value_or(Vec4(0)), Vec4(0), value});
}

void Track::WorkOutSlopes(bool isCyclic) {
  const std::size_t last = _keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    _keys[i].slope = JoinSlopes(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
  }
  // Both ends of a cycle get one slope, so the curve runs smoothly over the seam. Otherwise the
  // end slopes stay 0.
  if (isCyclic && last > 0) {
    _keys[0].slope = JoinSlopes(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
    _keys[last].slope = _keys[0].slope;
  }
}

double Track::WithinRound(double time) const {
  const double round = _keys.back().time;
  // With the last key at 2, time 5 becomes 1 and time 2 becomes 0. A lone key at 0 has no round to
  // divide by.
  return repeats && round > 0 ? std::fmod(time, round) : time;
}

const Track::Key& Track::KeyAt(double time) const {
  // The search starts at the second key, so there is always one to step back to, and a time before
  // the first key answers the first.
  return *std::prev(
      std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), WithinRound(time), {}, &Key::time));
}

Vec4 Track::NumbersAt(double time) const {
  const Key& from = KeyAt(time);
  if (&from == &_keys.back()) return from.numbers;
  const Key& to = *std::next(&from);
  const auto span = static_cast<float>(to.time - from.time);
  const float t = Clamp01(static_cast<float>(WithinRound(time) - from.time) / span);
  const Vec4 eased = Mix(from.numbers, to.numbers, Eased(to.ease, t));
  // Keys of 0 and 1 a second apart, both with a slope of 1, show the bend: at t = 0.25 the eased
  // value is 0.15625, the bend adds (0.75 - 0.25) * 0.1875 = 0.09375, and the sum of 0.25 lies on
  // the straight line.
  if (to.ease != Ease::Smooth) return eased;

  // That is the cubic with level ends; the keys' slopes bend it.
  return eased + (from.slope * (1 - t) - to.slope * t) * (t * (1 - t) * span);
}

}  // namespace rt
