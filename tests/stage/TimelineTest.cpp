/*
 * Runs whole stages and checks how the timeline moves through its phases, spawns enemies by its
 * clock and steers camera, fog, light and fades. The TimelineTest cases change the stage documents
 * first if they need to, then launch and either wait for a phase or trigger an event of the
 * timeline directly. The later tests on PlayerInfo and Achievements need no running stage. They
 * cover the stage order, the score records and the rewards that come from them.
 */
#include <set>

#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "core/screens/GameClock.h"
#include "core/screens/ScreenManager.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/enemies/EnemyParameter.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Environment.h"
#include "runtime/render/Light.h"
#include "runtime/ui/Image.h"
#include "stage/StageTest.h"
#include "stage/gamestate/Achievements.h"
#include "stage/timeline/AnimatorFunction.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"
#include "stage/timeline/StageEntryFixedPlayer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TimelineTest : public StageTest {
 protected:
  void Reach(Phase phase) {
    ASSERT_TRUE(StepUntil([&] { return stage().GetSeek() == phase; }));
  }

  /// The phases that follow, up to the clear; each boss is destroyed at once or not at all.
  std::vector<int> PlayOut(bool destroysBosses) {
    // The list starts with the phase after the current one and ends with the clear. If a phase
    // does not end in time, the loop breaks and the short list fails the caller's comparison,
    // instead of the loop running forever.
    std::vector<int> phases;
    while (stage().GetSeek() != Phase::Clear) {
      const Phase before = stage().GetSeek();
      if (destroysBosses && before != Phase::StageC) stage().SeekStage();
      if (!StepUntil([&] { return stage().GetSeek() != before; })) break;
      phases.push_back(static_cast<int>(stage().GetSeek()));
    }
    return phases;
  }

  // Must come before Launch, which reads these documents. The text continues a YAML list, so each
  // row needs a new line and the same indent, and it can merge the drone's fields through the
  // anchor. The anchor row is itself in the schedule, but its time of 999 lies far beyond any of
  // these games.
  static void Schedule(std::string_view spawns) {
    AddDocument("Prefab/Enemy/Drone", "EnemyParameter: {}");
    AddDocument(
        "line",
        "{BezierCurve: {}, children: {A: {BezierPoint: {}}, B: {position: [0, 1], BezierPoint: {}}}}");
    AddDocument("Data/SHOT_DATA_ENEMY", "{asset: Scriptableobject_Shot, setData: [{extends: Range/_Shot}]}");
    AddDocument("Data/Stage/STAGE_FIRST_01_03", fmt::format(R"(
asset: ScriptableObject_StageEX
pattern: {{list: [{{moveCurve: /line}}]}}
stageEnemyData:
  - &drone {{objectPrefab: Drone, animationPattern: line, moveTime: 99, shotTime: 99, spawnTime: 999}}{})",
                                                            spawns));
  }
};

TEST_F(TimelineTest, AGameRunsThroughEveryPhaseOfBothStagesToTheEnding) {
  Launch();
  craft().shotLevel = 2;
  craft().score(1230);
  EXPECT_THAT(PlayOut(false), ElementsAre(2, 4, 5, 7, 8, 10));
  // The stage is already clear here, so a second call must not disturb the flight to the centre or
  // the change of stage.
  stage().OnCallClear();  // As a boss would that falls just now.
  StepSeconds(1.1);
  EXPECT_THAT(craft().pos(), IsNear({CameraRect::centre(), 0}));
  EXPECT_FALSE(craft().isPlay());

  // There may be no current stage while the scenes change, so that is tested before its id is
  // read.
  ASSERT_TRUE(StepUntil([] { return StageManager::current() && stage().screenID == 12; }));
  Reach(Phase::StageA);
  EXPECT_FALSE(rt::Scenes::IsLoaded("first"));
  EXPECT_EQ(PlayerInfo::stageUnderWay, 1);
  EXPECT_EQ(craft().shotLevel, 2);
  Reach(Phase::StageB);
  // Leaving phase B early leads to phase C here, because the second stage has one. In the first
  // stage the list above goes from 2 straight to 4.
  stage().SeekStage();
  EXPECT_EQ(stage().GetSeek(), Phase::StageC);
  EXPECT_THAT(PlayOut(false), ElementsAre(4, 5, 7, 8, 10));

  // The lock is still set before the ending appears and is released by reaching it.
  EXPECT_EQ(SaveUser::LockHard(), 1);
  ASSERT_TRUE(StepUntil([] { return ScreenManager::GetActive(ScreenData::Screen::Ending); }));
  EXPECT_EQ(SaveUser::LockHard(), 0);
  EXPECT_EQ(ScoreManager::Instance()->GetHighscore(2), 1230);
  const PlayerInfo::Records records = PlayerInfo::p1_clear_stage_list().value();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].stage, "Range");
  EXPECT_EQ(records[0].score, 1230);
  EXPECT_NEAR(records[0].time, 35.2, 0.3);
  EXPECT_FALSE(PlayerInfo::p2_clear_stage_list());
}

