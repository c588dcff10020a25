/*
 * Flies enemies through a running stage and checks their paths, attitudes, shots, scores and reuse
 * from the pool. Begin launches the stage with an empty schedule; a test then copies a record from
 * the parade, changes it and hands it to Spawn, which appends it to that schedule. Watch steps
 * until the enemy has left and keeps what it did frame by frame. Several tests fly a pooled copy
 * again to find anything left over from its last flight. Placed cannons are set up in the scene
 * instead and fire by a table or an event.
 */
#include <set>

#include "core/data/ScriptableObject_StageEX.h"
#include "enemies/enemies/C17Cannon.h"
#include "enemies/enemies/EnemyBullet.h"
#include "enemies/enemies/EnemyParameter.h"
#include "enemies/enemies/EnemyParameterMap.h"
#include "runtime/physics/Collider.h"
#include "stage/StageTest.h"
#include "stage/objects/ObjectItem.h"
#include "stage/timeline/BezierCurve.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

using Record = Stage::StageEnemyDataEX;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr rt::Vec2 CRAFT_PLACE{-70, -38};
constexpr int PLAIN_SHOT = 4;

/// The test stage with a schedule that is filled as it runs, from the records and patterns of the parade.
class EnemyTest : public StageTest {
 protected:
  // The first three lists have one entry per frame, so a number in `shotFrames` is also an index
  // into them. `shotMisses` runs parallel to `shotFrames`.
  struct Flight {
    std::vector<rt::Vec3> places;  ///< Of the body on the field, frame by frame.
    std::vector<rt::Vec3> noses;
    std::vector<rt::Vec3> tops;
    std::vector<int> shotFrames;
    std::vector<float> shotMisses;  ///< How far from the craft each shot's line passes.
  };

  /// `objects` are added to the scene.
  void Begin(std::string_view objects = "{}", Craft second = Craft::NONE) {
    AddDocument(
        "Scene/first",
        fmt::format("{{extends: Range/_Stage, with: {{midBossAt: 9000, approach: 9001}}, objects: {}}}",
                    objects));
    AddDocument("Data/Stage/STAGE_FIRST_01_03",
                "{asset: ScriptableObject_StageEX, pattern: Data/Stage/PATTERNS_PARADE}");
    LaunchUnarmed(Craft::hokum, second);
    // The running stage reads the same object, which is how a record that Spawn adds gets flown.
    schedule = rt::Resources::Load<ScriptableObject_StageEX>("Data/Stage/STAGE_FIRST_01_03");
    parade = rt::Resources::Load<ScriptableObject_StageEX>("Data/Stage/STAGE_PARADE_01_03");
    MoveCraft(CRAFT_PLACE);
    craft().Invincible(ObjectCharacter::FOREVER, false);
  }

  /// The parade's first record of that kind, on a path or in an animation.
  Record RecordOf(std::string_view kind, bool isAnimated = false) const {
    for (const auto& record : parade->stageEnemyData) {
      // A `moveTime` of 0 marks a record that is flown by an animation instead of a path.
      if (record->objectPrefab == kind && (record->moveTime == 0) == isAnimated) return *record;
    }
    throw std::runtime_error("Not in the parade");
  }

  // A spawn time of 0 is already past, so the single step brings the enemy out. The first one
  // found is returned, so an earlier enemy should have left by then; the result is null if the
  // record produced none.
  rt::Ref<EnemyParameter> Spawn(Record record) {
    record.spawnTime = 0;
    schedule->stageEnemyData.push_back(std::make_shared<Record>(record));
    Step();
    return Find("Enemies").GetInChildren<EnemyParameter>();
  }

