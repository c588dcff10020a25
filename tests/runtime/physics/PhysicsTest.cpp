/*
 * Checks contacts, rays and falling bodies in small scenes and compares larger random ones with a
 * test of every pair. Objects carry a recording component that notes each callback as a verb and a
 * name; a test steps the physics and then takes the notes. Layers decide which pairs may meet,
 * solid pairs report a collision instead of a contact, and rays look at the current transforms
 * without needing a step.
 */
#include "runtime/physics/Physics.h"

#include <set>

#include "runtime/math/Generator.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/MeshCollider.h"
#include "runtime/physics/RigidBody.h"
#include "runtime/render/Mesh.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what touches it.
class Feeler : public rt::Component {
 public:
  // Exposes the flag to scene text, where ASpentShotHitsNothingMoreInItsStep sets it.
  static void Describe(rt::Type<Feeler>& type) { RT_FIELDS(type, isSpentByContact); }

  bool isSpentByContact = false;

  std::vector<std::string> felt;
  rt::Vec3 point;

 protected:
  void OnContact(rt::Collider& other) override {
    // Noted before the object may switch itself off, so the contact that spends it is still on
    // record.
    felt.push_back("begin " + other.object().name());
    if (isSpentByContact) object().active(false);
  }
  void OnContactStay(rt::Collider& other) override { felt.push_back("stay " + other.object().name()); }
  void OnCollision(const rt::Collision& collision) override {
    felt.push_back("bump " + collision.other.object().name());
    point = collision.point;
  }
};
RT_REGISTER(Feeler);

class PhysicsTest : public SceneTest {
 protected:
  // Layer 0 meets 0 and 1, and layer 2 meets 1. A pair named from one side holds for both, and
  // layer 1 does not meet itself. Gravity of 10 keeps the falling sums simple.
  PhysicsTest() {
    AddDocument("Settings/Physics",
                "{asset: PhysicsSettings, gravity: [0, -10, 0], meets: {0: [0, 1], 2: 1}}");
  }

  // Empties the record as it returns it, so each expectation sees only what happened since the
  // last one.
  static std::vector<std::string> TakeFelt(std::string_view name) {
    return std::exchange(Find<Feeler>(name).felt, {});
  }
};

TEST_F(PhysicsTest, AContactBeginsOnceStaysAndBeginsAnewAfterABreak) {
  Build(R"(
    A: {SphereCollider: {}, Feeler: {}}
    B: {BoxCollider: {solid: true}, Feeler: {}, position: [0.9, 0, 0]})");
  Step(3);
  EXPECT_THAT(TakeFelt("A"), ElementsAre("begin B", "stay B", "stay B"));
  EXPECT_THAT(TakeFelt("B"), ElementsAre("begin A", "stay A", "stay A"));

  // Off and on again between two steps breaks the contact, so the next step says "begin" and not
  // "stay".
  Find("B").active(false);
  Find("B").active(true);
  Step();
  EXPECT_THAT(TakeFelt("A"), ElementsAre("begin B"));

  // The half sizes add up to 1, so a distance of 1.1 parts the two. The scale of -2 then counts by
  // its size, gives the box a half size of 1 and closes the gap. Parting and destroying add no
  // notes, which leaves one "begin" over three steps.
  Find("B").transform().position({1.1F, 0, 0});
  Step();
  Find("B").transform().localScale(rt::Vec3(-2));
  Step();
  Find("B").Destroy();
  Step();
  EXPECT_THAT(TakeFelt("A"), ElementsAre("begin B"));
}

TEST_F(PhysicsTest, ASpentShotHitsNothingMoreInItsStep) {
  Build(R"(
    Shot: {SphereCollider: {}, Feeler: {isSpentByContact: true}, layer: 1}
    First: {SphereCollider: {}, Feeler: {}, layer: 2}
    Second: {SphereCollider: {}, Feeler: {}, layer: 2})");
  Step(2);
  // All three objects share one place, but the first contact switches the shot off, and the second
  // target must not hear of it in the same step.
  EXPECT_THAT(TakeFelt("Shot"), ElementsAre("begin First"));
  EXPECT_THAT(TakeFelt("First"), ElementsAre("begin Shot"));
  EXPECT_THAT(TakeFelt("Second"), IsEmpty());
}