TEST_F(TimelineTest, DestroyedBossesMoveTheStageOnEarly) {
  Launch();
  EXPECT_THAT(PlayOut(true), ElementsAre(2, 4, 5, 7, 8, 10));
  // The terms add up to 28 seconds, against about 35 for the same stage when its bosses are left
  // to leave on their own.
  EXPECT_NEAR(PlayerInfo::p1_clear_stage_list()->at(0).time, 20 + 2 + 1 + 2 + 1 + 2, 0.3);
}

TEST_F(TimelineTest, AWarningClearsAndSealsTheFieldAndATouchHurriesItUnlessPaused) {
  Launch();
  const rt::Ref<ObjectCharacter> enemy = Target({0, 0});
  Fire(Bullet(), ShotParent::Enemy, {40, 0});
  stage().OnCallBossEffect1();
  platform.input.TouchDown({600, 400});
  Step(3);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(CountOf<ObjectShot>(), 0);
  EXPECT_TRUE(stage().Boss1st->isLive());
  // During a warning even a place far off the screen counts as inside, and the same question is
  // answered with no once the warning is over.
  EXPECT_TRUE(CameraRect::Contains({500, 0}, 1));
  EXPECT_EQ(rt::Time::scale(), 3);
  {
    // The block limits the pause to these frames: the stop is released at its end, and the wait
    // below needs a running clock. While it holds, it wins over the threefold speed of the touch.
    ClockStop pause;
    pause.Hold();
    Step(3);
    EXPECT_EQ(rt::Time::scale(), 0);
  }
  Reach(Phase::Boss_effect_Animation_A);
  EXPECT_EQ(rt::Time::scale(), 1);
  EXPECT_FALSE(PlayField::IsSealed());
  EXPECT_FALSE(CameraRect::Contains({500, 0}, 1));
}

TEST_F(TimelineTest, APhaseWaitsForARunningSkip) {
  Launch();
  stage().Start(stage().IESkipEffect());
  stage().OnCallStageC();
  StepSeconds(0.9);
  // The call for phase C has been made, but the phase may change only after the skip has finished.
  EXPECT_EQ(stage().GetSeek(), Phase::StageA);
  Reach(Phase::StageC);
}

TEST_F(TimelineTest, TheScheduleSpawnsByTheClockRestsWhileSealedAndStopsAtAWarning) {
  // The rows are out of order on purpose, as the clock and not the position in the list must
  // decide.
  Schedule(R"(
  - {<<: *drone, spawnTime: 6}
  - {<<: *drone, spawnTime: 1, offset: [10, 20]}
  - {<<: *drone, spawnTime: 5})");
  Launch();
  ASSERT_EQ(CountOf<EnemyParameter>(), 1);
  // The path starts at the origin and covers one unit in 99 seconds, so the drone is still close
  // to its offset.
  EXPECT_THAT(Find("Enemies").GetInChildren<EnemyParameter>()->pos(), IsNear({10, 20, 0}, 1));

  stage().SetShot(false);
  // The clock runs on while nothing may spawn. Both overdue rows, at 5 and 6, therefore appear in
  // the first frame after the seal is lifted.
  StepSeconds(5);
  EXPECT_EQ(CountOf<EnemyParameter>(), 1);
  stage().SetShot(true);
  Step();
  EXPECT_EQ(CountOf<EnemyParameter>(), 3);

  stage().OnCallBossEffect1();
  Step();
  EXPECT_EQ(stage().EnemyParent->childCount(), 0);
}

