/*
 * Tests hits, kills, dropped items, flight paths and special weapons with small templates written
 * in place, so that the numbers do not hang on the game's own content. Each test starts with an
 * unarmed craft on the field, which leaves the shots a test fires as the cause of any damage.
 * Place and Target set things up, Fire sends a shot from the pool, and stepping frames moves and
 * collides them. The results are read from life, score and the number of live objects. Sixty steps
 * make a second.
 */
#include "runtime/render/Material.h"
#include "runtime/render/MeshRenderer.h"
#include "stage/StageTest.h"
#include "stage/objects/ObjectItem.h"
#include "stage/shots/ObjectShot_ColliderLaser.h"
#include "stage/shots/ObjectShot_LockAtLaser.h"
#include "stage/timeline/PlayField.h"
#include "support/Allocations.h"

namespace {

class CombatTest : public StageTest {
 protected:
  // This craft is a character too, so it is included wherever characters are counted.
  CombatTest() { LaunchUnarmed(); }

  /// A special shot of that template, at 60 units a second unless told otherwise.
  shooting::SHOT Special(std::string_view yaml, float speed = 60) {
    AddDocument("Special", yaml);
    // A power of 1 makes each plain hit cost one life, so lost life reads as a number of hits.
    return {.commons = {.prefab = rt::Resources::LoadTemplate("Special"), .power = 1},
            .speed = {.speedMax = speed}};
  }
};

// Characters

TEST_F(CombatTest, AKillPaysItsShooterOnceHoweverLongTheWreckStays) {
  ObjectCharacter& enemy = Target({0, 0}, 1);
  enemy.explosionDereteDelay = 1;
  // The plain reference cannot tell when the object is gone; this one turns false.
  const rt::Ref<ObjectCharacter> wreck = enemy;
  Fire(Bullet(), ShotParent::Player2, {0, 0});
  Fire(Bullet(), ShotParent::Player2, {0, 0});
  Step(10);
  // The second bullet, this direct hit and the clearing of bullets all meet a wreck. None may pay
  // again, so player two keeps 100 and player one gets nothing.
  enemy.HitShot(1, ShotParent::Player1);
  StageManager::ClearBullet(false, false);
  EXPECT_EQ(PlayerInfo::p2_score(), 100);
  EXPECT_EQ(PlayerInfo::p1_score(), 0);
  StepSeconds(1);
  EXPECT_FALSE(wreck);
}

TEST_F(CombatTest, AHitOutsideThePlayAreaFlashesOnlyThatCharacterAndCostsNoLife) {
  constexpr auto PAINTED = "{extends: Range/RangeTarget, MeshRenderer: {}}";
  rt::Object& outside = Place(PAINTED, {0, 50});
  const rt::Object& bystander = Place(PAINTED, {0, 0});
  outside.Get<ObjectCharacter>()->HitShot(5, ShotParent::Player1);
  Step();
  EXPECT_EQ(outside.Get<ObjectCharacter>()->life, 1000);
  // The tint must go to this character's own material; a shared one would light up the bystander
  // as well.
  EXPECT_GT(outside.Get<rt::MeshRenderer>()->material()->color().g, 0.5);
  EXPECT_EQ(bystander.Get<rt::MeshRenderer>()->material()->color(), ObjectCharacter::meshColorDefault);

  for (const char* marker : {"{ObjectDamageMaster: {}}", "{position: [0, -10], ObjectDamagePointer: {}}"}) {
    // Doubled braces come out as single ones, and the lone pair takes the marker. Either marker
    // lets a character outside the play area lose life, 1000 becoming 995.
    auto& marked = *Place(fmt::format("{{extends: Range/RangeTarget, children: {{M: {}}}}}", marker), {0, 50})
                        .Get<ObjectCharacter>();
    marked.HitShot(5, ShotParent::Player1);
    EXPECT_EQ(marked.life, 995) << marker;
  }
}

TEST_F(CombatTest, CarriedItemsAppearOneASecondAndFlyOffWithTheExplosion) {
  constexpr auto CARRIER = R"(
extends: Range/RangeTarget
ObjectCharacter: {transItemGenerator: [A, B, C]}
children: {A: {}, B: {}, C: {}})";
  auto& leaver = *Place(CARRIER, {40, 0}).Get<ObjectCharacter>();
  auto& victim = *Place(CARRIER, {-25, 0}).Get<ObjectCharacter>();
  StepSeconds(1.5);
  // One item from each carrier, the second pair not being due yet.
  EXPECT_EQ(CountOf<ObjectItem>(), 2);
  leaver.object().active(false);
  victim.HitShot(1000, ShotParent::Player1);
  // This one reuses the item that went with its carrier, and must be free.
  craft().DropItem(shooting::ItemType::OptionEnergyS, rt::UP, 0, 0);
  StepSeconds(2);
  // One is the victim's item and one the craft's drop. The item that left with its carrier pays
  // nothing.
  EXPECT_EQ(PlayerInfo::p1_stage_score().getEnergyCountS, 2);
  EXPECT_EQ(CountOf<ObjectItem>(), 0);
}

