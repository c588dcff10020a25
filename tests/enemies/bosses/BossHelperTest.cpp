/*
 * Tests small boss helper components one at a time on the bare range, where the object under test
 * is called Piece. Operations are sent by name with a text argument, the way an animation event
 * would send them, and frames are stepped before position, angle or scale is read. Expected values
 * follow from the craft at (0, -30), the starting pose in the YAML and a rate of sixty frames a
 * second. The range itself has already run two frames when a test begins.
 */
#include "BossRangeTest.h"
#include "enemies/bosses/BossAnimationHelpers.h"
#include "enemies/bosses/BossFacing.h"
#include "enemies/bosses/St6BossParts.h"
#include "enemies/turrets/BossMovers.h"
#include "runtime/animation/Animator.h"

namespace {

class BossHelperTest : public BossRangeTest {
 protected:
  static rt::Transform& piece() { return Find("Piece").transform(); }
  // A failed ASSERT_TRUE leaves just this helper, so the calling test carries on after an
  // operation that was not found.
  static void Send(std::string_view operation, std::string_view argument = "") {
    ASSERT_TRUE(Find("Piece").CallNamed(operation, rt::Argument(argument)));
  }
};

// The goal 370 is taken as 10, so the turn runs from 350 down to 10 and is at 180 halfway. From
// there -10 keeps its sign, and the turn from 10 passes 0 halfway. Each turn gets 123 frames for
// its two seconds.
TEST_F(BossHelperTest, RePositionTakesTheLongWayDownAndTheShortWayThroughZero) {
  BuildRange({"Piece: {rotation: [0, 350, 0], BossMotionSAnim: {isRotateUpdate: true}}"});
  for (const auto& [goal, halfWay] : {std::pair{"370", 180.0F}, std::pair{"-10", 0.0F}}) {
    Send("SetRotate_y", goal);
    Send("RePosition", "2");
    Step(61);
    EXPECT_NEAR(rt::AngleBetween(piece().localAngles().y, halfWay), 0, 0.1);
    Step(62);
    EXPECT_NEAR(piece().localAngles().y, Find<BossMotionSAnim>().rotate.y, 0.01);
  }
}

// The piece drifts by 1 a frame, so it stands at 3 after three frames and must still be there
// after ten paused ones.
TEST_F(BossHelperTest, AForcedDriftRestsWhileTheGameIsPaused) {
  BuildRange({"Piece: {BossForcePosition: {pos: [1, 0, 0]}}"});
  Send("ForcePostionPlay", "0");
  Step(3);
  rt::Time::scale(0);
  Step(10);
  EXPECT_THAT(piece().localPosition(), IsNear(3, 0, 0));
}

TEST_F(BossHelperTest, AScalerGrowsInEachTimeThatItIsShown) {
  BuildRange({"Piece: {BossScaling: {time: 1, maxScale: 6}}"});
  for (int showing = 0; showing < 2; ++showing) {
    StepSeconds(2);
    EXPECT_THAT(piece().localScale(), IsNear(6, 6, 6));
    Find("Piece").active(false);
    Find("Piece").active(true);
    // No frame is stepped between showing the piece and this check, so the small starting scale
    // has to be set on activation.
    EXPECT_THAT(piece().localScale(), IsNear(0.1F, 0.1F, 0.1F));
  }
}

// Load lies at 5 across on a carrier at height 10, so the piece must land on (5, 10) and Load's
// own offset must drop to zero. Otherwise Load would end up at 10 across. Moving the carrier to 40
// afterwards shows that the piece no longer hangs on it.
TEST_F(BossHelperTest, AChangeOfSpaceTakesOverTheChildsOffsetAndLeavesTheCarrier) {
  for (const auto& [operation, argument] :
       {std::pair{"ChangeSpace", ""}, std::pair{"ChangeSpaceParent", "1"}}) {
    SCOPED_TRACE(operation);
    Restart();
    BuildRange(
        {"Bosses/Carrier: {position: [0, 10, 0], children: {Piece: {BossSpaceChanger: {transCondition: "
         "Load}, "
         "children: {Load: {position: [5, 0, 0]}}}}}"});
    Send(operation, argument);
    Step();
    Find("Carrier").transform().localPosition({0, 40, 0});
    EXPECT_THAT(piece().localPosition(), IsNear(5, 10, 0));
    EXPECT_THAT(ObjectBase::GamePositionOf(Find("Load").transform()), IsNear(5, 10, 0));
  }
}

TEST_F(BossHelperTest, RootMotionIsDampedOnlyWhileItIsOn) {
  BuildRange(
      {"Piece: {position: [4, 0, 0], St6Boss1stApply: {t_pos: ., anim: .}, "
       "Animator: {controller: {states: {wait: {}}}}}"});
  // The two frames run by BuildRange have left the piece at 4, so the component does nothing until
  // root motion is switched on.
  EXPECT_THAT(piece().localPosition(), IsNear(4, 0, 0));
  Find<rt::Animator>("Piece").rootMotion = true;
  for (const float x : {1.0F, 0.5F, 0.25F}) {
    Step();
    EXPECT_THAT(piece().localPosition(), IsNear(x, 0, 0));
  }
}

TEST_F(BossHelperTest, AClipsEffectHangsAboveItsTarget) {
  BuildRange({"Effects: {EffectManager: {particleList: Data/EFFECT_DATA}}", "Mast: {position: [7, 0, 0]}",
              "Piece: {BossAnimCall: {target: Mast, upper: 3}}"});
  Send("BossAnimCall_Effect", "22");
  ASSERT_EQ(Find("Mast").transform().childCount(), 1);
  EXPECT_THAT(Find("Mast").transform().Child(0)->position(), IsNear(7, 3, 0));
}

// The choice rests on the turn from 350 to the goal, taken around the circle. Goals 12 and 13 are
// turns of 22 and 23 degrees, and goals 192 and 193 are turns of 202 and 203, so the pairs
// straddle two borders between sectors.
TEST_F(BossHelperTest, TheMoveAnimationSuitsTheComingTurn) {
  BuildRange(
      {"Field/Piece: {rotation: [0, 0, 350], BossSubWeapon: {}, BossMove2D: {}, BossAnimator: {}, "
       "BossMoveAnimation: {animator: ., move: .}, "
       "Animator: {controller: {states: {wait: {}, 1: {}, 2: {}, 3: {}, 4: {}}}}}"});
  const std::pair<float, const char*> cases[] = {{12, "1"}, {13, "4"}, {193, "3"}, {192, "2"}};
  for (const auto& [goal, state] : cases) {
    Find<BossMove2D>().rotTo = goal;
    Send("ChangeMoveAnim");
    Step(2);
    EXPECT_EQ(Find<rt::Animator>("Piece").currentState().name, state) << goal;
  }
}

// Sixty degrees a second is one a frame. The two frames of BuildRange and 58 more turn the piece
// from 0 to 300. Sixty further frames would reach 240, but the craft lies straight to the right,
// at 270, and the turn has to end there.
TEST_F(BossHelperTest, ASlowLockKeepsItsSpeedAndStopsOnThePlayer) {
  BuildRange(
      {"Field/Piece: {position: [-30, -30, 0], BossSubWeapon: {}, "
       "BossLockPlayer: {isFixedLock: false, rotateSpeed: 60}}"});
  Step(58);
  EXPECT_NEAR(piece().localAngles().z, 300, 0.1);
  Step(60);
  EXPECT_NEAR(piece().localAngles().z, 270, 0.01);
}

// The craft is 30 to the left of the piece and 30 below it, a line of 45 degrees, which the 10 in
// the argument raises to 55.
TEST_F(BossHelperTest, ALookFollowsThePlayersLineAndReturnsToRest) {
  BuildRange({"Piece: {position: [30, 0, 0], BossRotateLookAt: {target: ., change: [0, 1, 0], speed: 10}}"});
  Send("BossRotateLookAtLookStart", "0,10");
  Step(60);
  EXPECT_NEAR(piece().localAngles().y, 55, 0.01);
  Send("BossRotateLookAtLookEnd");
  Step(90);
  EXPECT_THAT(piece().forward(), IsNear(0, 0, 1));
}

// The target is a point of the field, so raising the carrier by 30 does not shift it. The return
// aims at the carrier's present place, hence (5, 30). In the last part a bit still attached would
// have dropped to (5, 0) with its boss.
TEST_F(BossHelperTest, ABitFliesToItsPointOnTheFieldAndBackOntoItsMovedBoss) {
  BuildRange(
      {"Bosses/Carrier: {children: {Piece: {position: [5, 0, 0], "
       "St6Boss2ndBit: {targetPos: [[40, -20]], offset: 1}}}}"});
  Find<St6Boss2ndBit>().enabled(true);
  Send("Move", "0");
  Find("Carrier").transform().localPosition({0, 30, 0});
  Step();
  EXPECT_THAT(ObjectBase::GamePositionOf(piece()), IsNear(40, -20, 0));
  Send("MoveReturn");
  Step();
  EXPECT_THAT(ObjectBase::GamePositionOf(piece()), IsNear(5, 30, 0));
  // Without such a point the bit leaves its boss and stands where it is.
  Send("Move", "1");
  Find("Carrier").transform().localPosition({0, 0, 0});
  Step();
  EXPECT_THAT(ObjectBase::GamePositionOf(piece()), IsNear(5, 30, 0));
  EXPECT_EQ(TakeErrors().size(), 1);
}

// The craft is 30 below the piece and the argument keeps a distance of 10, which gives -20. The
// second order has a value that is no number, so it leaves one error and the first goal stands.
TEST_F(BossHelperTest, AMoveEndsShortOfThePlayerAndIgnoresABrokenText) {
  BuildRange({"Field/Piece: {BossSubWeapon: {}, BossMove2D: {isMove: true, offset: 1.5}}"});
  Send("SetMoveToPlayer", "10");
  Send("SetMoveToStr", "1,x,3");
  Step();
  EXPECT_THAT(piece().localPosition(), IsNear(0, -20, 0));
  EXPECT_EQ(TakeErrors().size(), 1);
}

// The check after half a second rules out a mover that vanishes at once, and the one after two
// seconds a mover that stays forever.
TEST_F(BossHelperTest, StraightMoversLeaveTheField) {
  for (const char* mover : {"BossMoveSimple: {angle: 90}", "BossMoveFowerd: {speed: 50}"}) {
    Restart();
    BuildRange({fmt::format("Field/Piece: {{BossSubWeapon: {{}}, ObjectAntiDelete: {{}}, {}}}", mover)});
    StepSeconds(0.5);
    EXPECT_TRUE(Find("Piece").active()) << mover;
    StepSeconds(1.5);
    EXPECT_FALSE(Find("Piece").active()) << mover;
  }
}

}  // namespace