TEST_F(TimelineTest, TheClockGoesOnFromWhereTheTimelineWasHalted) {
  Schedule("\n  - {<<: *drone, spawnTime: 9}");
  Launch();
  auto& events = *stage().object().Get<AnimatorFunction>();
  // Waits for second 7 of the 24 that the timeline lasts. After the halt, 1.5 seconds lead to
  // about 8.5, before the row at 9, and one more second leads past it.
  ASSERT_TRUE(StepUntil([] { return stage().mainAnimator->currentState().normalizedTime > 7.0F / 24; }));
  events.CallSpeed(0);
  Step(5);
  events.CallSpeed(1);
  StepSeconds(1.5);
  EXPECT_EQ(CountOf<EnemyParameter>(), 0);
  StepSeconds(1);
  EXPECT_EQ(CountOf<EnemyParameter>(), 1);
}

TEST_F(TimelineTest, PinnedCraftRideTheirCarrierUntilTheyAreLetGo) {
  LaunchUnarmed(Craft::hokum, Craft::hokum);
  rt::Object& deck = Place("StageEntryFixedPlayer: {fixedMoveObject: .}", {10, 5});
  auto& entry = *deck.Get<StageEntryFixedPlayer>();
  entry.FixedPlayerOn();
  entry.FixedPlayerOn();  // Must not take the deck for their home.
  // The craft must come along with the deck, from (10, 5) to (30, 15), and stay there when they
  // return to their usual parent.
  deck.transform().localPosition({30, 15, 0});
  Step();
  EXPECT_FALSE(craft().isPlay());
  entry.FixedPlayerOff();
  for (const bool isPlayer2 : {false, true}) {
    EXPECT_TRUE(craft(isPlayer2).isPlay());
    EXPECT_EQ(craft(isPlayer2).transform().parent(), stage().parentPlayer);
    EXPECT_THAT(craft(isPlayer2).pos(), IsNear(30, 15, 0));
  }
}

TEST_F(TimelineTest, AStageKeepsItsOwnScheduleWhenTheStagesAreDrawnAnew) {
  Schedule("\n  - {<<: *drone, spawnTime: 0}");
  Launch();
  const int before = CountOf<EnemyParameter>();

  // The new list no longer contains the stage that is running. Entering phase A again must still
  // read that stage's own schedule, whose row at 0 then spawns once more.
  PlayerInfo::NewStageList({}, false, {"SECOND"}, false);
  stage().OnCallStageA();
  Step(3);
  EXPECT_EQ(CountOf<EnemyParameter>(), before + 1);
}

TEST_F(TimelineTest, FaultyDataCostsOneErrorEachAndNothingElse) {
  // Three rows have one fault each and the last has none, so a single enemy appears. The fourth
  // error comes from the fire order below, which names an enemy that is not there.
  Schedule(R"(
  - {<<: *drone, spawnTime: 1, objectPrefab: Ghost}
  - {<<: *drone, spawnTime: 1, animationPattern: knot}
  - {<<: *drone, spawnTime: 1, shotID: 9}
  - {<<: *drone, spawnTime: 1})");
  AddDocument("Data/StageEnemyShot/STAGE_ENEMY_SHOT_FIRST_01_03",
              "{asset: ScriptableObject_StageEnemyShot, shotData: [{enemyID: 1, seekTime: 2}]}");
  Launch();
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Ghost"), HasSubstr("knot"), HasSubstr("row 9"), HasSubstr("number 1")));
  EXPECT_EQ(CountOf<EnemyParameter>(), 1);

  // The path in the error shows what was asked for: the two-player folder because of this flag,
  // and 07 because of difficulty 6.
  stage().e_info.is2P = true;
  PlayerInfo::difficulty(6);
  stage().UpdateStageSeek(Phase::Boss_effect_Animation_A);
  StepSeconds(1);
  // Only the new error is listed, since taking the errors also empties the list.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Data/Stage2P/STAGE_FIRST_02_07")));
}

