/*
 * Drives a player craft through a running stage by feeding keys, pads and gyro events to the
 * platform, then checks where it goes, what it fires and what it spends. Each CraftTest first
 * launches a game, because craft() dereferences a player that exists only after that. Input takes
 * effect when frames are stepped, so tests alternate between setting input and stepping. Results
 * are read from the craft, from the counts of active objects on the field and from the PlayerInfo
 * records that outlive a craft's state.
 */
#include "core/data/Scriptableobject_OptionAttack.h"
#include "core/save/DiaManager.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/screens/GameClock.h"
#include "runtime/input/Input.h"
#include "stage/StageTest.h"
#include "stage/objects/ObjectItem.h"
#include "stage/objects/ObjectOption.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

using rt::PadAxis;
using shooting::ItemType;

class CraftTest : public StageTest {
 protected:
  // The axis keeps its value until the next call, so a test that wants the craft to stop must tilt
  // it back to 0. Pad 1 steers the first craft and pad 2 the second.
  void Tilt(PadAxis axis, float value, int pad = 1) {
    platform.input.Connect(pad);
    platform.input.Tilt(pad, axis, value);
  }

  void OptionAttack() {
    platform.input.Press(rt::Key::Space);
    Step(2);
  }

  // The item appears on the craft itself, so the few frames that follow are enough to pick it up
  // without steering.
  void Collect(ItemType type) {
    ObjectItem::CreateItemObject(PlayField::root(), craft().transform().position(), type, rt::UP, 0, 0);
    Step(3);
  }

  /// Steps until its explosion is over.
  void ShootDown() {
    // A bullet fired during invincibility would be wasted, so the shot waits for it to end.
    ASSERT_TRUE(StepUntil([] { return !craft().isInvincible(); }));
    Fire(Bullet(), ShotParent::Enemy, craft().pos());
    const int lives = craft().rest();
    // The count of lives drops only once the explosion has run, which makes it the sign that the
    // whole death is over.
    ASSERT_TRUE(StepUntil([&] { return craft().rest() < lives; }, 60));
  }
};

TEST_F(CraftTest, KeysMoveAndFaceItAndTheBorderHoldsIt) {
  Launch();
  EXPECT_THAT(craft().pos(), IsNear(-25, -20, 0));
  platform.input.Hold(rt::Key::Up);
  platform.input.Hold(rt::Key::L);
  StepSeconds(3);
  // The upper edge of the play area is at 45 and the craft may use 95% of that, so three seconds
  // of climbing end at 42.75.
  EXPECT_NEAR(craft().posY(), 45 * 0.95, 0.2);
  EXPECT_THAT(craft().forward(), IsNear(1, 0, 0));
}

TEST_F(CraftTest, EachPadSteersItsOwnCraft) {
  Launch(Craft::hokum, Craft::hokum);
  Tilt(PadAxis::LeftX, -1, 1);
  Tilt(PadAxis::LeftY, 1, 2);
  Step(10);
  EXPECT_THAT(craft().pos(), IsNear({-25 - 15.5, -20, 0}, 0.5));
  EXPECT_THAT(craft(true).pos(), IsNear({25, -20 + 15.6, 0}, 0.5));
}

TEST_F(CraftTest, EachControlTypeReadsTheSticksInItsOwnWay) {
  Launch();
  // With its own updates off, the craft moves only through the direct Steer calls below, one step
  // for each case.
  craft().enabled(false);
  Tilt(PadAxis::LeftX, 1);
  Tilt(PadAxis::RightX, 1);
  platform.input.Send(rt::GyroEvent{rt::FromEuler({-13.5, 0, 0})});
  rt::Input::EnableGyro();
  Step(2);

  // The visible width is about 158.4, so a drag step is about 1.58, close to the 1.5 of the other
  // types but distinct from it.
  const float drag = CameraRect::Instance->GetDrawRange({}).x / 100;
  // One call turns the craft by 500 * 0.5 / 60, about 4.17 degrees.
  const float turn = 500 * 0.5F / 60;
  const struct {
    InputType type;
    bool isTurnReversed;
    rt::Vec3 step;
    float angle;
  } cases[] = {
      {InputType::TypeA, false, {drag, 0, 0}, turn}, {InputType::TypeA, true, {drag, 0, 0}, -turn},
      {InputType::TypeB, false, {1.5, 0, 0}, -turn}, {InputType::TypeC, false, {drag, 0, 0}, -90},
      {InputType::TypeD, false, {0, drag, 0}, -90},  {InputType::TypeZ, true, {1.5, 0, 0}, turn},
  };
  for (const auto& [type, isTurnReversed, step, angle] : cases) {
    SCOPED_TRACE(rt::NameOf(type));
    OptionSetting::Instance()->TurnReverse = isTurnReversed;
    // Place and angle go back to zero for each case, so every expected step is an absolute
    // position and no case inherits the last one's turn.
    craft().pos(rt::ZERO);
    craft().angle(rt::ZERO);
    craft().Steer(type);
    EXPECT_THAT(craft().pos(), IsNear(step));
    EXPECT_THAT(craft().forward(), IsNear(ObjectBase::GetVector(angle)));
  }
}