TEST_F(PhysicsTest, ABodyHearsForItsCollidersAndDoesNotMeetItself) {
  Build(R"(
    Craft:
      RigidBody: {}
      Feeler: {}
      children:
        Hull: {SphereCollider: {solid: true}, Feeler: {}}
        Rotor: {SphereCollider: {radius: 0.1}}
    Boss: {BoxCollider: {solid: true, size: [1, 40, 1]}, Feeler: {}, position: [0.95, 15, 0]})");
  Step(2);
  // Hull and Rotor overlap but share a body, so they do not meet. The body and the touching
  // collider both hear, while Boss is told of Hull, the collider itself. Two steps give one note,
  // as a lasting collision is not repeated.
  EXPECT_THAT(TakeFelt("Craft"), ElementsAre("bump Boss"));
  EXPECT_THAT(TakeFelt("Hull"), ElementsAre("bump Boss"));
  EXPECT_THAT(TakeFelt("Boss"), ElementsAre("bump Hull"));
  // The box's near face lies at 0.95 - 0.5 = 0.45, level with the sphere and not with the box's
  // centre at y = 15.
  EXPECT_THAT(Find<Feeler>("Craft").point, IsNear(0.45F, 0, 0));
  // Collisions are reported only; the overlapping craft is not pushed away.
  EXPECT_THAT(Find("Craft").transform().position(), IsNear(rt::ZERO));
}

TEST_F(PhysicsTest, RandomScenesAgreeWithTestingEveryPair) {
  rt::Generator random(3);
  const auto vector = [&](float low, float high) {
    return rt::Vec3{random.Float(low, high), random.Float(low, high), random.Float(low, high)};
  };
  std::vector<rt::Collider*> colliders;
  for (int i = 0; i < 300; ++i) {
    rt::Object& object = rt::Object::Create(std::to_string(i));
    object.Add<Feeler>();
    if (i % 3 == 0) object.Add<rt::SphereCollider>();
    if (i % 3 == 1) object.Add<rt::CapsuleCollider>();
    if (i % 3 == 2) object.Add<rt::BoxCollider>();
    colliders.push_back(object.As<rt::Collider>());
  }

  // A crowded cube, a wide flat field and a tall narrow column, so that a search favouring one
  // axis cannot pass by luck.
  for (const rt::Vec3& spread : {rt::Vec3(15), rt::Vec3(60, 0, 30), rt::Vec3(0, 300, 0)}) {
    for (rt::Collider* collider : colliders) {
      collider->object().layer(random.Int(0, 3));
      collider->transform().position(vector(-1, 1) * spread);
      collider->transform().angles(vector(0, 360));
      // Now and then a shape is 500 times as tall, reaching far past its neighbours and testing
      // pairs whose centres lie far apart.
      collider->transform().localScale(random.Int(0, 40) == 0 ? rt::Vec3(1, 500, 1) : vector(0, 5));
    }
    Step();

    for (rt::Collider* a : colliders) {
      std::multiset<std::string> expected;
      for (rt::Collider* b : colliders) {
        // One bit for each layer present. 0b001 is 0 with 0, 0b011 is 0 with 1 and 0b110 is 1 with
        // 2, the pairs that the fixture allows; 0b010, which is 1 with 1, is refused.
        const int layers = 1 << a->object().layer() | 1 << b->object().layer();
        const bool meet = layers == 0b001 || layers == 0b011 || layers == 0b110;
        if (a != b && meet && rt::shapes::Touch(*a->WorldShape(), *b->WorldShape()))
          expected.insert(b->object().name());
      }
      std::multiset<std::string> found;
      // Only the name is kept, because a pair that also touched in the previous arrangement says
      // "stay" instead of "begin". The multiset still shows a pair reported twice.
      for (const std::string& line : TakeFelt(a->object().name()))
        found.insert(line.substr(line.find(' ') + 1));
      ASSERT_EQ(found, expected) << a->object().name();
    }
  }
}