TEST_F(TimelineTest, AFireOrderIsDroppedWhenTheCraftIsTooNear) {
  Schedule("");
  AddDocument("Data/StageEnemy/STAGE_ENEMY_FIRST_01_03",
              "{asset: ScriptableObject_StageEnemy, stageEnemyData: [{enemyID: 1, life: 99}, {enemyID: 2}]}");
  AddDocument("Data/StageEnemyShot/STAGE_ENEMY_SHOT_FIRST_01_03", R"(
asset: ScriptableObject_StageEnemyShot
shotData: [{enemyID: 1, shotNum: 1, seekTime: 3}, {enemyID: 2, shotNum: 1, seekTime: 3}])");
  // Near stands 20 units from the craft's start at (-25, -20), Far almost 100. Both are told to
  // fire at second 3, and only the order for Far is carried out.
  AddDocument("Scene/first", R"(
extends: Range/_Stage
objects:
  Stage: {StageManager: {e_info: {stageEnemyList: [Near, Far]}}}
  Stage/View/Field:
    children:
      Near: {position: [-25, 0], StageEnemyParameter: {}}
      Far: {position: [60, 30], StageEnemyParameter: {}})");
  Launch();
  craft().shotData = nullptr;
  StepSeconds(1.3);
  int enemyShots = 0;
  // Shots are counted by owner, because the craft may still have some of its own in flight.
  for (const auto shot : Find("Field").GetAllInChildren<ObjectShot>())
    enemyShots += shot->shotParent() == ShotParent::Enemy;
  EXPECT_EQ(enemyShots, 1);
  EXPECT_TRUE(craft().isPlay());
}

TEST_F(TimelineTest, FogAndLightBlendToAPhasesValues) {
  Launch();
  stage().fogInfo.assign(3, {.isEnableFog = true, .fogRangeStart = 270, .isFade = true});
  // Entry 2 is the one that phase C uses.
  stage().stageLightInfo[2] = {.intensity = 3, .isFade = true, .Speed = 0.5};
  stage().OnCallStageC();
  Step(30);
  EXPECT_NEAR(rt::Environment::current().fogStart, 220, 2);
  EXPECT_NEAR(stage().lightTarget->intensity, 1.5, 0.03);
  StepSeconds(2);
  // Exact comparisons, as the blends must land on their targets. Half a second in, both were still
  // on the way, at about 220 and 1.5.
  EXPECT_EQ(rt::Environment::current().fogStart, 270);
  EXPECT_EQ(stage().lightTarget->intensity, 3);
}

TEST_F(TimelineTest, TheTimelinesFadesCoverTheScreenInTheirColours) {
  Launch();
  const rt::Image& cover = *ScreenManager::Instance->fade;
  // Folds the cover into one number: 1 for full white, 0 for full black and -1 when it is switched
  // off. The argument is a speed, so at 2 a fade takes half a second and is over after 0.6.
  const auto fade = [&](const char* event) {
    stage().CallNamed(event, rt::Argument(2.0));
    StepSeconds(0.6);
    return cover.object().active() ? cover.color.r * cover.color.a : -1.0F;
  };
  EXPECT_EQ(fade("FadeInWhite"), 1);
  EXPECT_EQ(fade("FadeOutWhite"), -1);
  EXPECT_EQ(fade("FadeInEnforce"), 0);
  EXPECT_EQ(fade("FadeOut"), -1);
  EXPECT_EQ(fade("FadeInWhite"), 1);
  EXPECT_EQ(fade("FadeOutEnforce"), -1);

  stage().CallNamed("FadeInOut", rt::Argument(2.0));
  StepSeconds(0.4);
  // 0.4 seconds at speed 2 make 0.8. The cover then fills up and clears again without a second
  // call.
  EXPECT_NEAR(cover.color.a, 0.8, 0.05);
  EXPECT_EQ(cover.color.r, 0) << "the colour of the last fade";
  StepSeconds(1.2);
  EXPECT_FALSE(cover.object().active());
}

