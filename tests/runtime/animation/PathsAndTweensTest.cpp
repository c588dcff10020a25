/*
 * Checks points on paths through given nodes, and moves of objects over time. Path positions are
 * compared with the nodes or with each other; the moves run in a stepped scene, where a pause, a
 * stop and a destruction come in between.
 */
#include "runtime/animation/Spline.h"
#include "runtime/animation/Tweens.h"
#include "support/SceneTest.h"

namespace {

const std::vector<rt::Vec3> UNEVEN = {{0, 0, 0}, {10, 0, 0}, {60, 40, 0}, {60, 60, 20}};

TEST(PathTest, SegmentsTakeEqualSharesWhateverTheirLength) {
  // The three segments take a third of the range each, though their nodes are about 10, 64 and 28
  // apart.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(rt::CatmullRomPoint(UNEVEN, i / 3.0F), IsNear(UNEVEN[i]));
  EXPECT_THAT(rt::CatmullRomPoint(UNEVEN, 7), IsNear(UNEVEN.back()));
  EXPECT_THAT(rt::CatmullRomPoint(UNEVEN, NAN), IsNear(UNEVEN.front()));
  EXPECT_THAT(rt::CatmullRomPoint(std::span(UNEVEN).last(1), 0.5F), IsNear(UNEVEN.back()));
}

TEST(PathTest, ASplineCoversEqualDistancesInEqualSteps) {
  const rt::Spline spline = rt::Spline::Through(UNEVEN).value();
  const float step = spline.length() / 200;
  for (int i = 0; i < 200; ++i) {
    EXPECT_NEAR(glm::distance(spline.PointAt(i / 200.0F), spline.PointAt((i + 1) / 200.0F)), step, step / 50);
  }
  EXPECT_THAT(spline.PointAt(1), IsNear(UNEVEN.back()));
}

TEST(PathTest, ThereIsNoSplineWithoutALength) {
  using Nodes = std::vector<rt::Vec3>;
  for (const Nodes& nodes : {Nodes{}, Nodes{rt::UP}, Nodes{rt::UP, rt::UP}, Nodes{rt::UP, rt::Vec3(NAN)}}) {
    EXPECT_FALSE(rt::Spline::Through(nodes));
  }
}

using TweenTest = SceneTest;

TEST_F(TweenTest, ANewMoveReplacesTheOldAndArrivesExactly) {
  rt::Transform& strip = rt::Object::Create("Strip").transform();
  rt::Tweens::MoveLocal(strip, {-99, 0, 0}, {.seconds = 5});
  rt::Tweens::MoveLocal(strip, {16, 0, 0}, {.seconds = 1, .ease = rt::Ease::OutQuart});
  StepSeconds(0.5);
  // Halfway through, OutQuart has covered 1 - 0.5^4 = 0.9375 of 16, which is 15. The older move to
  // -99 must have no part in it.
  EXPECT_THAT(strip.localPosition(), IsNear(15, 0, 0));
  StepSeconds(1);
  EXPECT_EQ(strip.localPosition(), rt::Vec3(16, 0, 0));
}

TEST_F(TweenTest, MovesHeedThePauseTheStopAndTheLossOfTheirObject) {
  rt::Transform& scaled = rt::Object::Create("Scaled").transform();
  rt::Transform& unscaled = rt::Object::Create("Unscaled").transform();
  rt::Tweens::MoveLocal(scaled, rt::UP, {.seconds = 1});
  rt::Tweens::MoveLocal(unscaled, rt::UP, {.seconds = 1, .unscaled = true});
  rt::Time::scale(0);
  StepSeconds(0.5);
  EXPECT_THAT(scaled.localPosition(), IsNear(rt::ZERO));

  // The unscaled move has half of its second behind it despite the pause and must stay at 0.5. The
  // scaled one loses its object while its move is still under way.
  rt::Tweens::Stop(unscaled);
  scaled.object().Destroy();
  rt::Time::scale(1);
  StepSeconds(1);
  EXPECT_THAT(unscaled.localPosition(), IsNear(0, 0.5F, 0));
}

}  // namespace