TEST_F(CombatTest, WhatLiesBelowThePlaneIsHitWhereItIsSeen) {
  rt::Object& tank = Place("{extends: Range/RangeTarget, CollisionBillboard: {}}", {60, 0});
  // Halving the distance brings x from 60 to 30, so the shot flying up the plane at x 30 must hit
  // it there.
  tank.transform().localPosition({60, 21.1, 135.5});  // Twice as far from the camera as (30, 0).
  Step();
  Fire(Bullet(), ShotParent::Player1, {30, -10});
  Step(15);
  EXPECT_EQ(tank.Get<ObjectCharacter>()->life, 999);
}

TEST_F(CombatTest, AGeneratorCountsWhatASealMakesItSkipAndItsSpiralsExpire) {
  AddDocument("Spiral", "ObjectCharacterCircleMove: {autoDeleteTime: 2, startAngle: -90}");
  Place("ObjectGenerator: {prefab: /Spiral, parent: ., createTime: 0.5, createCount: 3}", {0, 0});
  Step(10);
  // Covers the creation due at half a second, between those at the start and at one second.
  PlayField::Seal(true);
  Step(30);
  PlayField::Seal(false);
  Step(22);
  const auto spirals = Find("Field").GetAllInChildren<ObjectCharacter>();
  ASSERT_EQ(spirals.size(), 1U + 2);  // With the craft.
  EXPECT_THAT(spirals[1]->pos(), IsNear({0, 10, 0}, 0.5));
  // The last spiral dates from frame 60 and expires at 180, before this wait ends at 188. Had the
  // skipped one not been counted, a third would have come at frame 90 and lived until 210.
  StepSeconds(2.1);
  EXPECT_EQ(CountOf<ObjectCharacter>(), 1);
}

// Shots

TEST_F(CombatTest, AShotFliesByItsRecord) {
  // At 60 units a second, half a second covers 30. Speeding up from 0 gains 2 units a second each
  // frame, which sums to 14.5. Swinging through 90 degrees follows a circle of radius 60 / pi,
  // about 19, with half a frame's travel shifting the end point to -18.6 and 19.6.
  const struct {
    const char* what;
    shooting::SHOT_SPEED speed;
    shooting::SHOT_SWING swing;
    bool isReverse;
    rt::Vec3 afterHalfASecond;
  } cases[] = {
      {"straight", {.speedMax = 60}, {}, false, {0, 30, 0}},
      {"speeding up", {0, 60, 0.5}, {}, false, {0, 14.5, 0}},
      {"angled and mirrored", {.speedMax = 60}, {.shotAngle = 90}, true, {30, 0, 0}},
      {"drifting", {.speedMax = 60}, {.moveTime = 1, .shotMoveX = 10}, false, {-5, 30, 0}},
      {"drifting, mirrored", {.speedMax = 60}, {.moveTime = 1, .shotMoveX = 10}, true, {5, 30, 0}},
      {"swinging", {.speedMax = 60}, {.swingTime = 1, .shotAngleSwing = 180}, false, {-18.6, 19.6, 0}},
  };
  for (const auto& [what, speed, swing, isReverse, afterHalfASecond] : cases) {
    const ObjectShot& shot = Fire({.commons = Bullet().commons, .speed = speed, .swing = swing},
                                  ShotParent::Enemy, {}, 0, isReverse);
    Step(30);
    EXPECT_THAT(shot.pos(), IsNear(afterHalfASecond, 0.05)) << what;
  }
  StepSeconds(3);
  EXPECT_EQ(CountOf<ObjectShot>(), 0);
}

