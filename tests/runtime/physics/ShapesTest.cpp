/*
 * Compares the touch and ray functions with slower numeric answers on random shapes. Each shape is
 * made twice: as the runtime's sphere, capsule or box, and as a box with a rounding radius whose
 * distance is easy to compute. Touching is checked by a search for nearest points, and rays by
 * walking along them. A count at the end of each test guards against a run in which hardly
 * anything met.
 */
#include "runtime/physics/Shapes.h"

#include "runtime/math/Generator.h"
#include "support/SceneTest.h"

namespace {

using namespace rt::shapes;
using rt::Vec3;

/// A shape as the points within `radius` of a box, which may be flat: a form that is easy to get right.
struct RoundedBox {
  Vec3 center;
  rt::Quat rotation;
  // Zero on all axes leaves a sphere, and zero on all but one leaves a capsule.
  Vec3 halfSize;
  float radius = 0;

  Vec3 NearestInCore(Vec3 point) const {
    // The conjugate undoes the unit rotation, so the clamp works along the box's own axes; the
    // result is then turned back. A point inside the core comes back unchanged.
    return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
  }
  /// Zero or less inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, NearestInCore(point)) - radius; }
};

class ShapesTest : public testing::Test {
 protected:
  Vec3 RandomVector(float low, float high) {
    return {random.Float(low, high), random.Float(low, high), random.Float(low, high)};
  }

  /// Some are upright, so that parallel edges occur.
  std::pair<Shape, RoundedBox> RandomShape() {
    const Vec3 center = RandomVector(-3, 3);
    const rt::Quat turn = random.Int(0, 3) == 0 ? rt::Quat() : rt::FromEuler(RandomVector(0, 360));
    const Vec3 size = RandomVector(0.2F, 2.5F);
    // Half of the capsule's inner segment, in world space; the plain form describes the same
    // segment as a half size along y.
    const Vec3 reach = turn * rt::UP * size.y;
    switch (random.Int(0, 3)) {
      case 0: return {Sphere{center, size.x}, {center, turn, rt::ZERO, size.x}};
      case 1:
        return {Capsule{center - reach, center + reach, size.x}, {center, turn, rt::UP * size.y, size.x}};
      default:
        return {Box{center, {turn * rt::RIGHT, turn * rt::UP, turn * rt::FORWARD}, size},
                {center, turn, size}};
    }
  }

  // The fixture is made anew for each test, so the fixed seed repeats the same rounds and a
  // reported round number can be reproduced.
  rt::Generator random{7};
};

TEST_F(ShapesTest, TouchingAgreesWithASearchForTheNearestPoints) {
  int touching = 0;
  for (int round = 0; round < 1500; ++round) {
    const auto [a, plainA] = RandomShape();
    const auto [b, plainB] = RandomShape();
    Vec3 point = plainA.center;
    // Going to and fro between two convex cores draws the point towards the place where they are
    // nearest. It ends in the core of the first shape, so the gap still has to lose that shape's
    // radius.
    for (int i = 0; i < 200; ++i) point = plainA.NearestInCore(plainB.NearestInCore(point));
    const float gap = plainB.DistanceTo(point) - plainA.radius;
    if (gap > 1e-5F && gap < 0.03F) continue;  // Too close for the search to tell.

    ASSERT_EQ(Touch(a, b), gap <= 1e-5F) << "round " << round << ", gap " << gap;
    if (!Touch(a, b)) continue;
    ++touching;
    ASSERT_TRUE(BoundsOf(a).Overlaps(BoundsOf(b)));
    const Vec3 contact = ContactPoint(a, b);
    // The contact point may lie a little outside either shape, but by less than 0.2.
    ASSERT_LT(std::max(plainA.DistanceTo(contact), plainB.DistanceTo(contact)), 0.2F) << "round " << round;
  }
  EXPECT_GT(touching, 300);
}

TEST_F(ShapesTest, RaysAgreeWithWalkingAlongThem) {
  int hits = 0;
  for (int round = 0; round < 1500; ++round) {
    const auto [shape, plain] = RandomShape();
    const Vec3 origin = RandomVector(-6, 6);
    // Every fourth ray runs straight up, parallel to the sides of upright shapes; the others aim
    // near the shapes so that many hit.
    const Vec3 direction = round % 4 == 0 ? rt::UP : rt::Normalized(RandomVector(-3, 3) - origin);
    const auto entry = Enter(shape, origin, direction);
    // A ray that starts inside has no entry to report.
    if (plain.DistanceTo(origin) < 1e-5F) {
      ASSERT_FALSE(entry) << "round " << round;
      continue;
    }

    float walked = 0;
    for (int i = 0; i < 2000 && walked < 30; ++i) {
      const float clearance = plain.DistanceTo(origin + direction * walked);
      if (clearance < 1e-5F) break;
      // The clearance is the distance to the nearest surface in any direction, so a step of that
      // length cannot pass through the shape. Having walked 30 means a miss, since the origins and
      // shapes all lie closer together.
      walked += clearance;
    }
    ASSERT_EQ(entry.has_value(), walked < 30) << "round " << round;
    if (!entry) continue;
    ++hits;
    ASSERT_NEAR(entry->distance, walked, 0.01) << "round " << round;
    // One unit along the normal must raise the distance to 1, which holds only for an outward
    // normal of unit length square to the surface.
    ASSERT_NEAR(plain.DistanceTo(origin + direction * entry->distance + entry->normal), 1, 0.01)
        << "round " << round;
  }
  EXPECT_GT(hits, 200);
}

}  // namespace
