/*
 * Pins down the conventions of the rotation and damping helpers with known vectors and seeded
 * random angles. Rotations are compared by what they do to a direction, since different angles can
 * describe the same turn.
 */
#include "runtime/math/Math.h"

#include "runtime/math/Generator.h"
#include "support/SceneTest.h"

using namespace rt;

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 0, 30}) * UP, IsNear(-0.5F, 0.866F, 0));
  EXPECT_THAT(FromEuler({90, 0, 0}) * FORWARD, IsNear(0, -1, 0));
  // Right turns to up about Z, up to forward about X, and forward to right about Y, so another
  // order would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * RIGHT, IsNear(1, 0, 0));
  EXPECT_THAT(ToEuler(FromEuler({-10, 370, -90})), IsNear(350, 10, 270));
}

TEST(MathTest, EulerAnglesSurviveARoundTripEvenAtThePoles) {
  Generator random(3);
  for (int i = 0; i < 2000; ++i) {
    // Odd rounds use multiples of 90 degrees, which include the poles where yaw and roll merge.
    const float pitch = i % 2 == 0 ? random.Float(-360, 360) : 90.0F * static_cast<float>(random.Int(-4, 4));
    const Quat rotation = FromEuler({pitch, random.Float(-360, 360), random.Float(-360, 360)});
    const Vec3 angles = ToEuler(rotation);
    ASSERT_LT(AngleBetween(FromEuler(angles), rotation), 0.1F);
    for (int axis = 0; axis < 3; ++axis) ASSERT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
  }
}

TEST(MathTest, DirectionsThatGiveNoTurnStillGiveARotation) {
  EXPECT_THAT(LookRotation({1, 0, 1}) * UP, IsNear(UP));
  EXPECT_THAT(LookRotation(UP) * FORWARD, IsNear(UP));
  EXPECT_THAT(LookRotation(ZERO) * FORWARD, IsNear(FORWARD));
  // Opposite directions leave the axis open; Z is the one expected.
  EXPECT_THAT(ToEuler(RotationBetween(UP, -UP)), IsNear(0, 0, 180));
  EXPECT_THAT(Normalized(Vec3(1e-6F, 0, 0)), IsNear(ZERO));
}

TEST(MathTest, DampingArrivesWithoutOvershooting) {
  float value = 0;
  float velocity = 500;
  for (int frame = 0; frame < 120; ++frame) {
    value = Damp(value, 10, velocity, 0.3F, 1 / 60.0F);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 0.01);
}