TEST_F(CombatTest, AShotIsSpentOnlyOnWhatItCanHit) {
  shooting::SHOT mine = Bullet();
  mine.speed = {};
  Fire(mine, ShotParent::Enemy, {0, 0});
  mine.breakable = {.isBreakable = true, .life = 2, .score = 30, .dropItems = {shooting::ItemType::PowerUp}};
  Fire(mine, ShotParent::Enemy, {0, 10});
  const ObjectCharacter& enemy = Target({0, 20});
  Place("{tag: Wall, layer: Wall, BoxCollider: {size: 4}}", {0, 30});
  // Two of these use up the breakable mine's life of 2, earning 30 and one item, and the third
  // takes one life from the enemy. They pass through the unbreakable mine, which is the one shot
  // left at the end.
  for (int i = 0; i < 3; ++i) Fire(Bullet(), ShotParent::Player1, {0, -5 - 4 * i});
  // Flies through both mines and the enemy, all on its own side, and ends at the wall.
  Fire(Bullet(), ShotParent::Enemy, {0, -5});
  Step(40);
  EXPECT_EQ(enemy.life, 999);
  EXPECT_EQ(PlayerInfo::p1_score(), 30);
  EXPECT_EQ(CountOf<ObjectItem>(), 1);
  EXPECT_EQ(CountOf<ObjectShot>(), 1);
}

TEST_F(CombatTest, AShotOffThePlaneStartsWhereItIsSeenAndNoneStartsWhileFireIsSealed) {
  const auto fireFrom = [](rt::Vec3 place) {
    const auto shot =
        ObjectShot::Create(Bullet(), PlayField::root(), PlayField::root()->PointToWorld(place), {});
    shot->Init(Bullet(), false, ShotParent::Enemy, 1);
    return shot;
  };
  EXPECT_THAT(fireFrom({60, 21.1, 135.5})->pos(), IsNear(30, 0, 0));
  // Seen from the camera this place lies off the field, so the shot is over as soon as it starts.
  EXPECT_FALSE(fireFrom({300, 0, 50})->isLive());
  PlayField::Seal(true);
  EXPECT_FALSE(fireFrom(rt::ZERO)->isLive());
}

TEST_F(CombatTest, AStreamOfShotsAllocatesNothingOnceWarm) {
  const shooting::SHOT bullet = Bullet();
  Target({0, 20});
  const auto stream = [&] {
    for (int frame = 0; frame < 200; ++frame) {
      Fire(bullet, ShotParent::Player1, {0, 0});
      Fire(bullet, ShotParent::Enemy, {30, 0});
      Step();
    }
  };
  stream();
  // Counted after a first run has filled the pools, so the identical second run must find all it
  // needs already there.
  const std::size_t before = AllocationCount();
  stream();
  EXPECT_EQ(AllocationCount() - before, 0U);
}

// Special shots

TEST_F(CombatTest, AHomingMissileTakesTheVisibleTargetMostNearlyAhead) {
  // From its start the missile has the off-screen target dead ahead, the nearer one 45 degrees
  // aside and the last about 24 degrees off. Angle decides over distance, and what cannot be seen
  // does not count.
  const shooting::SHOT missile = Special("{ObjectShot_Homing: {}, SphereCollider: {}}");
  const ObjectCharacter& offScreen = Target({0, 55});
  const ObjectCharacter& aside = Target({-30, 0});
  const ObjectCharacter& ahead = Target({25, 25});
  Fire(missile, ShotParent::Player1, {0, -30});
  StepSeconds(1.5);
  EXPECT_EQ(ahead.life, 999);
  EXPECT_EQ(aside.life + offScreen.life, 2000);

  // The same copy must not go on after its last target.
  Fire(missile, ShotParent::Enemy, {10, 20}, 180);
  EXPECT_TRUE(StepUntil([] { return !craft().isPlay(); }, 90));
}