  /// Follows it until it is back in its pool, taking each of its shots off the field.
  Flight Watch(rt::Ref<EnemyParameter> enemy) {
    Flight flight;
    const rt::Transform& field = *PlayField::root();
    for (int frame = 0; enemy->object().active(); ++frame) {
      // 1800 frames are 30 seconds. The throw ends the test, whereas an ASSERT cannot stand in a
      // function that returns a value.
      if (frame > 1800) throw std::runtime_error("It never left");
      const rt::Transform& model = *enemy->enemyBody->Child(0);
      flight.places.push_back(field.PointToLocal(model.position()));
      flight.noses.push_back(model.forward());
      flight.tops.push_back(model.rotation() * rt::UP);
      // Taken off as soon as they are counted, the shots cannot be counted again in the next
      // frame.
      for (const float miss : TakeShots()) {
        flight.shotFrames.push_back(frame);
        flight.shotMisses.push_back(miss);
      }
      Step();
    }
    return flight;
  }

  /// For each shot, how far from the craft it would pass.
  static std::vector<float> TakeShots() {
    std::vector<float> misses;
    for (const rt::Ref<ObjectShot> shot : Find("Field").GetAllInChildren<ObjectShot>()) {
      if (shot->shotParent() != ShotParent::Enemy) continue;
      const rt::Vec3 way = craft().pos() - shot->pos();
      // Subtracts from the way its part along the shot's line, so a craft 10 ahead and 3 aside
      // gives 3. A craft behind has no such part and gives its full distance, so a shot that flies
      // away does not pass as a hit.
      misses.push_back(glm::length(way - shot->forward() * std::max(0.0F, glm::dot(way, shot->forward()))));
      shot->Delete(false);
    }
    return misses;
  }

  void AwaitInSight(const EnemyParameter& enemy) {
    ASSERT_TRUE(StepUntil([&] {
      const rt::Vec3 place = PlayField::root()->PointToLocal(enemy.enemyBody->position());
      return CameraRect::Contains(place, 0.9F) && std::abs(place.z) < 1;
    }));
  }

  /// Degrees on the screen between a barrel and the line from it to the craft.
  static float AimError(const rt::Transform& barrel) {
    const rt::Vec3 way = craft().transform().position() - SeenOnField(barrel.position());
    // Rounding can lift the product of two unit vectors just over 1, where acos gives no number.
    return std::acos(std::min(1.0F, glm::dot(rt::Normalized(way), barrel.forward()))) * rt::TO_DEGREES;
  }

  std::shared_ptr<ScriptableObject_StageEX> schedule;
  std::shared_ptr<ScriptableObject_StageEX> parade;
};

void ExpectSame(const std::vector<rt::Vec3>& first, const std::vector<rt::Vec3>& second) {
  // Two equal flights may differ by a frame at the end, so only the frames they share are
  // compared. Frame 0 is left out.
  ASSERT_NEAR(first.size(), second.size(), 1);
  for (size_t frame = 1; frame < std::min(first.size(), second.size()); ++frame)
    ASSERT_THAT(second[frame], IsNear(first[frame], 0.05F)) << "in frame " << frame;
}

