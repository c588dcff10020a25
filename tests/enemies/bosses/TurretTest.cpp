/*
 * Builds boss turrets from short pattern texts and checks when they fire, at which angles and how
 * the head ends up. Most turret tests build one pattern, order it and step the world frame by
 * frame, recording and removing the bullets until the turret reports that it is idle. A test with
 * several patterns restarts the world between them. The rest steps angles without a scene, or
 * opens developer scenes and taps their panels.
 */
#include "BossRangeTest.h"
#include "core/data/Scriptableobject_Shot.h"
#include "enemies/devtools/BossTestPanels.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Gui.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// A turret at the middle of the field that points up the screen, with the craft straight below.
class TurretTest : public BossRangeTest {
 protected:
  struct Firing {
    std::vector<int> angles;  ///< Counter-clockwise from up the screen, -179 to 180.
    std::vector<int> frames;
    int duration = 0;
  };

  // The pattern goes between the braces of the one entry in `data`, and `fields` beside that list.
  // A pattern that holds "}, {" therefore makes two entries.
  BossTurret& BuildTurret(std::string_view pattern, std::string_view fields = "") {
    BuildRange(
        {fmt::format("Bosses/Turret: {{extends: Prefab/Boss/_Turret, rotation: [-90, 0, 0], "
                     "BossTurret: {{data: [{{{}}}], {}}}}}",
                     pattern, fields)});
    return Find<BossTurret>();
  }

  static void Order(int bullet = 0) {
    Find<BossTurret>().CallShot(1, rt::Resources::Load<Scriptableobject_Shot>("Data/SHOT_DATA_ENEMY"), bullet,
                                Find("Field"), Find("Craft"));
  }

  Firing Fire() {
    Order();
    Firing firing;
    // The count goes up before the step, so a bullet of the first step has frame 1 and the
    // duration is the number of steps taken. The cap ends the loop for a turret that never stops.
    while (Find<BossTurret>().isTurretAction() && ++firing.duration < 2000) {
      Step();
      for (const auto shot : Shots()) {
        const int angle = static_cast<int>(std::lround(shot->angle().z));
        firing.angles.push_back(angle > 180 ? angle - 360 : angle);
        firing.frames.push_back(firing.duration);
        // Without this the next frame would record the same bullet again.
        shot->Delete(false);
      }
    }
    return firing;
  }

  static float HeadYaw() { return Find("Head").transform().angles().y; }
};

TEST_F(TurretTest, PlainPatternsFireAtTheirAngles) {
  // Bullets of a volley fan out by 10 degrees, so an even count straddles the middle: four stand
  // at 5, -5, 15 and -15. Seven round a circle take whole steps of 360 / 7 = 51, hence 102 and 153
  // rather than 103 and 154. In the circle of 90 degrees that starts at 5, the shots at 185 and
  // 275 read as -175 and -85.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {0}},
      {"isLockTarget: true, isLockTargetFixed: true", {180}},
      {"isLockTarget: true, isLockTargetFixed: true, gapLock: -90, minLock: 30, maxLock: -30", {-30}},
      {"syncShotBullets: 5", {0, 10, -10, 20, -20}},
      {"syncShotBullets: [1, 4, 5, 6]", {5, -5, 15, -15}},
      {"syncShotBullets: 7, issyncShotDividedCircle: true", {0, 51, -51, 102, -102, 153, -153}},
      {"isReverse: true, ReverseRotate: 15", {15, -15}},
      {"isCircle: true, circleSpan: 90, circleSpanInjection: 5", {5, 95, -175, -85}},
      {"isCircle: true, circleSpan: -10", {}},
      {"probNoShot: 100", {}},
      {"shotNum: [1, 1, 0, 1, 1, 1, 1]", {}},
      {"shotNum: -3", {0}},
  };
  for (const auto& [pattern, angles] : cases) {
    Restart();
    BuildTurret(pattern);
    const Firing firing = Fire();
    EXPECT_THAT(firing.angles, ElementsAreArray(angles)) << pattern;
    EXPECT_LT(firing.duration, 20) << pattern;
  }
}

TEST_F(TurretTest, BurstsKeepTheirSpanAndTheSpinIsUndone) {
  BuildTurret("shotNum: 3, shotSpan: 0.49, isShotRotate: true, rotate: [0, 1, 0], rotateSpeed: 20");
  const Firing firing = Fire();
  // A span of 0.49 seconds is 29.4 frames, so it ends with the thirtieth. At 20 degrees a second
  // the head turns 10 in that time, which is clockwise on the screen and so negative.
  EXPECT_THAT(firing.frames, ElementsAre(1, 31, 61));
  EXPECT_THAT(firing.angles, ElementsAre(0, -10, -20));
  EXPECT_THAT(Find("Head").transform().forward(), IsNear(0, 0, 1));
}

