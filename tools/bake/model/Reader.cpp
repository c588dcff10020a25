/*
 * Turns the text of recipe nodes into numbers, vectors, outlines and colours. Numbers go through
 * Roll and colours through ParseColor, and both draw from the reader's one set of dice, so adding
 * or reordering a random read changes the values drawn after it. Colour names are looked up in the
 * palette, which must be set before the first colour is read. Bad input ends in Fail, and the code
 * after it counts on Fail not returning.
 */
#include "bake/model/Reader.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "bake/Files.h"

namespace bake {

namespace {

std::optional<Color> ParseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    return std::nullopt;
  }
  const int bits = std::stoi(text.substr(1), nullptr, 16);
  return Color(bits >> 16, bits >> 8 & 255, bits & 255, 255) / 255.f;
}

// "2..5" draws between 2 and 5; text without ".." is parsed as it stands and leaves the dice
// alone.
float Roll(const Node& node, std::string_view text, Dice& dice) {
  const size_t dots = text.find("..");
  if (dots == std::string::npos) return node.ParseNumber(text);
  return dice.Between(node.ParseNumber(text.substr(0, dots)), node.ParseNumber(text.substr(dots + 2)));
}

/// "[glow] name-or-hex[*brightness]"
Color ParseColor(const Node& node, const std::string& text, Reader& read) {
  std::vector<std::string> words = Split(text, " *");
  const bool glows = words.size() > 1 && words[0] == "glow";
  if (glows) words.erase(words.begin());
  if (words.size() != (text.find('*') == std::string::npos ? 1 : 2))
    node.Fail("'" + text + "' is not a colour");

  const auto named = read.palette->find(words[0]);
  const std::optional<Color> base = named != read.palette->end() ? named->second : ParseHex(words[0]);
  if (!base) node.Fail("unknown colour '" + words[0] + "'");
  const float brightness = words.size() > 1 ? Roll(node, words[1], read.dice) : 1;
  // Alpha 0 marks a glowing colour, so a palette colour that glows still does when it is used by
  // name without "glow".
  return {glm::clamp(Vec3(*base) * brightness, 0.f, 1.f), glows ? 0 : base->a};
}

}  // namespace

float Reader::Number(const Node& node, float fallback) {
  return node ? Roll(node, node.Text(), dice) : fallback;
}

float Reader::Positive(const Node& node, float fallback) {
  const float value = Number(node, fallback);
  if (node && value <= 0) node.Fail("expected a number above 0");
  return value;
}

int Reader::Count(const Node& node, int fallback, int least, int most) {
  const float value = std::round(Number(node, fallback));
  if (value < least || value > most)
    node.Fail("expected " + std::to_string(least) + " to " + std::to_string(most));
  return static_cast<int>(value);
}

Vec2 Reader::Pair(const Node& node, Vec2 fallback) {
  // A single number is rolled once, so "1..2" gives equal parts, while a list rolls each item on
  // its own.
  if (!node.IsList()) return node ? Vec2(Number(node)) : fallback;
  const std::vector<Node>& items = node.Items(2, 2);
  return Vec2{Number(items[0]), Number(items[1])};
}

Vec3 Reader::Triple(const Node& node, Vec3 fallback) {
  if (!node.IsList()) return node ? Vec3(Number(node)) : fallback;
  const std::vector<Node>& items = node.Items(3, 3);
  return Vec3{Number(items[0]), Number(items[1]), Number(items[2])};
}

Row Reader::ReadRow(const Node& node, size_t least, size_t most) {
  Row row;
  for (const Node& item : node.Items()) {
    // Only the last item may be a colour, and only if it does not start like a number. Elsewhere a
    // colour name goes to Number.
    if (&item == &node.Items().back() && item.Text().find_first_of("0123456789+-.") != 0) {
      row.color = ReadColor(item);
    } else {
      row.numbers.push_back(Number(item));
    }
  }
  if (row.numbers.size() < least || row.numbers.size() > most) {
    node.Fail("expected " + std::to_string(least) + " to " + std::to_string(most) + " numbers");
  }
  return row;
}

Outline Reader::ReadOutline(const Node& points, const Node& shape) {
  Outline outline;
  for (const Node& point : points.Items(2)) outline.push_back(Pair(point));
  if (shape["symmetric"].Flag()) {
    // Walks the right half backwards to carry on around the left. The points (0,-1), (1,0), (0,1)
    // gain just (-1,0), as those on the axis are their own mirror image.
    for (size_t i = outline.size(); i-- > 0;) {
      if (outline[i].x != 0) outline.push_back(outline[i] * Vec2(-1, 1));
    }
  }
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.front() == outline.back()) outline.pop_back();
  if (Area(outline) == 0) points.Fail("the outline has no area");
  if (Area(outline) < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

std::optional<Color> Reader::ReadColor(const Node& node) {
  if (!node) return std::nullopt;
  std::vector<Color> choices;
  for (const std::string& text : Split(node.Text(), "|")) choices.push_back(ParseColor(node, text, *this));
  if (choices.empty()) node.Fail("expected a colour");
  if (choices.size() == 1) return choices[0];
  // With two choices, a draw below 1 gives the first and the rest the second; the cap covers a
  // draw of exactly 2.
  return choices[std::min<size_t>(dice.Between(0, choices.size()), choices.size() - 1)];
}

void Reader::AddColors(const Node& colors, Palette& storage) {
  if (!colors) return;
  // The copy keeps the outer palette unchanged. The reader then points at the storage, which must
  // outlive its use.
  if (palette != &storage) storage = *palette;
  palette = &storage;
  for (const Node& entry : colors.Entries()) storage[entry.key()] = *ReadColor(entry);
}

Axis ReadAxis(const Node& shape, Axis fallback) {
  return static_cast<Axis>(shape["axis"].Choice("x y z", fallback));
}

Vec3 ReadFacing(const Node& shape) {
  const int side = shape["facing"].Choice("right left up down front back", 2);
  // "down" is choice 3: 3 / 2 gives axis 1, which is y, and the odd number makes it negative.
  return Lift(Vec2(0), side % 2 ? -1 : 1, static_cast<Axis>(side / 2));
}

}  // namespace bake