TEST_F(EnemyTest, EveryKindFliesFiresPaysOnceAndServesAgainAsNew) {
  Begin();
  const std::set<std::string> twinGuns{"A10", "JSF", "Hind", "St7MidZako02"};
  const std::set<std::string> firesAhead{"A10", "DOP"};
  for (const auto& listed : parade->stageEnemyData) {
    Record record = *listed;
    record.shotID = PLAIN_SHOT;
    const std::string& kind = record.objectPrefab;
    SCOPED_TRACE(kind + " on " + record.animationPattern);

    const rt::Ref<EnemyParameter> enemy = Spawn(record);
    ASSERT_TRUE(enemy);
    // The first life goes undisturbed, the second is shot down and the third has to repeat the
    // first.
    const Flight first = Watch(enemy);
    EXPECT_FALSE(CameraRect::Contains(first.places.back(), 1.1F)) << "It vanished in sight";
    if (!kind.starts_with("C17")) {
      EXPECT_EQ(first.shotFrames.size(), record.shotParam1 * (twinGuns.contains(kind) ? 2 : 1));
    }
    ASSERT_FALSE(first.shotFrames.empty());
    EXPECT_NEAR(first.shotFrames[0], record.shotTime * 60, 3);
    EXPECT_TRUE(CameraRect::Contains(first.places[first.shotFrames[0]], 1));
    // Only the kinds that fire ahead may have a shot that misses the craft by more than 1; all
    // others must aim.
    EXPECT_EQ(std::ranges::max(first.shotMisses) > 1, firesAhead.contains(kind));

    // The same object must come back from the pool, or the rest would test a new one.
    ASSERT_EQ(Spawn(record), enemy);
    AwaitInSight(*enemy);
    const int score = PlayerInfo::p1_score();
    const int items = CountOf<ObjectItem>();
    // Each hit takes the full life, so the second strikes a wreck and must add neither score nor
    // items.
    for (int hit = 0; hit < 2; ++hit) enemy->HitShot(record.life, ShotParent::Player1);
    if (enemy->object().active()) enemy->Explosion();  // As clearing the field does to a wreck.
    EXPECT_EQ(PlayerInfo::p1_score() - score, record.score);
    EXPECT_EQ(CountOf<ObjectItem>() - items, std::ssize(record.dropItem()));
    ASSERT_TRUE(StepUntil([&] { return !enemy->object().active(); }, 150));
    for (const rt::Ref<ObjectItem> item : Find("Field").GetAllInChildren<ObjectItem>()) item->Delete();
    // Shots left from the second life would enter the third one's count.
    TakeShots();

    ASSERT_EQ(Spawn(record), enemy);
    const Flight again = Watch(enemy);
    ExpectSame(first.places, again.places);
    ExpectSame(first.noses, again.noses);
    ExpectSame(first.tops, again.tops);
    EXPECT_EQ(again.shotFrames.size(), first.shotFrames.size());
    Step();
    // The search takes in inactive objects too, so a path that was only switched off would be
    // found.
    EXPECT_FALSE(Find("Enemies").GetInChildren<BezierCurve>(rt::Search::All));
  }
}

TEST_F(EnemyTest, APathIsFlownAsDrawnNoseFirstAtItsSpeed) {
  Begin();
  Record record = RecordOf("F16");
  record.offset = {10, 0, 0};
  const Flight flight = Watch(Spawn(record));

  EXPECT_THAT(flight.places[0], IsNear(-38, 58.5F, 0));
  for (const rt::Vec3& drawn : {rt::Vec3{-26, 9, 0}, rt::Vec3{26, -13.5F, 0}})
    EXPECT_THAT(flight.places, testing::Contains(IsNear(drawn, 0.6F)));
  for (size_t frame = 2; frame < 200; ++frame) {
    const rt::Vec3 step = flight.places[frame] - flight.places[frame - 1];
    // Twenty frames are a third of a second, so three times the distance is the speed. The slack
    // allows for bends, where the straight line is shorter than the path.
    ASSERT_NEAR(glm::distance(flight.places[frame], flight.places[frame + 20]) * 3, 52, 5) << frame;
    // The field's x and y are the world's x and z here, so a step up the field points the nose
    // along z.
    ASSERT_THAT(flight.noses[frame], IsNear(rt::Normalized(rt::Vec3{step.x, 0, step.y}), 0.02F));
    ASSERT_THAT(flight.tops[frame], IsNear(rt::UP));
  }
}

TEST_F(EnemyTest, ABankedTiltRotorThatStandsStillKeepsItsHeading) {
  Begin();
  Record record = RecordOf("V22");
  record.animationPattern = "diagonal_top_mirrored";
  record.lookAtFront = true;
  const rt::Ref<EnemyParameter> enemy = Spawn(record);
  StepSeconds(1);
  const rt::Vec3 flying = enemy->transform().localAngles();
  // Without a bank the check at the end would show nothing.
  ASSERT_GT(std::abs(rt::AngleBetween(0, flying.y)), 5);

  rt::Time::scale(0);
  Step();
  // With the clock at 0 the enemy is moved to the place where it already is, so there is no step
  // to take a heading from.
  enemy->OnMove(enemy->Seek(), enemy->ElapsedTime());
  EXPECT_NEAR(rt::AngleBetween(flying.z, enemy->transform().localAngles().z), 0, 0.01);
}