TEST_F(CombatTest, TheDeathBlastHurtsEachEnemyOnceAndErasesShots) {
  const ObjectCharacter& small = Target({10, 0}, 10);
  const ObjectCharacter& large = Target({-10, 0}, 100);
  shooting::SHOT still = Bullet();
  still.speed = {};
  const ObjectShot& plain = Fire(still, ShotParent::Enemy, {0, 10});
  ObjectShot& lasting = Fire(still, ShotParent::Enemy, {0, -10});
  lasting.isExplosionNotDelete = true;
  Place(R"(
layer: ShotInPlayer
ObjectShot_ExplosionPlayer: {particle: ., sphColl: ., maxRadius: 50}
SphereCollider: {}
ParticleSystem: {})",
        {0, 0});
  StepSeconds(1);
  // The loss depends on the enemy's life: 2.5 out of 10 here, 16.5 out of 100 for the large one.
  // Being hit again during the growth of the blast would lower both further.
  EXPECT_FLOAT_EQ(small.life, 7.5);
  EXPECT_FLOAT_EQ(large.life, 83.5);
  EXPECT_FALSE(plain.isLive());
  EXPECT_TRUE(lasting.isLive());
  EXPECT_TRUE(craft().isPlay());
}

TEST_F(CombatTest, AStandingBlastHitsOnEntryThenInTurnsAndStartsAfreshEachTimeThePoolLendsIt) {
  const ObjectCharacter& enemy = Target({0, 0});
  const shooting::SHOT blast = Special(R"(
layer: ShotInPlayer
ObjectShot_ExplosionMissile: {shotP: Player2}
SphereCollider: {radius: 4}
ParticleSystem: {duration: 0.5})",
                                       0);
  const ObjectShot* first = nullptr;
  for (const float lifeLeft : {996, 992}) {
    const ObjectShot& shot = Fire(blast, ShotParent::Player1, {0, 0});
    if (!first) first = &shot;
    // The second round must get the same copy, or timers left over from its first life would go
    // unnoticed.
    EXPECT_EQ(&shot, first);
    // 2 as it appears, then 1 at 0.2 s and at 0.4 s.
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(enemy.life, lifeLeft);
    // The template's own shotP wins over the player passed to Fire.
    EXPECT_EQ(shot.shotParent(), ShotParent::Player2);
    StepSeconds(0.1);
    EXPECT_FALSE(shot.isLive());
  }
}

TEST_F(CombatTest, EachRayOfABeamHitsEveryEnemyAlongItAndTheRotorGrinds) {
  const ObjectCharacter& nearer = Target({-25, 0});
  const ObjectCharacter& further = Target({-25, 20});
  Place(R"(
ObjectShot_Laser: {raycaster: A, raycasters: [B]}
children: {A: &ray {rotation: [-90, 0, 0], Raycaster: {}}, B: *ray})",
        {-25, -30});
  const ObjectCharacter& ground = Target({40, 0});
  Place("{layer: ShotInPlayer, ObjectShot_Roter: {}, SphereCollider: {radius: 4}}", {44, 0});
  // One frame short of a second, in which each of the two rays hits five times. The further enemy
  // loses just as much, so the nearer one does not block the beam.
  Step(59);
  EXPECT_EQ(nearer.life, 1000 - 2 * 5);
  EXPECT_EQ(further.life, 1000 - 2 * 5);
  EXPECT_NEAR(ground.life, 999.5, 1e-3);
  EXPECT_TRUE(craft().isPlay());
}

