/*
 * Turns YAML nodes into field values: plain numbers, vectors, colours and curves, enumerators, and
 * references to objects or components. The plain readers share a few helpers that check the form
 * and report a fault at the node concerned. A reference is resolved by path, either as a template
 * or by a search that widens outwards from the owner, and then narrowed to the entity of the
 * wanted type. That search needs the tree to be complete, so references are read only after all
 * objects exist.
 */
#include "runtime/assets/Values.h"

#include <charconv>
#include <limits>

#include "runtime/assets/Content.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/Scenes.h"

namespace rt::detail {
namespace {

template <class Integer>
void ReadInteger(Integer& value, const Node& node) {
  constexpr double LARGEST_EXACT = 1LL << 53;
  const double number = node.AsNumber();
  // The order matters: the size test comes before the cast to int64_t, which would be undefined
  // for a huge or infinite number. For an int, 2.5 fails the first test and 3e9 the last. Beyond
  // 2^53 a double no longer holds every whole number.
  if (number != std::floor(number) || std::abs(number) > LARGEST_EXACT ||
      !std::in_range<Integer>(static_cast<std::int64_t>(number))) {
    node.Fail(fmt::format("expected a whole number in range, not {}", node.text));
  }
  value = static_cast<Integer>(number);
}

/// A list of `fewest` to `most` numbers, over the given defaults.
Vec4 ReadNumbers(const Node& node, size_t fewest, size_t most, Vec4 numbers = {}) {
  const size_t count = node.isList() ? node.items.size() : 0;
  if (count < fewest || count > most) {
    node.Fail(fewest == most ? fmt::format("expected {} numbers", most)
                             : fmt::format("expected {} to {} numbers", fewest, most));
  }
  for (size_t i = 0; i < count; ++i) ReadPlain(numbers[static_cast<int>(i)], node.items[i]);
  return numbers;
}

Vec4 ReadVector(const Node& node, size_t size) {
  // One number fills every component, so `2` gives a Vec3 of (2, 2, 2). A list may stop after two,
  // and the rest stay 0: `[1, 2]` gives (1, 2, 0).
  if (!node.isScalar()) return ReadNumbers(node, 2, size);
  float all = 0;
  ReadPlain(all, node);
  return Vec4(all);
}

Color ReadHexColor(const Node& node) {
  const std::string& text = node.text;
  const char* end = text.data() + text.size();
  const bool hasAlpha = text.size() == sizeof("#rrggbbaa") - 1;
  const bool hasForm = text.starts_with('#') && (hasAlpha || text.size() == sizeof("#rrggbb") - 1);
  std::uint32_t bits = 0;
  // from_chars stops at the first character that is no hex digit, so it must reach the end for the
  // text to count.
  if (!hasForm || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    node.Fail("expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
  }
  // Without alpha the colour is made opaque: "#ff8000" becomes 0xff8000ff, which gives 1, 128/255,
  // 0 and 1.
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

/// Breadth first from `level` down, but not below `searched`. Two at one depth are a fault.
Transform* FindNearest(std::vector<Transform*> level, std::string_view name, const Transform* searched,
                       const Node& node) {
  while (!level.empty()) {
    Transform* found = nullptr;
    std::vector<Transform*> below;
    for (Transform* candidate : level) {
      if (candidate->object().name() == name) {
        if (found)
          node.Fail(fmt::format("could be {} or {}", found->object().path(), candidate->object().path()));
        found = candidate;
      }
      // This subtree was covered in the round before, so only the candidate's own name is new
      // here.
      if (candidate == searched) continue;
      for (Transform& child : candidate->children()) below.push_back(&child);
    }
    // Decided only after the whole level is seen, so that a second match at the same depth is
    // noticed. A nearer match hides deeper ones.
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

Transform* FindByName(Object& owner, std::string_view name, const Node& node) {
  const Transform* searched = nullptr;
  // Searches below the owner first, then below each ancestor in turn, and last from the scene's
  // roots. The owner's own name is first compared when its parent's children are searched, or
  // among the roots.
  for (Transform* scope = &owner.transform(); scope; scope = scope->parent().get()) {
    std::vector<Transform*> children;
    for (Transform& child : scope->children()) children.push_back(&child);
    if (Transform* found = FindNearest(std::move(children), name, searched, node)) return found;
    searched = scope;
  }
  std::vector<Transform*> roots;
  for (Object* root : owner.scene().roots) roots.push_back(&root->transform());
  return FindNearest(std::move(roots), name, searched, node);
}

/// Null only for a template that is damaged, which has been reported already.
Object* FindTarget(std::string_view path, const Node& node, Object* owner) {
  if (path.starts_with('/') || !owner) {
    const std::string_view resource = path.substr(path.starts_with('/') ? 1 : 0);
    // Checked before loading, so that a missing template is reported at the node that names it.
    if (!Content::Exists(fmt::format("{}.yaml", resource)))
      node.Fail(fmt::format("there is no template {}", path));
    return Resources::LoadTemplate(resource).get();
  }

  const std::string_view name = path.substr(0, path.find('/'));
  Ref<Transform> target;
  if (name == "." || name == "..") {
    target = owner->transform().Find(path);
  } else if (Transform* start = FindByName(*owner, name, node)) {
    // For `Door/Handle`, the search finds the nearest `Door`, and `/Handle` is then looked up from
    // there.
    target = start->Find(path.substr(name.size()));
  }
  if (!target) node.Fail(fmt::format("there is no object {} near {}", path, owner->path()));
  return &target->object();
}

}  // namespace

void ReadPlain(bool& value, const Node& node) { value = node.AsBool(); }

void ReadPlain(int& value, const Node& node) { ReadInteger(value, node); }

void ReadPlain(unsigned& value, const Node& node) { ReadInteger(value, node); }

void ReadPlain(std::int64_t& value, const Node& node) { ReadInteger(value, node); }

void ReadPlain(float& value, const Node& node) {
  constexpr double LARGEST = std::numeric_limits<float>::max();
  // Casting a double beyond float's range is undefined, so 1e300 becomes the largest finite float
  // instead.
  value = static_cast<float>(std::clamp(node.AsNumber(), -LARGEST, LARGEST));
}

void ReadPlain(double& value, const Node& node) { value = node.AsNumber(); }

void ReadPlain(std::string& value, const Node& node) { value = node.AsText(); }

void ReadPlain(Vec2& value, const Node& node) { value = Vec2(ReadVector(node, 2)); }

void ReadPlain(Vec3& value, const Node& node) { value = Vec3(ReadVector(node, 3)); }

void ReadPlain(Vec4& value, const Node& node) { value = ReadVector(node, 4); }

void ReadPlain(Quat& value, const Node& node) { value = FromEuler(Vec3(ReadVector(node, 3))); }

void ReadPlain(Color& value, const Node& node) {
  if (node.isList()) {
    const Vec4 channels = ReadNumbers(node, 3, 4, Vec4(1));
    value = {channels.x, channels.y, channels.z, channels.w};
  } else {
    value = ReadHexColor(node);
  }
}

void ReadPlain(Rect& value, const Node& node) {
  const Vec4 numbers = ReadNumbers(node, 4, 4);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(Curve& value, const Node& node) {
  if (node.isScalar()) {
    value = Curve({{0, ReadVector(node, 1).x}});
    return;
  }
  std::vector<Curve::Key> points;
  for (const Node& item : node.AsList()) {
    const Vec4 numbers = ReadNumbers(item, 2, 4);
    if (!points.empty() && numbers.x < points.back().time) item.Fail("the keys must be in the order of time");
    points.push_back({numbers.x, numbers.y, numbers.z, item.items.size() == 4 ? numbers.w : numbers.z});
  }
  // Polyline supplies the slopes for points given as time and value alone. Points with a third or
  // fourth number replace its keys, which relies on one key per point in the same order. In `[[0,
  // 0], [1, 5, 2]]` the first key keeps Polyline's slopes, and the second uses 2 on both sides.
  std::vector<Curve::Key> keys = Curve::Polyline(points).keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool hasSlopes = node.items[i].items.size() > 2;
    if (hasSlopes) keys[i] = points[i];
  }
  value = Curve(std::move(keys));
}

int ReadEnumerator(std::span<const std::string_view> names, const Node& node) {
  try {
    return ParseEnumerator(names, node.AsText());
  } catch (const std::invalid_argument& error) {
    // Callers catch ContentError only, so the parser's exception has to be turned into one.
    node.Fail(error.what());
  }
}

EntityId ReadReference(const Node& node, Object* owner, bool (*fits)(const Entity*),
                       std::string_view typeName) {
  if (node.isNull()) return {};
  const std::string_view text = node.AsText();
  const std::size_t mark = text.find('#');
  // Counts fitting components from 1: `Door#2` takes the second. A suffix that is no number
  // becomes 0, which the countdown below never matches.
  int ordinal = mark == std::string_view::npos ? 1 : ParseInt(text.substr(mark + 1)).value_or(0);
  Object* target = FindTarget(text.substr(0, mark), node, owner);
  if (!target) return {};
  if (fits(target)) return target->entityId();
  for (const auto& component : target->components()) {
    if (fits(component.get()) && --ordinal == 0) return component->entityId();
  }
  // The transform is held apart from the components, so it is tried last.
  if (!fits(&target->transform())) node.Fail(fmt::format("{} has no {}", target->path(), typeName));
  return target->transform().entityId();
}

}  // namespace rt::detail