TEST_F(EnemyTest, APooledCopyKeepsNothingOfItsLastRecord) {
  Begin();
  Record rolling = RecordOf("F16");
  rolling.animationParameter = {"0.5", "0", "180"};
  // Upside down after one second; the next, plain record follows in the pooled copy and has to be
  // level at that frame.
  EXPECT_THAT(Watch(Spawn(rolling)).tops[60], IsNear(-rt::UP));
  EXPECT_THAT(Watch(Spawn(RecordOf("F16"))).tops[60], IsNear(rt::UP));

  const Flight onPath = Watch(Spawn(RecordOf("JSF")));
  Watch(Spawn(RecordOf("JSF", true)));
  const Flight afterAnimation = Watch(Spawn(RecordOf("JSF")));
  ExpectSame(onPath.places, afterAnimation.places);
  ExpectSame(onPath.noses, afterAnimation.noses);
}

TEST_F(EnemyTest, FaultyRecordsLeaveNothingBehind) {
  Begin();
  Record record = RecordOf("F16");
  record.animationParameter = {"0", "soon", "180"};
  EXPECT_THAT(Watch(Spawn(record)).tops[120], IsNear(rt::UP));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a number")));

  // Such an enemy must stay off the field, beyond x = 100, and still leave by itself, since Watch
  // throws after 30 seconds.
  for (const float moveTime : {0.0F, -1.0F}) {
    record = RecordOf("F16");
    record.moveTime = moveTime;
    EXPECT_THAT(Watch(Spawn(record)).places,
                testing::Each(testing::Truly([](rt::Vec3 place) { return place.x > 100; })));
  }

  record = RecordOf("Tiger", true);
  record.objectPrefab = "OH6";
  EXPECT_FALSE(Spawn(record));
  EXPECT_TRUE(WasLogged("Animator is null"));
}

TEST_F(EnemyTest, ABurstEndsWithThePathForMostKindsAndIsHeldAtCloseRange) {
  Begin();
  Record record = RecordOf("F16");
  record.moveTime = 2;
  record.shotTime = 1.45F;
  record.shotParam1 = 5;
  record.shotParam2 = 1;
  // The burst of five starts at 1.45 seconds and the path ends at 2, when three shots are out. The
  // kinds that expect 3 stop there, the other two fire the rest.
  for (const auto& [kind, shots] :
       {std::pair{"F16", 5}, {"SU35", 5}, {"F117", 3}, {"DOP", 3}, {"Tiger", 3}}) {
    record.objectPrefab = kind;
    const rt::Ref<EnemyParameter> enemy = Spawn(record);
    // Shots from beyond the border would go before they are counted.
    CameraRect::Instance->enabled(false);
    EXPECT_EQ(Watch(enemy).shotFrames.size(), shots) << kind;
  }
  MoveCraft({50, -20});
  // The record is still the Tiger's from the last round, so this is a kind that did fire from
  // farther away.
  EXPECT_THAT(Watch(Spawn(record)).shotFrames, testing::IsEmpty());
}