TEST_F(CombatTest, ALockingBeamGrowsToItsTargetAndStartsTheNextWhichCreepsAfterTheCraft) {
  constexpr auto BEAM = "{ObjectShot_LockAtLaser: {raycaster: ., isPlayer: false}, Raycaster: {}}";
  auto& first = *Place(BEAM, {35, 20}).Get<ObjectShot_LockAtLaser>();
  auto& last = *Place(BEAM, {-5, 20}).Get<ObjectShot_LockAtLaser>();
  last.transform().rotation(rt::LookRotation(-rt::FORWARD));  // Down the screen, 27 degrees off the craft.
  first.target = last.transform();
  first.ShotLaser();
  Step(30);
  // The two beams stand 40 units apart, so after half a second the first has covered half the way.
  EXPECT_NEAR(first.transform().localScale().z, 20, 0.01);
  EXPECT_FALSE(last.isEnable);
  // The first half second completes the reach and starts the last beam; for 2 more it turns
  // towards the craft without touching it.
  StepSeconds(0.5 + 2);
  EXPECT_TRUE(craft().isPlay());
  EXPECT_TRUE(StepUntil([] { return !craft().isPlay(); }, 60));
}

TEST_F(CombatTest, AColliderLaserReachesItsTargetOnlyWhileItIsOn) {
  auto& beam = *Place(R"(
layer: ShotInEnemy
ObjectShot_ColliderLaser: {isPlayer: false, isUpdate: true}
BoxCollider: {center: [0, 0, 0.5]})",
                      {25, 20})
                    .Get<ObjectShot_ColliderLaser>();
  beam.target = craft().transform();
  // Already aimed at the craft, the beam must do no harm before it is switched on.
  Step(10);
  EXPECT_TRUE(craft().isPlay());
  beam.ShotLaser();
  Step(3);
  EXPECT_FALSE(craft().isPlay());
}

TEST_F(CombatTest, AMineAimsAtTheCraftAndGoesOnceNoCameraSeesIt) {
  const shooting::SHOT mine = Special(R"(
ObjectShot_OptionMine: {shotData: {setData: [{extends: Range/_Shot}]}, renderCheck: [.]}
RenderCheck: {}
SpriteRenderer: {})",
                                      10);
  const ObjectShot& first = Fire(mine, ShotParent::Enemy, {0, 30});
  // The mine climbs from 30 at 10 units a second, so within 110 frames it passes out of the
  // camera's sight. The shot it aimed at the craft then has a second to arrive.
  EXPECT_TRUE(StepUntil([&] { return !first.isLive(); }, 110));
  EXPECT_TRUE(StepUntil([] { return !craft().isPlay(); }, 60));

  // Starts in full view; if the copy still remembered having gone out of sight, it would vanish at
  // once.
  const ObjectShot& reused = Fire(mine, ShotParent::Enemy, {0, 0});
  Step(10);
  EXPECT_TRUE(reused.isLive());
}

TEST_F(CombatTest, AMissileShedsItsPartsAndThenFiresItsSpreadOnce) {
  const ObjectShot& missile = Fire(Special(R"(
ObjectShot_OptionMissile:
  shotData: {setData: [{extends: Range/_Shot, speed: {speedMax: 1}}]}
  shotArea: [{shotArea: [.]}, {shotArea: [., ., .]}]
  selectShotID: 7
  leftObj: Shell
  purgeFadeCurve: [[0, 1], [1, 0]]
children: {Shell: {}})",
                                           1),
                                   ShotParent::Enemy, {40, 0});
  const rt::Transform& shell = *missile.transform().Child(0);
  StepSeconds(1);
  EXPECT_THAT(shell.localPosition(), IsNear(rt::ZERO));
  StepSeconds(1);
  EXPECT_LT(shell.localPosition().y, -50);
  // The shell has dropped away by now, but the spread must still be waiting.
  EXPECT_EQ(CountOf<ObjectShot>(), 1);
  StepSeconds(2);
  // Three shots come from the three muzzles of the second area, and a repeated spread would add
  // more. At 1 unit a second they are still on the field to be counted.
  EXPECT_EQ(CountOf<ObjectShot>(), 1 + 3);
}

}  // namespace
