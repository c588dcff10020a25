/*
 * Builds the shapes that are made by stretching a skin over a row of cross-sections: lofts, wings,
 * fins and tubes. Each function reads its rows, turns them into sections with equally many points,
 * and leaves the surface to Skin. A fin is a wing with two axes swapped. Bad rows are reported
 * through the node they came from, so the error names the right place.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "bake/model/Shapes.h"
#include "bake/model/Skin.h"

namespace bake::shapes {

namespace {

constexpr int MAX_SMOOTH = 8;
constexpr float WING_THICKNESS = 0.1f;   // Of the root chord.
constexpr float WING_CREST = 0.3f;       // How far back along the chord a wing is thickest.
constexpr float WING_TIP_START = 0.82f;  // Of the span.

/// A loft's cross-section, fitted into the unit square about the origin.
Outline ReadProfile(const Node& shape, Reader& read) {
  static const Outline NAMED[] = {
      CutRectangle(Vec2(1), 0),
      CutRectangle(Vec2(1), 0.18f),
      {{0, -1}, {1, 0}, {0, 1}, {-1, 0}},
      {{0.55f, -1}, {1, -0.2f}, {0.4f, 1}, {-0.4f, 1}, {-1, -0.2f}, {-0.55f, -1}},
      {{0, -1}, {0.75f, -0.5f}, {1, 1}, {-1, 1}, {-0.75f, -0.5f}},
      {{1, -1}, {0.85f, 0.2f}, {0.4f, 1}, {-0.4f, 1}, {-0.85f, 0.2f}, {-1, -1}},
  };
  const Node& profile = shape["profile"];
  Outline outline;
  if (profile.IsList()) {
    outline = read.ReadOutline(profile, shape);
  } else if (profile && profile.Text().find_first_of("0123456789") != 0) {
    // Text that starts with a digit is a number of sides; anything else must be one of these
    // names, whose order has to match NAMED.
    outline = NAMED[profile.Choice("box rounded diamond chine keel arch")];
  } else {
    outline = Polygon(read.Count(profile, 8, 3));
  }
  Vec2 low = outline[0], high = outline[0];
  for (Vec2 point : outline) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // After this the outline spans -0.5 to 0.5 both ways, so a section's size is its full width and
  // height whatever the scale the profile was drawn in.
  for (Vec2& point : outline) point = (point - low) / (high - low) - 0.5f;
  return outline;
}

/// A cut through a wing.
struct Rib {
  Vec3 leadingEdge;
  float chord;
  std::optional<Color> color;
};

std::vector<Rib> ListedRibs(const Node& rows, Reader& read) {
  std::vector<Rib> ribs;
  for (const Node& item : rows.Items(2)) {
    const Row row = read.ReadRow(item, 3, 4);
    // A row holds x, z and the chord, then optionally y, which is why the fourth number lands in
    // the middle of the point.
    ribs.push_back({{row.numbers[0], row.Or(3, 0), row.numbers[1]}, row.numbers[2], row.color});
  }
  return ribs;
}

std::vector<Rib> StraightRibs(const Node& value, const Node& shape, Reader& read) {
  const float span = read.Positive(value);
  const Vec2 chord = read.Pair(shape.Require("chord"));
  const float sweep = std::tan(glm::radians(read.Number(shape["sweep"])));
  const float rise = std::tan(glm::radians(read.Number(shape["dihedral"])));

  // Maps a share of the span to the colour of the rib there. The map sorts its keys, so ribs come
  // out from root to tip, and a stripe starting at 0 replaces the root's entry where a second rib
  // would otherwise lie on the first.
  std::map<float, std::optional<Color>> bands = {{0, {}}, {1, {}}};
  if (shape["stripe"]) {
    const Row stripe = read.ReadRow(shape["stripe"], 2, 2);
    const float from = stripe.numbers[0], to = stripe.numbers[1];
    if (!stripe.color || from < 0 || from >= to || to > 1)
      shape["stripe"].Fail("expected [from, to, colour] within 0..1");
    bands[from] = stripe.color;
    bands[to] = std::nullopt;
  }
  // With a span of 10, a stripe from 0.2 to 0.4 and a tip, the ribs stand at x = 0, 2, 4, 8.2 and
  // 10.
  if (shape["tip"]) bands[WING_TIP_START] = bands[1] = read.ReadColor(shape["tip"]);

  std::vector<Rib> ribs;
  for (const auto& [share, color] : bands) {
    const float x = span * share;
    // The root chord is centred on z = 0, and sweep moves the leading edge back from there. With a
    // root chord of 4 and a sweep of 45 degrees, the edge at x = 2 lies at z = 2 - 2 = 0.
    ribs.push_back({{x, x * rise, chord[0] / 2 - x * sweep}, glm::mix(chord[0], chord[1], share), color});
  }
  return ribs;
}

}  // namespace

Mesh Loft(const Node& value, const Node& shape, Reader& read) {
  const Outline profile = ReadProfile(shape, read);
  const Axis axis = ReadAxis(shape, Z);
  std::vector<Section> sections;
  for (const Node& item : value.Items(2)) {
    const Row row = read.ReadRow(item, 2, 5);
    // A row holds the place along the axis, the width, the height, then the offsets up and
    // sideways. The height defaults to the width, and a size of 0 is allowed, which draws the
    // section together into a point.
    const Vec2 size(row.numbers[1], row.Or(2, row.numbers[1])), offset(row.Or(4, 0), row.Or(3, 0));
    if (size.x < 0 || size.y < 0) item.Fail("a section's size cannot be negative");
    Outline outline = profile;
    for (Vec2& point : outline) point = point * size + offset;
    sections.push_back({Lift(outline, row.numbers[0], axis), row.color});
  }
  return Skin(sections, {.smooth = read.Count(shape["smooth"], 1, 1, MAX_SMOOTH)});
}

Mesh Wing(const Node& value, const Node& shape, Reader& read) {
  for (const char* key : {"chord", "sweep", "dihedral", "tip", "stripe"}) {
    if (value.IsList() && shape[key]) shape[key].Fail("a wing given by rows takes only 'thickness'");
  }
  const std::vector<Rib> ribs = value.IsList() ? ListedRibs(value, read) : StraightRibs(value, shape, read);
  const float rootChord = ribs[0].chord;
  if (rootChord <= 0) value.Fail("the root chord must be above 0");
  // Kept as a ratio, so thickness shrinks with the chord: a root chord of 2 that is 0.2 thick
  // gives 0.1, and a rib with a chord of 1 is then 0.1 thick. Rows may give any chord, hence the
  // check before dividing.
  const float thickness = read.Positive(shape["thickness"], rootChord * WING_THICKNESS) / rootChord;

  std::vector<Section> sections;
  for (const Rib& rib : ribs) {
    const Vec3 back(0, 0, -rib.chord), up(0, rib.chord * thickness / 2, 0);
    const Vec3 crest = rib.leadingEdge + back * WING_CREST;
    sections.push_back({{rib.leadingEdge, crest + up, rib.leadingEdge + back, crest - up}, rib.color});
  }
  return Skin(sections);
}

Mesh Fin(const Node& value, const Node& shape, Reader& read) {
  Mesh mesh = Wing(value, shape, read);
  Mat4 swapXY(1);
  // Swapping the columns stands the span up along y. The swap is also a mirroring, which Transform
  // makes up for by reversing the corners.
  std::swap(swapXY[X], swapXY[Y]);
  mesh.Transform(swapXY);
  return mesh;
}

Mesh Tube(const Node& value, const Node& shape, Reader& read) {
  const float radius = read.Positive(shape["radius"], 0.1f);
  const Outline profile = Polygon(read.Count(shape["sides"], 5, 3));
  std::vector<Row> rows;
  Ring path;
  for (const Node& item : value.Items(2)) {
    const Row& row = rows.emplace_back(read.ReadRow(item, 3, 4));
    const Vec3 point(row.numbers[0], row.numbers[1], row.numbers[2]);
    // Two equal points would leave no direction to normalize below.
    if (!path.empty() && glm::distance(path.back(), point) < EPSILON)
      item.Fail("the point repeats the one before");
    path.push_back(point);
  }

  // One ring is carried along the path and mitred at each bend, so the tube neither twists nor thins.
  Vec3 in = glm::normalize(path[1] - path[0]);
  // The helper vector must not be parallel to the path, or the cross product vanishes; for a path
  // that starts nearly straight up or down, z takes the place of y.
  const Vec3 side = glm::normalize(glm::cross(std::abs(in.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), in));
  Ring spokes;
  for (Vec2 point : profile) spokes.push_back(side * point.x + glm::cross(in, side) * point.y);
  std::vector<Section> sections;
  for (size_t i = 0; i < path.size(); ++i) {
    // The last point has no next direction and reuses the one it arrived by, so the end is cut
    // square.
    const Vec3 out = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : in;
    const Vec3 mitre = in + out;
    // This product is 1 plus the cosine of the bend, so it nears 0 as the path reverses. It is
    // also the divisor below.
    if (glm::dot(in, mitre) < 0.01f) value.Items()[i].Fail("the tube turns back on itself");
    Section& section = sections.emplace_back(Section{{}, rows[i].color});
    for (Vec3& spoke : spokes) {
      // Slides the spoke along the incoming direction into the plane of the mitre. For a turn from
      // x to y, the spoke (0, 1, 0) becomes (-1, 1, 0), the inner corner of the bend.
      spoke -= in * (glm::dot(spoke, mitre) / glm::dot(in, mitre));
      section.points.push_back(path[i] + spoke * rows[i].Or(3, radius));
      // Removes the part along the new direction, leaving (-1, 0, 0) in that example: square to
      // the next stretch and of the old length.
      spoke -= out * glm::dot(spoke, out);
    }
    in = out;
  }
  return Skin(sections, {.smooth = read.Count(shape["smooth"], 1, 1, MAX_SMOOTH)});
}

}  // namespace bake::shapes