TEST_F(CraftTest, TheSavedControlTypeCountsAndAPauseHoldsTheCraft) {
  Launch();
  SaveUser::OperationType(2);
  platform.input.Send(rt::GyroEvent{rt::FromEuler({0, 10, 0})});
  Step(10);
  // The craft starts at x = -25, so this asks for more than 9 units in ten frames from the gyro
  // alone.
  EXPECT_GT(craft().posX(), -16);

  GameClock::scale(0);
  const rt::Vec3 place = craft().pos();
  Step(10);
  EXPECT_THAT(craft().pos(), IsNear(place));
}

TEST_F(CraftTest, AWallStopsItHeadOnLetsItSlideAndCannotTrapItInACorner) {
  Launch();
  constexpr auto WALL = "{tag: Wall, layer: Wall, BoxCollider: {size: [200, 2, 10]}}";
  // The box is 2 high around y = 1, so its lower face lies at y = 0 and the craft comes to rest
  // half a unit below it.
  Place(WALL, {0, 1});
  Tilt(PadAxis::LeftY, 1);
  Step(30);
  EXPECT_THAT(craft().pos(), IsNear(-25, -0.5, 0));

  // The upward tilt is still held, so the craft slides along the wall while pressing against it.
  Tilt(PadAxis::LeftX, 1);
  Step(30);
  EXPECT_GT(craft().posX(), -15);
  EXPECT_LT(craft().posY(), 0);

  Place(WALL, {10, 0}, 20);  // A narrow wedge, with the craft led into it.
  MoveCraft({craft().posX(), -0.5});
  // Both tilts still push into the wedge, which closes near x = 10. Checking after every frame
  // also catches a craft that slips through for a moment and comes back.
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    ASSERT_LT(craft().posY(), 0);
    ASSERT_LT(craft().posX(), 10);
  }
}

TEST_F(CraftTest, ABodyKnocksItBackAndTheStickWaitsMeanwhile) {
  LaunchUnarmed();
  // The target has radius 2 and its centre is 2.5 to the right of the craft, so they touch at once
  // and the push goes left.
  Target({-22.5, -20});
  Tilt(PadAxis::LeftY, 1);
  Step(29);
  // The height is still -20 although the stick points up throughout, which shows that steering
  // waits while the craft is thrown back.
  EXPECT_THAT(craft().pos(), IsNear({-25 - 23.2, -20, 0}, 0.2));
  EXPECT_TRUE(craft().isPlay());
}

TEST_F(CraftTest, EachLevelFiresItsOwnRows) {
  Launch();
  // The huge life lets the target outlast all three rounds of fire.
  ObjectCharacter& target = Target({-25, -15}, 1e6);
  // Four reloads of 61 frames.
  for (const float volley : {3.0F, 10.0F + 20, 100.0F + 200}) {
    StepSeconds(1.5);
    // Reading the damage also resets it. This discards what the previous level's shots did, so the
    // check below sees four volleys of one level, such as 4 * 30 = 120.
    target.minusLift();
    Step(4 * 61);
    EXPECT_EQ(target.minusLift(), 4 * volley) << "level " << craft().shotLevel;
    Collect(ItemType::PowerUp);
  }
  EXPECT_TRUE(craft().isCreditShot);
}

TEST(VolleyTest, AGroupSpreadsInMirroredPairs) {
  const auto group = [](int count) {
    std::vector<float> sides;
    // The callback gets a side and a distance for each shot, and folding the side into the sign
    // makes the order and the mirroring visible in one list.
    ShotInfo().FireGroup(
        {.rapid = {.oneShotCount = count}, .swing = {.isReverse = true, .isDiffusion = true}},
        [&](bool isReverse, float scale) { sides.push_back(isReverse ? -scale : scale); });
    return sides;
  };
  // A count of zero still fires one shot.
  EXPECT_THAT(group(0), testing::ElementsAre(1));
  EXPECT_THAT(group(2), testing::ElementsAre(1, -1));
  // With an even count no shot takes the middle: four shots sit at 0.5 and 1.5 on both sides. With
  // an odd count the first takes the middle and the rest pair up around it.
  EXPECT_THAT(group(4), testing::ElementsAre(0.5, -0.5, 1.5, -1.5));
  EXPECT_THAT(group(5), testing::ElementsAre(0, -1, 1, -2, 2));
}