TEST_F(EnemyTest, AnAmbusherStopsTurnsToTheCraftAndBacksAway) {
  Begin();
  const Flight flight = Watch(Spawn(RecordOf("OH6")));  // Of six seconds.
  // Frame 214 lies just before 3.6 * 60 = 216, when it starts to back away, so the enemy has stood
  // still since frame 146 at the latest. Backing off takes five more seconds.
  EXPECT_THAT(flight.places[214], IsNear(flight.places[146]));
  const rt::Vec3 way = rt::Normalized(craft().pos() - flight.places[214]);
  EXPECT_THAT(flight.noses[214], IsNear({way.x, 0, way.y}, 0.05F));
  EXPECT_THAT(rt::Normalized(flight.places.back() - flight.places[214]), IsNear(-way, 0.05F));
  EXPECT_NEAR(flight.places.size(), (3.6 + 5) * 60, 3);
}

TEST_F(EnemyTest, TheTransportFollowsItsFirePlanWithGunsOnTheCraft) {
  Begin();
  for (const auto& [kind, craftY] : {std::pair{"C17", -40.0F}, {"C17Overtaking", 40.0F}}) {
    SCOPED_TRACE(kind);
    MoveCraft({-10, craftY});
    Record record = RecordOf(kind);
    record.shotTime = 0;
    // Watch starts four seconds in, so the times 5, 5.5 and 6 show up as frames 60, 90 and 120,
    // with 3 frames of slack.
    record.animationParameter = {"5,6", ";5.5"};
    const rt::Ref<EnemyParameter> enemy = Spawn(record);
    StepSeconds(4);
    for (const rt::Ref<C17Cannon> gun : enemy->object().GetAllInChildren<C17Cannon>())
      EXPECT_LT(AimError(*gun->transform().Child(0)), 5);
    const auto near = [](int frame) { return testing::AllOf(testing::Ge(frame), testing::Le(frame + 3)); };
    EXPECT_THAT(Watch(enemy).shotFrames, ElementsAre(near(60), near(90), near(120)));
  }
}

TEST_F(EnemyTest, GroundCannonsAimAndAreHitWhereTheyAreSeen) {
  // The numbers follow the order of `stageEnemyList`: A is enemy 1, the one that pays 70 at the
  // end. Shots for all four are due at 8.
  AddDocument("Data/StageEnemy/STAGE_ENEMY_FIRST_01_03", R"(
asset: ScriptableObject_StageEnemy
stageEnemyData: [{enemyID: 1, score: 70}, {enemyID: 2}, {enemyID: 3}, {enemyID: 4}])");
  AddDocument("Data/StageEnemyShot/STAGE_ENEMY_SHOT_FIRST_01_03", R"(
asset: ScriptableObject_StageEnemyShot
shotData: [{seekTime: 8, enemyID: 1, shotNum: 1}, {seekTime: 8, enemyID: 2, shotNum: 1},
           {seekTime: 8, enemyID: 3, shotNum: 1}, {seekTime: 8, enemyID: 4, shotNum: 1}])");
  Begin(R"({
    Stage: {StageManager: {e_info: {stageEnemyList: [A/Mount/Gun, B/Mount/Gun, C/Mount/Gun, D/Mount/Gun], mapEnemyList: [E]}}},
    Stage/Scenery/A: {extends: Prefab/Placed/St2Cannon, position: [80, -60, 0]},
    Stage/Scenery/B: {extends: Prefab/Placed/St3CannonB, position: [-80, -60, 50]},
    Stage/Scenery/C: {extends: Prefab/Placed/St5Cannon, position: [30, -30, -30]},
    Stage/Scenery/D: {extends: Prefab/Placed/St3CannonA, position: [0, -60, 40]},
    Stage/Scenery/E: {extends: Prefab/Placed/St7Cannon, with: {delay: 10, volleys: 2}, position: [0, -60, 0]}})");

  ASSERT_TRUE(StepUntil([] { return CountOf<ObjectShot>() >= 4; }));
  EXPECT_THAT(TakeShots(), testing::AllOf(testing::SizeIs(4), testing::Each(testing::Lt(1))));
  for (const char* name : {"A", "B", "C"})
    EXPECT_LT(AimError(*Find(name).GetInChildren<EnemyParameter>()->transform().Child(0)), 1) << name;

  // The two volleys of E's ring bring nine shots each. The loop goes on for 15 seconds, so a third
  // volley in that time would raise the sum.
  size_t ringShots = 0;
  for (int frame = 0; frame < 900; ++frame, Step()) ringShots += TakeShots().size();
  EXPECT_EQ(ringShots, 2 * 9);

  const rt::Ref<EnemyParameter> gun = Find("A").GetInChildren<EnemyParameter>();
  // The gun stands 60 below the field, so the shot goes to the point where it is seen on the
  // field, not to its own position.
  Fire(Bullet(), ShotParent::Player1,
       PlayField::root()->PointToLocal(SeenOnField(gun->transform().position())));
  Step(2);
  EXPECT_FALSE(gun->object().active());
  EXPECT_EQ(PlayerInfo::p1_score(), 70);
}