TEST_F(TurretTest, TheCountToAPauseCarriesOverToTheNextVolley) {
  BuildTurret(
      "shotNum: 2, shotSpan: 0, syncShotBullets: 5, isBulletShotWait: true, bulletshotWaitNum: 3, "
      "bulletshotWaitTime: 0.5");
  // The first volley fires three of its five, waits 30 frames and fires two. Those two count on,
  // so the second volley pauses after a single bullet in frame 32. A count that began anew would
  // put three there.
  EXPECT_THAT(Fire().frames, ElementsAre(1, 1, 1, 31, 31, 32, 62, 62, 62, 92));
}

TEST_F(TurretTest, AnOverlookSweepsToBothSidesAndBack) {
  BuildTurret("isOverLook: true, endRotate: 30, swingTime: 1, shotSpan: 0.99");
  const Firing firing = Fire();
  // Four legs of one second each: out, back, out to the other side and back. The span of 0.99
  // seconds gives each leg one shot at its start.
  EXPECT_NEAR(firing.duration, 240, 4);
  ASSERT_GE(firing.angles.size(), 4);
  const int expected[] = {0, -30, 0, 30};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(firing.angles[i], expected[i], 1);
  EXPECT_THAT(Find("Head").transform().forward(), IsNear(0, 0, 1));

  // From a rest as far round as the sweep, the way back starts where the way across has ended: at 0.
  Restart();
  BuildTurret("isOverLook: true, endRotate: 30, swingTime: 1, shotSpan: 0.99");
  rt::Transform& head = Find("Head").transform();
  head.localAngles({0, 30, 0});
  Order();
  float turn = 0;
  for (float yaw = 30; Find<BossTurret>().isTurretAction(); yaw = head.localAngles().y) {
    Step();
    // `yaw` is still the one before the step, so this is the largest turn within a frame. A jump
    // from 30 to 0 would count as 30.
    turn = std::max(turn, std::abs(rt::AngleBetween(yaw, head.localAngles().y)));
  }
  EXPECT_LT(turn, 1.1F);
  EXPECT_NEAR(head.localAngles().y, 30, 0.01);
}

TEST_F(TurretTest, AnEnforcedSwingTurnsByTheFrameAndComesBack) {
  const std::string swing = "isSwing: true, isSwingEnforce: true, swingTime: 3, shotSpan: 0.16, ";
  BuildTurret(swing + "endRotate: 90, isReverse: true");
  const Firing firing = Fire();
  // The swing takes `swingTime` as degrees per frame: 90 at 3 are 30 frames out and 30 back. With
  // a shot every ten frames, the fourth comes in frame 31, one step into the way back, at 90 - 3 =
  // 87.
  EXPECT_THAT(firing.angles, ElementsAre(-3, -33, -63, -87, -57, -27));
  EXPECT_EQ(firing.duration, 61);
  EXPECT_NEAR(rt::AngleBetween(HeadYaw(), 0), 0, 0.01);

  Restart();
  BuildTurret(swing + "startRotate: 20, endRotate: -40");
  EXPECT_LT(Fire().duration, 50);
  EXPECT_NEAR(HeadYaw(), 20, 0.01);
}

TEST_F(TurretTest, ASwingThatIsNotEnforcedFiresByItsClockAndTurnsNothing) {
  BuildTurret("isSwing: true, endRotate: 90, swingTime: 2, shotSpan: 0.16, isReverse: true");
  const Firing firing = Fire();
  EXPECT_THAT(firing.frames, ElementsAre(1, 11, 21, 31, 41, 51));
  EXPECT_THAT(firing.angles, testing::Each(0));
  EXPECT_NEAR(HeadYaw(), 0, 0.01);
}

TEST_F(TurretTest, ASwingHoldsWhileTheGameIsPaused) {
  auto& turret = BuildTurret("isSwing: true, isSwingEnforce: true, endRotate: 90, swingTime: 3, shotSpan: 0");
  Order();
  Step(5);
  rt::Time::scale(0);
  // Unpaused, the swing would turn its 90 degrees in 30 steps, so 100 would end it if the stop did
  // not hold it.
  Step(100);
  EXPECT_TRUE(turret.isTurretAction());
  EXPECT_EQ(Shots().size(), 5);
}