TEST_F(CraftTest, PowerUpsRaiseTheLevelAndThenPayAndEnergyStopsAtTheMaximum) {
  Launch();
  const int energy = craft().optionEnergy();
  EXPECT_EQ(energy, 300);
  Collect(ItemType::PowerUp);
  Collect(ItemType::PowerUp);
  EXPECT_EQ(craft().shotLevel, 2);
  EXPECT_EQ(craft().score(), 0);

  Collect(ItemType::PowerUp);
  Collect(ItemType::OptionEnergyS);
  // At the top level a power-up gives 5 energy instead of a level, and the small item gives 1, so
  // 300 becomes 306.
  EXPECT_EQ(craft().optionEnergy(), energy + 5 + 1);
  Collect(ItemType::OptionEnergyL);
  EXPECT_EQ(craft().optionEnergy(), 900);
  const shooting::SCORE record = PlayerInfo::p1_stage_score();
  EXPECT_EQ(record.score, 1550);
  // Items add to the recorded score without counting as enemies shot down.
  EXPECT_EQ(record.shotDown, 0);
  EXPECT_EQ(record.getPowerCount, 3);
}

TEST_F(CraftTest, AnOptionAttackCostsEnergyThenGemsAndIsRefusedWithNeither) {
  LaunchUnarmed(Craft::apache);
  ObjectCharacter& target = Target({-25, -10});
  // An attack costs 230 energy, so this pays for one and leaves 229, one too few for the next.
  craft().optionEnergy(230 + 229);
  // Adding the difference brings the gems to exactly 99. The second press takes 50 of them, and
  // the 49 left are one short for the third.
  DiaManager::AddDia(99 - DiaManager::GetDia());
  for (int press = 0; press < 3; ++press) {
    OptionAttack();
    StepSeconds(1);
  }
  EXPECT_EQ(craft().optionEnergy(), 229);
  EXPECT_EQ(DiaManager::GetDia(), 49);
  EXPECT_EQ(PlayerInfo::p1_stage_score().optionCount, 2);
  // The second blast is the first one's pooled copy: 2 on entry, then 1 at 0.2 and 0.4 s.
  EXPECT_EQ(target.minusLift(), 2 * (2 + 1 + 1));
  EXPECT_EQ(CountOf<ObjectShot>(), 0);
}

TEST_F(CraftTest, AtMostSixUnitsStandUntilTheirTimeIsUpOrFireIsSealed) {
  LaunchUnarmed(Craft::comanche);
  for (int press = 0; press < 8; ++press) {
    // Energy is refilled before each press, so the limit of six is what stops the last two.
    craft().optionEnergy(60);
    OptionAttack();
  }
  EXPECT_EQ(CountOf<ObjectOption>(), 6);
  EXPECT_EQ(CountOf<ObjectShot>(), 6);
  StepSeconds(2.1);
  EXPECT_EQ(CountOf<ObjectOption>(), 0);

  // A single unit blocks the next attack while it stands, so removing it by sealing must also end
  // the cool time.
  craft().optionData->setData.isSingle = true;
  OptionAttack();
  EXPECT_TRUE(craft().isCoolTimeOption());
  PlayField::Seal(true);
  Step();
  PlayField::Seal(false);
  EXPECT_EQ(CountOf<ObjectOption>(), 0);
  EXPECT_FALSE(craft().isCoolTimeOption());
}

TEST_F(CraftTest, ChildUnitsTrailItHideWhileFireIsSealedAndSpendTheirShots) {
  LaunchUnarmed();
  OptionAttack();
  Tilt(PadAxis::LeftX, 1);
  Step(20);
  Tilt(PadAxis::LeftX, 0);
  const auto units = Find("Field").GetAllInChildren<ObjectOption>();
  ASSERT_EQ(units.size(), 2U);
  // The units follow the craft's path at fixed distances, 4 and 8 units behind it.
  EXPECT_THAT(units[0]->pos(), IsNear(craft().pos() - rt::RIGHT * 4.0F));
  EXPECT_THAT(units[1]->pos(), IsNear(craft().pos() - rt::RIGHT * 8.0F));

  const rt::Object& body = units[0]->transform().Child(0)->object();
  PlayField::Seal(true);
  // Six seconds is longer than the 3.2 that use the units up below, so sealed time must not spend
  // their shots.
  StepSeconds(6);
  EXPECT_FALSE(body.active());
  PlayField::Seal(false);
  Step();
  EXPECT_TRUE(body.activeInScene());
  // The craft has stood still meanwhile, so even the last unit has caught up with it.
  EXPECT_THAT(units[1]->pos(), IsNear(craft().pos()));
  StepSeconds(3.2);
  EXPECT_EQ(CountOf<ObjectOption>(), 0);
}