TEST_F(PhysicsTest, RaysSeeThingsWhereTheyAreNowNearestFirst) {
  Build(R"(
    Far: {CapsuleCollider: {radius: 1, length: 6, axis: X}, position: [30, 0, 0], scale: [2, 1, 1]}
    Near: {BoxCollider: {size: 2, center: [0, 0, 1]}, rotation: [0, 90, 0], position: [0, 50, 0]}
    Off: {SphereCollider: {enabled: false}, position: [5, 0, 0]}
    Around: {SphereCollider: {}})");
  // Moved without a step, so the ray must use the current transform. The quarter turn carries the
  // box's offset onto x, and it spans 10 to 12.
  Find("Near").transform().position({10, 0, 0});
  // The direction is not of unit length, yet distances are measured in world units: the hit at 10
  // lies beyond a limit of 9.9.
  const rt::Ray ray{rt::ZERO, {3, 0, 0}};

  const rt::RayHit first = rt::Physics::CastRay(ray).value();
  EXPECT_EQ(first.collider->object().name(), "Near");
  EXPECT_THAT(first.point, IsNear(10, 0, 0));
  EXPECT_THAT(first.normal, IsNear(-1, 0, 0));
  EXPECT_FALSE(rt::Physics::CastRay(ray, 9.9F));

  std::vector<rt::RayHit> hits;
  rt::Physics::CastRayAll(ray, 100, hits);
  ASSERT_EQ(hits.size(), 2U);
  // The capsule's length of 6 includes its caps and doubles with the scale, so its near end is at
  // 30 - 6 = 24. The disabled sphere and the one around the origin are not hit.
  EXPECT_NEAR(hits[1].distance, 24, 1e-3);
}

TEST_F(PhysicsTest, AMeshIsHitFromBothSidesAndOnItsSeam) {
  auto& area = rt::Object::Create("Area").Add<rt::MeshCollider>();
  area.mesh = std::make_shared<rt::Mesh>(*rt::Mesh::Quad());
  area.transform().localScale({160, 90, 1});
  area.transform().angles({90, 0, 0});
  for (const float height : {100.0F, -100.0F}) {
    const rt::Vec3 eye(3, height, -20);
    for (float along = -0.49F; along < 0.5F; along += 0.07F) {
      // The goals run along both diagonals of the rectangle, one of which is the edge that its two
      // triangles share.
      for (const rt::Vec3& goal : {rt::Vec3(160, 0, 90) * along, rt::Vec3(-160, 0, 90) * along}) {
        const rt::RayHit hit = area.CastRay({eye, goal - eye}).value();
        EXPECT_THAT(hit.point, IsNear(goal));
        // The normal faces the eye: up when seen from above, down from below.
        EXPECT_THAT(hit.normal, IsNear(0, height / 100, 0));
      }
    }
    // The area reaches 160 / 2 = 80 along x, so 81 misses.
    EXPECT_FALSE(area.CastRay({eye, rt::Vec3(81, 0, 0) - eye}));
    EXPECT_FALSE(area.CastRay({eye, eye}));
  }
}

TEST_F(PhysicsTest, DegenerateShapesAndRaysAreHarmless) {
  Build(R"(
    Ball: {SphereCollider: {}, Feeler: {}}
    Dot: {CapsuleCollider: {}, BoxCollider: {}, scale: 0}
    Broken: {SphereCollider: {}, MeshCollider: {}})");
  Find<rt::SphereCollider>("Broken").radius = NAN;
  Step();
  // Colliders scaled to zero still touch as points, one contact for each of the two. The sphere
  // with a NaN radius and the collider without a mesh touch nothing.
  EXPECT_THAT(TakeFelt("Ball"), ElementsAre("begin Dot", "begin Dot"));
  EXPECT_FALSE(rt::Physics::CastRay({rt::UP, rt::ZERO}));
  EXPECT_FALSE(rt::Physics::CastRay({rt::UP, -rt::UP}, 0));
  EXPECT_FALSE(rt::Physics::CastRay({rt::Vec3(NAN), rt::ONE}));
  EXPECT_FALSE(rt::Physics::CastRay({rt::UP, rt::Vec3(NAN)}));
}

TEST_F(PhysicsTest, ABodyFallsUntilItIsKinematic) {
  Build("Debris: {RigidBody: {falls: true}, rotation: [90, 0, 0]}");
  StepSeconds(1);
  Find<rt::RigidBody>().kinematic = true;
  StepSeconds(1);
  // The first second gives ½ × 10 × 1² = 5 downwards along the world axis despite the rotation,
  // and the second adds nothing. The tolerance allows for falling in frame-sized steps.
  EXPECT_THAT(Find("Debris").transform().position(), IsNear({0, -5, 0}, 0.1F));
}

}  // namespace