TEST_F(TurretTest, ASlowAimTurnsAtItsSpeedAndNoLongerThanItsTime) {
  BuildTurret("isSlowRotate: true, isLockTargetFixed: true, speed: 60, swingTime: 0.49, shotNum: 2");
  Find("Craft").transform().localPosition({40, 0, 0});
  const Firing firing = Fire();
  // At 60 degrees a second the head turns one degree a frame. The first aim is cut off when its
  // 0.49 seconds are up, with 31 degrees done; the second reaches the craft at about 45 degrees
  // some 14 frames later.
  EXPECT_THAT(firing.frames, ElementsAre(31, testing::AllOf(testing::Ge(44), testing::Le(45))));
  EXPECT_THAT(firing.angles, ElementsAre(-31, testing::AllOf(testing::Le(-44), testing::Ge(-45))));
}

TEST_F(TurretTest, ASweepThatCouldNeverArriveIsOneErrorAndDoesNotPlay) {
  const std::pair<const char*, const char*> cases[] = {
      {"isOverLook: true, swingTime: 0", ""},
      {"isSwing: true, swingTime: -1", ""},
      {"isSwing: true, isSwingEnforce: true, endRotate: 90", "bulletRotate: []"},
      {"isSlowRotate: true", "bulletRotate: []"},
  };
  for (const auto& [pattern, fields] : cases) {
    Restart();
    const BossTurret& turret = BuildTurret(pattern, fields);
    Order();
    EXPECT_FALSE(turret.isTurretAction()) << pattern;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("pattern 1"))) << pattern;
  }
}

TEST_F(TurretTest, AHiddenOrEmptyHandedTurretDoesNotPlay) {
  BossTurret& turret = BuildTurret("shotNum: 9");
  Order();
  EXPECT_TRUE(turret.isTurretAction());
  turret.object().active(false);
  EXPECT_FALSE(turret.isTurretAction());
  Order();
  EXPECT_FALSE(turret.isTurretAction());

  turret.object().active(true);
  Order(9999);
  Step(60);
  EXPECT_FALSE(turret.isTurretAction());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("9999")));
}

TEST_F(TurretTest, AStoppedPatternKeepsTheAimUntilTheNextFire) {
  // The text closes the first entry and opens a second, so the turret has patterns 2 and 1.
  BossTurret& turret = BuildTurret("id: 2, shotNum: 9}, {id: 1, isLockTarget: true, isLockTargetFixed: true");
  turret.CallShot(2, nullptr, 0, nullptr, nullptr);
  turret.TurretStop();
  EXPECT_FALSE(turret.isTurretAction());
  // After a stop the head does not follow the craft; only the next order turns it to 180.
  turret.UpdateTurret(Find("Craft"), true, true);
  EXPECT_NEAR(HeadYaw(), 0, 0.01);
  Order();
  turret.UpdateTurret(Find("Craft"), true, true);
  EXPECT_NEAR(HeadYaw(), 180, 0.01);
}

TEST(NormalizeRangeTest, StepsTheShorterWay) {
  // Each step is 5 degrees, and `range` is how near counts as arrived. A step over the seam lands
  // on 359 or 0 whatever is left of it: 3 - 5 gives 359 and 358 + 5 gives 0. A goal already in
  // range is taken exactly.
  const struct {
    float from, goal, range, to;
    bool hasArrived;
  } cases[] = {{3, 350, 10, 359, false}, {10, 12, 10, 12, true},    {10, 12, 2, 15, false},
               {358, 10, 2, 0, false},   {200, 100, 2, 195, false}, {4, 0, 2, 359, true},
               {0, 0, 10, 0, true}};
  for (auto [angle, goal, range, to, hasArrived] : cases) {
    EXPECT_EQ(BossTurret::Data::NormalizeRange(angle, goal, 5, range), hasArrived);
    EXPECT_EQ(angle, to);
  }
}

class BossPanelTest : public BossRangeTest {
 protected:
  void Open(std::string_view scene) {
    ASSERT_TRUE(rt::Scenes::LoadNow(scene, rt::Scenes::Mode::Single));
    Step(3);
  }

  /// The last item with that text; sliders have none.
  void Tap(std::string_view text) {
    rt::Rect area;
    for (const rt::Gui::Item& item : rt::Gui::items()) {
      if (item.text == text) area = item.area;
    }
    platform.input.Tap(area.center());
    Step(5);
  }
};

TEST_F(BossPanelTest, TheTurretPanelFiresAndKeepsTheDifficultyInRange) {
  Open("BossTurretTest");
  // The empty text finds the last slider, and the tap lands on its middle.
  Tap("");
  EXPECT_EQ(PlayerInfo::difficulty(), 6);
  Tap("Shot");
  EXPECT_EQ(Shots().size(), 7);
}

TEST_F(BossPanelTest, TheActionPanelPlaysTheNamedState) {
  Open("BossActionTest");
  Tap("Play bossAnimator");
  EXPECT_EQ(Find<rt::Animator>("Boss").currentState().name, "move");
}

}  // namespace
