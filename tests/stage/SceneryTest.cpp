/*
 * Checks the moving scenery and effects of a stage in small scenes, without running a game. Most
 * tests build objects from YAML text, step a known number of frames and compare places,
 * directions, colours or active flags with values worked out from the fields. The curve tests
 * instead put points together in code and query the curve directly. Find looks objects up by name,
 * so the names in the YAML tie each check to its object.
 */
#include "runtime/particles/ParticleSystem.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/Material.h"
#include "runtime/render/Mesh.h"
#include "runtime/render/MeshRenderer.h"
#include "runtime/render/Shader.h"
#include "runtime/ui/Image.h"
#include "stage/effects/ColorMove.h"
#include "stage/effects/ScreenFilter.h"
#include "stage/effects/TrackingEffect.h"
#include "stage/shots/BaseParameter.h"
#include "stage/timeline/BezierCurve.h"
#include "stage/timeline/BezierPoint.h"
#include "stage/timeline/Shake.h"
#include "stage/timeline/SplineOffsetMultible.h"
#include "support/SceneTest.h"

namespace {

class SceneryTest : public SceneTest {
 protected:
  static rt::Vec3 PlaceOf(std::string_view name) { return Find(name).transform().position(); }

  // Each call makes a new object, so several curves can exist side by side in one test. The scene
  // owns them, and the reference holds as long as the object does.
  BezierCurve& Curve(std::initializer_list<rt::Vec3> points) {
    auto& curve = rt::Object::Create("Curve").Add<BezierCurve>();
    for (const rt::Vec3& point : points) curve.AddPointAt(point);
    return curve;
  }
};

TEST_F(SceneryTest, ACurveIsWalkedAtAnEvenPaceWhateverItsHandles) {
  BezierCurve& curve = Curve({{0, 0, 0}, {100, 0, 0}});
  // Setting one handle mirrors it onto the other side of the point.
  curve[0]->handle2({90, 0, 0});
  EXPECT_THAT(curve[0]->handle1(), IsNear(-90, 0, 0));
  // With a handle at one end only, the segment is a quadratic curve: 0.25 * 0 + 0.5 * 90 + 0.25 *
  // 100 = 70, well past the middle of the line.
  EXPECT_THAT(curve.GetPointAt(0.5), IsNear(70, 0, 0));
  // The lookup by distance reads this cache, which turns the uneven pace above into an even one: a
  // quarter of the way is at 25.
  curve.UpdateDistanceCache();
  for (const float share : {0.0F, 0.25F, 0.5F, 1.0F})
    EXPECT_THAT(curve.GetPointAtDistance(share), IsNear({100 * share, 0, 0}, 1.5));
}

TEST_F(SceneryTest, ACurveIsMeasuredAgainAfterEachChange) {
  BezierCurve& curve = Curve({{0, 0, 0}, {30, 0, 0}, {30, 40, 0}});
  EXPECT_NEAR(curve.length(), 70, 1e-3);
  curve.close(true);
  // Closing adds a side of 50 back to the start, for a total of 120. At 115 the point is 5 short
  // of the start on a slope of 3 to 4, which gives (3, 4).
  EXPECT_THAT(curve.GetPointAt(115.0F / 120), IsNear(3, 4, 0));
  // Without the corner, the closed curve runs 50 out and 50 back. The former third point then
  // becomes number 1, and that is the one moved next.
  curve.RemovePoint(curve[1]);
  EXPECT_NEAR(curve.length(), 100, 1e-3);
  curve[1]->position({0, 5, 0});
  Step();
  EXPECT_NEAR(curve.length(), 10, 1e-3);
}

TEST_F(SceneryTest, ACurveWithoutLengthGivesItsFirstPoint) {
  // A share of a length of zero has no meaning, so two equal points and a lone point must both
  // fall back on the first point, and an empty curve on the origin.
  for (BezierCurve* curve : {&Curve({{1, 2, 3}, {1, 2, 3}}), &Curve({{1, 2, 3}})}) {
    curve->UpdateDistanceCache();
    EXPECT_THAT(curve->GetPointAt(0.5), IsNear(1, 2, 3));
    EXPECT_THAT(curve->GetPointAtDistance(0.5), IsNear(1, 2, 3));
  }
  EXPECT_THAT(Curve({}).GetPointAtDistance(0.5), IsNear(rt::ZERO));
}

TEST_F(SceneryTest, ACarTrailsItsEngineAlongWhicheverLineIsChosen) {
  Build(R"(
    East: {NodePath: {nodes: [[0, 0, 0], [10, 0, 0], [100, 0, 0]]}}
    North: {NodePath: {nodes: [[0, 0, 0], [0, 0, 200]]}}
    Engine:
      SplineOffset: {path: East, offset: 0.5}
      SplineOffsetMultible: {tween: ., paths: [East, North], pathId: -0.6}
    Car: {SplineTrainFollow: {parent: Engine}}
    Rider: {NodePathOffset: {path: East, offset: 0.5}})");
  Step();
  // The engine is halfway along East at x = 50, and the car keeps 10 behind it, at 40.
  EXPECT_THAT(PlaceOf("Car"), IsNear(PlaceOf("Engine") - rt::RIGHT * 10.0F, 0.1));
  EXPECT_THAT(Find("Car").transform().forward(), IsNear(1, 0, 0));
  // This offset counts nodes and not length: half of three nodes is the middle one, at x = 10.
  EXPECT_THAT(PlaceOf("Rider"), IsNear(10, 0, 0));
  // The path number is fractional. -0.6 picked the first line and 0.5 picks the second, whose
  // middle is at z = 100, so the car arrives at 90.
  Find<SplineOffsetMultible>().pathId = 0.5;
  Step();
  EXPECT_THAT(PlaceOf("Car"), IsNear({0, 0, 90}, 0.1));
}

TEST_F(SceneryTest, LoopingSceneryNeverRunsOut) {
  Build(R"(
    Sea:
      StageLoopBG: {axis: [0, 0, -1], speed: 60, loopObjTrans: [A, B], gridSize: [0, 0, 100]}
      children: {A: {}, B: {}}
    NoGrid: {StageLoopBG: {loopObjTrans: [.]}})");
  // At 60 units a second this is a travel of 350. A part jumps ahead by 200, the length of both: A
  // goes from 0 to -350 and back up to 50, B from 100 to -250 and up to -50. NoGrid has no grid
  // step, and its update must get through these frames as well.
  Step(350);
  EXPECT_THAT(PlaceOf("B"), IsNear({0, 0, -50}, 0.1));
  EXPECT_THAT(PlaceOf("A"), IsNear({0, 0, 50}, 0.1));
}

TEST_F(SceneryTest, AShakenObjectComesToRestWhereItWas) {
  Build("Hull: {position: [1, 2, 3], ObjectShake: {axis: [1, 0, 0], time: 0.5}}");
  Find<ObjectShake>().PlayShake();
  Step(5);
  EXPECT_NE(PlaceOf("Hull").x, 1);
  EXPECT_EQ(PlaceOf("Hull").y, 2);
  Step(30);
  // The shake lasts half a second, or 30 frames. The comparison is exact because the start
  // position is put back, not merely approached.
  EXPECT_EQ(PlaceOf("Hull"), rt::Vec3(1, 2, 3));
}

TEST_F(SceneryTest, EachMoverPosesItsObjectByItsFields) {
  // Drifting moves along its own forward, which points to +x. Copied takes over only the position,
  // as its rotation is not enabled. Hinged has an index past its two entries and uses the second,
  // halfway from 60 to 120. Late has turned by 90 at 180 a second, so it stood still for the first
  // half second.
  Build(R"(
    Drifting: {rotation: [0, 90, 0], EffectMove: {speed: 4}}
    Copied: {AnimationTransform: {position: [1, 2, 3], enablePosition: true, rotation: [0, 90, 0]}}
    Hinged: {AnimatorRoll: {offset: 0.5, index: 7, angles: [{}, {minAngle: [0, 60, 0], maxAngle: [0, 120, 0]}]}}
    Late: {DelayRoll: {rollSpeed: -180}})");
  StepSeconds(1);
  for (const auto& [name, place, forward] : {std::tuple{"Drifting", rt::Vec3(4, 0, 0), rt::RIGHT},
                                             {"Copied", {1, 2, 3}, rt::FORWARD},
                                             {"Hinged", rt::ZERO, rt::RIGHT},
                                             {"Late", rt::ZERO, -rt::RIGHT}}) {
    EXPECT_THAT(PlaceOf(name), IsNear(place, 0.1)) << name;
    EXPECT_THAT(Find(name).transform().forward(), IsNear(forward, 0.1)) << name;
  }
}

TEST_F(SceneryTest, AModelLeansIntoItsMovementAndComesLevel) {
  Build(
      "Hull: {children: {Model: {MoveLeanTransform: {leanAngleMax: [10, 20, 0], leanSpeed: [90, 90, 0]}}}}");
  for (int frame = 0; frame < 30; ++frame) {
    // The parent moves before each step, since the model leans by the movement it finds there.
    Find("Hull").transform().Move(rt::RIGHT * 2.0F);
    Step();
  }
  // 340 is a lean of -20, the limit for that axis. At 90 degrees a second, half a second is more
  // than enough to reach it.
  EXPECT_THAT(Find("Model").transform().localAngles(), IsNear({0, 340, 0}, 0.1));
  Step(30);
  EXPECT_THAT(Find("Model").transform().forward(), IsNear(rt::FORWARD));
}

TEST_F(SceneryTest, ParticlesGoToTheSpaceAndThePlaceThatTheirHelpersName) {
  Build(R"(
    Field: {PlayField: {}}
    Sea:
      children:
        Ship:
          position: [10, 0, 0]
          rotation: [0, 90, 0]
          children:
            Smoke: {ParticleSystem: {}, ParticleSmokeSetting: {}}
            Spray: {active: false, ParticleSystem: {}, ParticleSumilationParentUp: {}}
    Flash:
      ParticleSystem: {playOnActivate: false}
      TrackingEffect: {effect: ., transTrack: Sea/Ship, distPos: [0, 0, 5]})");
  // Spray starts inactive, so its helper wakes only when the whole scene stands.
  Find("Spray").active(true);
  Step();
  EXPECT_EQ(Find<rt::ParticleSystem>("Smoke").customSpace.get(), &Find("Sea").transform());
  EXPECT_EQ(Find<rt::ParticleSystem>("Spray").customSpace.get(), &Find("Field").transform());
  Find<TrackingEffect>().Emit();
  // The ship faces +x, so the offset of 5 along its own forward leads from x = 10 to 15.
  EXPECT_THAT(PlaceOf("Flash"), IsNear(15, 0, 0));
  // The system does not play when activated, so the single particle comes from Emit.
  EXPECT_EQ(Find<rt::ParticleSystem>("Flash").particleCount(), 1);
}

TEST_F(SceneryTest, ATextureScrollsAlongItsAxesOnlyAndKeepsItsShader) {
  Build(R"(
    Sea:
      MeshRenderer: {material: Material/Solid}
      ShaderAttachUpdater: {}
      children: {Ship: {MeshRenderer: {material: {shader: Action Character}}}}
      ShaderMoveManager: {mats: [Material/Solid], _offset: [-3, 0], speed: 0.5})");
  rt::Material& material = *Find<rt::MeshRenderer>("Sea").material();
  material.offset.y = 0.7F;
  StepSeconds(2.5);
  // Only the sign of the -3 counts: -1 * 0.5 * 2.5 is -1.25, and the whole turn is dropped, which
  // leaves -0.25. The axis with 0 keeps the value set by hand.
  EXPECT_THAT(rt::Vec3(material.offset, 0), IsNear({-0.25, 0.7, 0}, 0.03));
  EXPECT_EQ(Find<rt::MeshRenderer>("Ship").material()->shader->name(), "Action Character");
}

TEST_F(SceneryTest, AClipEndsItsEffectUnlessThatIsSwitchedOff) {
  Build(R"(
    Pools: {ObjectPoolManager: {}}
    Brief: {DestroyEffect: {}, Animator: &ends {controller: {states: {play: {length: 1, events: {0.5: Call}}}}}}
    Lasting: {DestroyEffect: {isDestroy: false}, Animator: *ends})");
  // Taken before stepping, as the references must outlive the search by name: one turns empty when
  // its object is destroyed.
  const rt::Ref<rt::Object> brief = Find("Brief");
  const rt::Ref<rt::Object> lasting = Find("Lasting");
  StepSeconds(1);
  EXPECT_FALSE(brief);
  EXPECT_TRUE(lasting);
}

TEST_F(SceneryTest, AColourMoveEndsAsItsTypeSays) {
  Build("Lamp: {Image: {}, ColorMove: {sprite: ., fromColor: '#000000'}}");
  auto& move = Find<ColorMove>();
  using enum ColorMove::PlayType;
  // After 1.25 runs of one second, the linear type rests at its end, the loop is a quarter into
  // its second run and the ping-pong is a quarter of the way back, at 0.75.
  for (const auto& [type, isReversed, red] : {std::tuple{Liner, false, 1.0},
                                              {Liner, true, 0.0},
                                              {Loop, false, 0.25},
                                              {Loop, true, 0.75},
                                              {PingPong, false, 0.75}}) {
    move.playType = type;
    isReversed ? move.PlayReverse() : move.Play();
    StepSeconds(1.25);
    // A linear move must end on the exact colour, so it gets no tolerance. The others are caught
    // in motion.
    EXPECT_NEAR(move.sprite->color.r, red, type == Liner ? 0 : 0.04) << rt::NameOf(type);
  }
}

TEST_F(SceneryTest, AMeshColourPaintsOnlyItsOwnCopy) {
  Build("Lamp: {MeshRenderer: {mesh: {shape: Quad}}, MeshColor: {color: '#000000'}}");
  // Kept from before the first step, because the colouring then gives the renderer a mesh of its
  // own.
  const auto shared = Find<rt::MeshRenderer>().mesh;
  Step();
  EXPECT_EQ(Find<rt::MeshRenderer>().mesh->surfaces()[0].color, rt::BLACK);
  EXPECT_EQ(shared->surfaces()[0].color, rt::WHITE);
}

TEST_F(SceneryTest, AFadingBeamHurtsOnlyWhileItIsHeld) {
  Build("Beam: {LaserEffectFade: {timeStart: 1, timeEnd: 1}, BoxCollider: {}, MeshRenderer: {}}");
  EXPECT_FALSE(Find<rt::BoxCollider>().enabled());
  // The times add up: at 0.25 the beam fades in, at 1.25 it is held, and at 2.25 it has lost a
  // quarter. The collider is on only at full strength.
  for (const auto& [seconds, alpha] : {std::pair{0.25, 0.25}, {1.0, 1.0}, {1.0, 0.75}}) {
    StepSeconds(seconds);
    EXPECT_NEAR(Find<rt::MeshRenderer>().material()->color().a, alpha, 0.01);
    EXPECT_EQ(Find<rt::BoxCollider>().enabled(), alpha == 1);
  }
  StepSeconds(1);
  EXPECT_FALSE(Find("Beam").active());
}

TEST_F(SceneryTest, AFlipBookTurnsItsPagesByNameAndThenReports) {
  Build(R"(
    Book:
      EffectObjAnimation: {EffectList: [B, a], setWaitTime: 0.5, endAction: {target: Done, call: Transform.SetActive true}}
      children: {B: {}, a: {}, Done: {active: false}})");
  // The pages are ordered by name without regard to case, not as listed. Each lasts 30 frames, so
  // the checks at 25, 50 and 75 fall inside the first page, the second page and the time after the
  // end action.
  for (const std::string_view shown : {"a", "B", "Done"}) {
    Step(25);
    for (const std::string_view page : {"a", "B", "Done"})
      EXPECT_EQ(Find(page).active(), page == shown) << page;
  }
}

TEST_F(SceneryTest, ABlinkerGoesOnInAPauseWhileADelayWaits) {
  Build(R"(
    Sign:
      PingPongActiveObject: {target: Blinking}
      DelayActive: {objects: [Late]}
      children: {Blinking: {}, Late: {}})");
  rt::Time::scale(0);
  // With the clock at zero these frames count for the blinker alone, so the delay still needs its
  // full time afterwards.
  Step(40);
  EXPECT_FALSE(Find("Blinking").active());
  EXPECT_FALSE(Find("Late").active());
  rt::Time::scale(1);
  Step(40);
  EXPECT_TRUE(Find("Blinking").active());
  EXPECT_TRUE(Find("Late").active());
}

TEST_F(SceneryTest, DebrisFallsUntilItMeetsTheGround) {
  Build(R"(
    Shard: {layer: Debris, SelfGravity: {isTriggerStop: true}, RigidBody: {}, SphereCollider: {}}
    Land: {layer: Ground, position: [0, -10, 0], BoxCollider: {size: [50, 2, 50]}})");
  StepSeconds(3);
  // The top of the ground is at -9, so the sphere's centre stops a little above it.
  EXPECT_NEAR(PlaceOf("Shard").y, -8.6, 0.2);
}

TEST_F(SceneryTest, TheFirstScreenFilterStays) {
  constexpr auto FILTER = "Filter: {ScreenFilter: {filterObj: Lines}, children: {Lines: {}}}";
  Build(FILTER);
  // Switching the first filter on marks it, so the active child at the end proves which of the two
  // survived.
  ScreenFilter::instance->SetFilter(true);
  Build(FILTER);
  Step();
  EXPECT_EQ(rt::Scenes::FindAll<ScreenFilter>().size(), 1U);
  EXPECT_TRUE(Find("Lines").active());
}

TEST_F(SceneryTest, ARoleTagHoldsOneRoleAtATime) {
  auto& tag = rt::Object::Create("Tagged").Add<BaseParameter>();
  // Given first so that the player role has something to clear away.
  tag.ThisEnemyBullet({});
  tag.ThisPlayer(3);
  EXPECT_TRUE(tag.isPlayer);
  EXPECT_EQ(tag.hp, 3);
  EXPECT_FALSE(tag.isEnemyBullet || tag.bulletParameter);
}

}  // namespace