TEST_F(EnemyTest, PlacedEnemiesFireWhenAnAnimationEventAsks) {
  Begin("{Stage/Scenery/Cannon: {extends: Prefab/Placed/St3CannonB, position: [-80, -60, 50]}}");
  rt::Object& turret = Place("{StageEnemyParameter: {}}", {20, 10}, 90);
  rt::Object& silo = Place("{EnemyParameterMap: {}}", {20, -10}, 90);
  const rt::Ref<EnemyParameter> cannon = Find("Cannon").GetInChildren<EnemyParameter>();
  cannon->Shot(0, 0, Bullet());  // An empty order only loads the bullet.
  turret.Get<EnemyParameter>()->Shot(0, 0, Bullet());
  silo.Get<EnemyParameterMap>()->Init(Bullet());

  for (const rt::Object* enemy : {&turret, &silo}) {
    enemy->CallNamed("ShotToFront");
    const rt::Ref<ObjectShot> shot = Find("Field").GetInChildren<ObjectShot>();
    ASSERT_TRUE(shot);
    EXPECT_THAT(shot->pos(), IsNear(enemy->transform().localPosition()));
    EXPECT_THAT(shot->forward(), IsNear(-rt::RIGHT));
    // The next round looks for the first shot on the field, so this one has to go.
    TakeShots();
    Step();
  }

  // Three volleys of four shots in two seconds, with a second between them.
  cannon->CallNamed("Shot");
  std::vector<size_t> shotsBySecond(10);
  for (int frame = 0; frame < 600; ++frame, Step()) shotsBySecond[frame / 60] += TakeShots().size();
  EXPECT_THAT(shotsBySecond, ElementsAre(2, 2, 0, 2, 2, 0, 2, 2, 0, 0));
}

TEST_F(EnemyTest, TheKillerIsPaidAndTheTargetPassesToTheSurvivor) {
  Begin("{}", Craft::hokum);
  const rt::Ref<EnemyParameter> enemy = Spawn(RecordOf("WRotor"));
  AwaitInSight(*enemy);
  shooting::SHOT bullet = Bullet();
  bullet.commons.power = 100;
  for (int shot = 0; shot < 2; ++shot) Fire(bullet, ShotParent::Player2, enemy->pos());
  Step(2);
  EXPECT_EQ(PlayerInfo::score(true), RecordOf("WRotor").score);
  EXPECT_EQ(PlayerInfo::score(false), 0);

  const auto lose = [&](bool isPlayer2) {
    // Begin made the first craft invincible, so that has to end before the hit can count.
    craft(isPlayer2).isInvincible(false);
    craft(isPlayer2).HitShot(1000, ShotParent::Enemy);
    StepSeconds(6);
    return EnemyParameter::GetTargetPlayerChara().get();
  };
  EXPECT_EQ(lose(true), &craft(false));
  EXPECT_EQ(lose(false), &craft(true));
  // The target has already passed to the second craft, so another loss of the first changes
  // nothing.
  EXPECT_EQ(lose(false), &craft(true));
  EXPECT_EQ(lose(true), &craft(false));
}

}  // namespace