TEST_F(TimelineTest, ThePlayAreaIsWhatTheCameraSeesAndAShakeLeavesItAlone) {
  Launch();
  CameraRect& area = *CameraRect::Instance;
  // The shake is still running when the area is measured, so the edges must come from the camera's
  // resting place.
  area.PlayShake(5, 1, 0);
  Step(5);
  EXPECT_THAT(rt::Vec3(area.posTR(), 0), IsNear({82.8, 45, 0}, 0.1));
  EXPECT_THAT(rt::Vec3(area.posBL(), 0), IsNear({-75.6, -45, 0}, 0.1));
  // The width is the distance between the two edges, 82.8 + 75.6.
  EXPECT_NEAR(area.GetDrawRange({0, 0}).x, 158.4, 0.2);

  // The factor widens the area: 110 lies beyond the right edge at 82.8 but within one and a half
  // times the size.
  EXPECT_TRUE(CameraRect::Contains({110, 0}, 1.5));
  EXPECT_THAT(rt::Vec3(CameraRect::Confine({10, 70}, 1), 0), IsNear({10, 45, 0}, 0.1));
  EXPECT_THAT(rt::Vec3(CameraRect::Confine(area.posTR() * 3.0F, 1), 0), IsNear({area.posTR(), 0}, 3.5));
  EXPECT_TRUE(area.JudgeInScreen(rt::Vec3(100, -100, 0), 1));
  EXPECT_FALSE(area.JudgeInScreen(rt::Vec3(100, 0, 0), 1));
}

class PlayerInfoTest : public SceneTest {};

TEST_F(PlayerInfoTest, ANewGameShufflesOnlyTheFirstHalf) {
  // Asked before any PlayerInfo exists, when there is no stage to name.
  EXPECT_FALSE(PlayerInfo::SelectStageName());
  Build("State: {PlayerInfo: {}}");
  std::set<std::string> openers;
  // Four stages can open a game. If they are equally likely, 40 games miss one of them about 4
  // times in 100,000 runs.
  for (int game = 0; game < 40; ++game) {
    PlayerInfo::Initialize();
    openers.insert(PlayerInfo::SelectStageName().value());
    // Numbers 0 to 3 are shuffled, so 4 is the first with a fixed stage. At 7 the list is used up,
    // and the stage before is the last one.
    PlayerInfo::stageUnderWay = 4;
    EXPECT_EQ(PlayerInfo::SelectStageName(), "ASIAN_SLUM");
  }
  EXPECT_EQ(openers.size(), 4U);
  PlayerInfo::stageUnderWay = 7;
  EXPECT_FALSE(PlayerInfo::SelectStageName());
  EXPECT_EQ(PlayerInfo::GetBeforeStageName(), "AERIAL_CAPITAL");
}

TEST_F(PlayerInfoTest, OnlyARiseCountsInTheRecordAndScoresStopAtTheLargestValue) {
  Build("State: {PlayerInfo: {}}");
  // The record adds rises only: 100 for the first, nothing for the repeat or the drop to 40, then
  // 10 for the step to 50. That makes 110 in two rises, and each rise counts as one shot down.
  for (const int score : {100, 100, 40, 50}) PlayerInfo::p2_score(score);
  EXPECT_EQ(PlayerInfo::p2_stage_score().score, 110);
  EXPECT_EQ(PlayerInfo::p2_stage_score().shotDown, 2);

  constexpr int LARGEST = std::numeric_limits<int>::max();
  // The score already holds 50, so a plain sum would overflow.
  PlayerInfo::AddScore(true, LARGEST);
  PlayerInfo::AddScoreNotShotdown(true, LARGEST);
  EXPECT_EQ(PlayerInfo::p2_score(), LARGEST);
  EXPECT_EQ(PlayerInfo::p2_stage_score().score, LARGEST);
}

TEST(AchievementsTest, TiersAreStrictAndAContinueForfeitsTheDifficulty) {
  constexpr auto HOKUM = PlayerInfo::selectIDs::hokum;
  EXPECT_THAT(Achievements::ForScore(HOKUM, 600'000), ElementsAre());
  // A score must exceed a tier, so 600,000 earns nothing above, while a million passes both tiers,
  // named from the highest down.
  EXPECT_THAT(Achievements::ForScore(HOKUM, 1'000'000),
              ElementsAre("score_hokum_800000", "score_hokum_600000"));
  EXPECT_THAT(Achievements::ForEnding(HOKUM, 4, 1230), ElementsAre("ending_hokum", "ending_hard"));
  // The last digit of a score counts the continues, so 1231 means one was used and the reward for
  // the difficulty is lost.
  EXPECT_THAT(Achievements::ForEnding(HOKUM, 4, 1231), ElementsAre("ending_hokum"));
  EXPECT_THAT(Achievements::ForStage("Elsewhere", 0), ElementsAre("no_shoot_down"));
}

}  // namespace
