/*
 * Bakes stage schedules and checks the text of the data files made from them. Shared paths,
 * formations and enemies come from one common file, which a schedule refers to and may override.
 * Lists of four give one value for each difficulty.
 */
#include "tools/BakeTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ScheduleTest : public BakeTest {
 protected:
  // The base class must make the folder before anything can be written into it.
  void SetUp() override {
    BakeTest::SetUp();
    Write("Stage/common.waves.yaml", R"(
      paths: {straight: {points: [[0, 1.5], [0, -1.5]]}, inside: {points: [[0, 0], [0, -1.5]]}}
      formations: {pair: {count: [1, 2, 2, 2], spacing: 10, gap: 0.5}}
      enemies: {Jet: {life: 3, speed: 40, shot: [5, 6, 7, 8], shots: 2, fireAt: 0.5}})");
  }
};

// The schedule changes only the Jet's life, so its speed and shots still come from the common
// file. The route of 240 units at 40 a second gives a moveTime of 6, and entry after 1 second plus
// fireAt 0.5 gives the shotTime of 1.5.
TEST_F(ScheduleTest, AWaveBecomesSpawnsForEachDifficultyThatFireOnceInSight) {
  Write("Stage/bay.schedule.yaml", R"(
    enemies: {Jet: {life: 4}}
    approach:
      waves:
        - {at: 9, enemy: Jet, path: straight, since: hard}
        - {at: 2, enemy: Jet, path: straight, from: left, formation: pair, powerUp: 1}
    boss1:
      orders: [{at: 1, id: 3, count: 2, gap: 4, shot: 1, times: 2, every: 2}])");
  BakeCleanly();

  // 240 units from the left at 40 a second: inside after one second.
  EXPECT_THAT(
      Output("Data/Stage/STAGE_BAY_01_03.yaml"),
      AllOf(HasSubstr(
                "spawnTime: 2.000, objectPrefab: Jet, animationPattern: straight_left, moveTime: 6.000, "
                "lookAtFront: true, life: 4, offset: [-0.0, -5.0], shotID: 6, shotParam1: 2, shotParam2: 0, "
                "shotTime: 1.5"),
            HasSubstr("dropPowerUp: 1, offset: [0.0, 5.0]"), Not(HasSubstr("spawnTime: 9"))));
  // The later wave is listed first in the schedule, so this also shows that spawns are sorted by
  // time.
  EXPECT_THAT(Output("Data/Stage/STAGE_BAY_01_05.yaml"),
              testing::ContainsRegex("spawnTime: 2.5.*\n.*spawnTime: 9"));
  EXPECT_THAT(Output("Prefab/EnemyAnimation/straight_left.yaml"),
              HasSubstr("P0: {position: [-120.00, 0.00]"));
  // Two orders 2 seconds apart for enemy 3, then the same for enemy 4 after a gap of 4: 1, 3, 5
  // and 7.
  EXPECT_THAT(Output("Data/StageEnemyShot/STAGE_ENEMY_SHOT_BAY_02_01.yaml"),
              testing::ContainsRegex("1.000, enemyID: 3.*\n.*3.000, enemyID: 3.*\n.*5.000, enemyID: 4"));
  EXPECT_THAT(Output("Data/Stage/STAGE_BAY_03_07.yaml"), HasSubstr("stageEnemyData"));
}

// ElementsAre with one matcher also demands that the common file bakes without an error of its
// own.
TEST_F(ScheduleTest, FaultyWavesAreRefused) {
  for (const auto& [wave, error] : {std::pair{"enemy: Jet, path: inside", "appear inside"},
                                    {"enemy: Jet, path: straight, shift: 90", "never enter"},
                                    {"enemy: Bus, path: straight", "'Bus' is not among the enemies"},
                                    {"enemy: Jet, path: straight, speed: 0", "above 0"},
                                    {"enemy: Jet, path: straight, from: above", "'above' is none of"}}) {
    Write("bay.schedule.yaml", std::string("approach:\n  waves: [{at: 1, ") + wave + "}]");
    EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr("bay.schedule.yaml:2"), HasSubstr(error))));
  }
}

}  // namespace