TEST_F(CraftTest, ADeathCostsItsPowerAndItComesBackInvincibleAndRecharges) {
  Launch();
  OptionAttack();
  craft().shotLevel = 2;
  StepSeconds(1.2);
  StageManager::ClearBullet(true, false);
  // A hundredth of a point of damage is enough to destroy the craft.
  craft().HitShot(0.01F, ShotParent::Enemy);
  EXPECT_EQ(craft().shotLevel, 0);
  EXPECT_EQ(craft().optionEnergy(), 0);
  EXPECT_EQ(CountOf<ObjectOption>(), 0);
  EXPECT_EQ(CountOf<ObjectItem>(), 1);

  ASSERT_TRUE(StepUntil([] { return craft().enableOutline(); }, 40));
  EXPECT_EQ(craft().rest(), 1);
  // The craft is already back but invincible, so this hit must not add a second breakdown.
  craft().HitShot(1, ShotParent::Enemy);
  EXPECT_EQ(PlayerInfo::p1_stage_score().breakDown, 1);
  // The wait ends at whichever comes first, play or a shot, so a shot fired too early is caught by
  // the count below.
  ASSERT_TRUE(StepUntil([] { return craft().isPlay() || CountOf<ObjectShot>() > 0; }, 40));
  EXPECT_EQ(CountOf<ObjectShot>(), 0) << "It fired while out of play";
  StepSeconds(1);
  EXPECT_EQ(craft().optionEnergy(), 300);
}

TEST_F(CraftTest, WithFullPowerADeathKeepsTheLevelAndFillsTheEnergy) {
  Launch(Craft::comanche, Craft::hokum);
  PlayerInfo::fullpower = true;
  craft(true).shotLevel = 2;
  craft(true).HitShot(1, ShotParent::Enemy);
  // Without full power the same hit would leave level 0 and no energy.
  EXPECT_EQ(craft(true).shotLevel, 2);
  EXPECT_EQ(PlayerInfo::p2_bomb(), 900);

  // The next stage may load before the craft is back, and takes the level that it carries.
  PlayerInfo::p2_shot_level = 0;
  // The stored level was just set to 0, so the 2 below can only come from this call.
  craft(true).OnStageClear();
  EXPECT_EQ(PlayerInfo::p2_shot_level, 2);
}

TEST_F(CraftTest, AfterTheLastLifeItStaysDownUntilAContinueWhichTheScoreCounts) {
  Launch();
  craft().score(4560);
  // An ASSERT that fails inside ShootDown leaves only that call, and the loop then goes on.
  for (int life = 0; life < 3; ++life) ShootDown();
  StepSeconds(2);
  EXPECT_FALSE(craft().isPlay());

  GameClock::scale(1);
  craft().OnContinue();
  // A continue wipes the score and leaves the number of continues as its last digit.
  EXPECT_EQ(craft().score(), 1);
  EXPECT_EQ(craft().rest(), 2);
  EXPECT_TRUE(craft().isItemGet);
  // The last digit 9 stands for nine continues. The next one must keep it at 9 instead of carrying
  // into the tens, while the separate record goes on counting.
  craft().score(1239);
  craft().OnContinue();
  EXPECT_EQ(craft().score(), 9);
  EXPECT_EQ(PlayerInfo::p1_stage_score().continueCount, 2);
}

TEST_F(CraftTest, QuickPressesStepTheTurnMarkerOutwards) {
  Launch();
  platform.input.Connect(1);
  const auto press = [&] {
    platform.input.Press(1, rt::PadButton::X);
    Step(3);
    return Find("TurnMarker1").transform().localPosition().y - craft().posY();
  };
  // Presses three frames apart each move the marker 3 further out, up to 9, where it stays. A
  // pause of 0.3 seconds starts the row again at 3.
  for (const float distance : {3, 6, 9, 9}) EXPECT_NEAR(press(), distance, 1e-3);
  EXPECT_FALSE(Find("TurnMarker1").active());
  StepSeconds(0.3);
  EXPECT_NEAR(press(), 3, 1e-3);
}

TEST_F(CraftTest, TheLaserOpensABeamForEachLevelAtTheStartOfACycle) {
  Launch(Craft::comanche);
  const rt::Object& inner = craft().transform().Find("Inner")->object();
  const rt::Object& outer = craft().transform().Find("Outer")->object();
  EXPECT_FALSE(StepUntil([&] { return inner.active(); }, 120));
  craft().shotLevel = 1;
  ASSERT_TRUE(StepUntil([&] { return inner.active(); }, 3));
  craft().shotLevel = 2;
  // Raising the level does not open the outer beam at once. It stays shut for 175 more and opens
  // within the next 15, when a new cycle starts.
  EXPECT_FALSE(StepUntil([&] { return outer.active(); }, 175));
  EXPECT_TRUE(StepUntil([&] { return outer.active(); }, 15));
}

}  // namespace
