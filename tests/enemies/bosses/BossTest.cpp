/*
 * Runs complete bosses inside a minimal stage, from the warning through entry, fight and fall to
 * the stage's next phase. Place builds the scene, StartFight takes the boss through its entry, and
 * a test then hits parts by name or calls the operations that animation events would call. Results
 * are read from life, animator state, the shots on the field, both players' scores and the phase
 * of the stage. Tests that skip StartFight use a boss that has not entered, often with a position
 * of their own. Loops over several cases restart the scene, since a fallen boss and paid scores
 * would carry over.
 */
#include "BossRangeTest.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossExplosionAttack.h"
#include "enemies/bosses/BossIndependentWeapon.h"
#include "enemies/bosses/BossParameter.h"
#include "enemies/bosses/BossParameter2nd.h"
#include "enemies/bosses/BossParameterST5Boss1st.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/turrets/BossOptionUnit.h"
#include "enemies/turrets/BossOptionUnitManager.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/Animator.h"
#include "runtime/physics/Collider.h"
#include "stage/timeline/StageManager.h"

namespace {

using Phase = StageManager::StageSeek;
using testing::ElementsAre;
using testing::HasSubstr;

/// A boss in a stage whose timeline does nothing by itself.
class BossTest : public BossRangeTest {
 protected:
  /// `changes` are further keys of the boss's object.
  void Place(std::string_view kind, std::string_view changes = "", bool hasPlayer2 = false) {
    // The stage has two boss slots. The boss under test takes the second one if it is the last
    // boss and the first one otherwise, and the inactive Other fills the remaining slot.
    const bool isLast = kind == "Last";
    BuildRange({
        fmt::format("Bosses/Boss: {{extends: Boss/{}, {}}}", kind, changes),
        "Bosses/Other: {active: false, BossParameter: {}}",
        hasPlayer2 ? "Field/Craft2: {position: [20, -30, 0], Player2: {}}" : "",
        fmt::format("Stage: {{StageManager: {{mainAnimator: ., lightTarget: Sun, Boss1st: {}, Boss2st: {}}}, "
                    "Animator: {{controller: {{states: {{BossEntry1: {{}}, BossAnimation1: {{}}, "
                    "BossEntry2: {{}}, BossAnimation2: {{}}}}}}}}}}",
                    isLast ? "Other" : "Boss", isLast ? "Boss" : "Other"),
    });
    // No screen change has loaded this stage, so its schedules have no name.
    for (const int part : {2, 3})
      AddDocument(fmt::format("Data/Stage/STAGE__0{}_03", part), "asset: ScriptableObject_StageEX");
    // StartFight sends this phase to the stage, so it has to match the slot chosen above.
    warning = isLast ? Phase::Boss_effectB : Phase::Boss_effectA;
  }

  // The order matters: the phase starts the entry, and the stage is told that the boss effect is
  // over once the boss reports its entry done. A timeout leaves just this helper, not the test.
  void StartFight() {
    stage().UpdateStageSeek(warning);
    ASSERT_TRUE(StepUntil([] { return boss().isEndEntry(); }, 90));
    stage().OnCallEndBossEffect();
    Step(2);
  }

  static StageManager& stage() { return Find<StageManager>(); }
  // The name is needed because Other carries a boss parameter too.
  static BossParameterBase& boss() { return Find<BossParameterBase>("Boss"); }
  static std::string_view state() { return Find<rt::Animator>("Boss").currentState().name; }
  // Hands the damage straight to the named character, so no bullet has to fly or meet a collider.
  static void Hit(std::string_view name, float power, ShotParent shooter = ShotParent::Player1) {
    Find<ObjectCharacter>(name).HitShot(power, shooter);
  }
  // Gives the stage up to 900 frames, 15 seconds, to arrive at the phase.
  bool Reaches(Phase phase) {
    return StepUntil([=] { return stage().GetSeek() == phase; }, 900);
  }

  Phase warning = Phase::None;
};

// The targets are hit in order, and the boss must not count as falling before the last hit: the
// group needs both sides down, and the last boss takes two blows for its two forms. Its fall
// clears the field of shots. All damage comes from player one, yet player two is paid the same
// score when present.
TEST_F(BossTest, EveryKindEntersFightsFallsPaysAndMovesTheStageOn) {
  const struct {
    const char* kind;
    std::vector<const char*> targets;
    int score;
    Phase next;
  } cases[] = {
      {"Common", {"Boss"}, 12000, Phase::Boss_effectB},
      {"Group", {"Left", "Right"}, 12000, Phase::Boss_effectB},
      {"Walker", {"Boss"}, 10000, Phase::Boss_effectB},
      {"Last", {"Boss", "Boss"}, 35000, Phase::Clear},
  };
  for (const auto& [kind, targets, score, next] : cases) {
    for (const bool hasPlayer2 : {false, true}) {
      SCOPED_TRACE(kind);
      Restart();
      Place(kind, "", hasPlayer2);
      StartFight();
      EXPECT_THAT(boss().transform().localPosition(), IsNear(0, 20, 0));
      ASSERT_TRUE(StepUntil([] { return !Shots().empty(); }, 200));
      // A dot product above 0.999 means that the first shot points within about 2.6 degrees of the
      // first craft.
      EXPECT_GT(glm::dot(Shots()[0]->forward(), rt::Normalized(rt::Vec3(0, -30, 0) - Shots()[0]->pos())),
                0.999);

      for (const char* target : targets) {
        EXPECT_FALSE(boss().isExplosion());
        Hit(target, 5000);
        Step(2);
      }
      EXPECT_TRUE(boss().isExplosion());
      EXPECT_TRUE(Shots().empty());
      EXPECT_EQ(PlayerInfo::score(false), score);
      EXPECT_EQ(PlayerInfo::score(true), hasPlayer2 ? score : 0);
      EXPECT_TRUE(Reaches(next));
      EXPECT_FALSE(Find("Hull").active());
    }
  }
}

TEST_F(BossTest, EveryKindFallsAlsoWhenItsDeathFindsTheDeadMotionPlaying) {
  // The request then changes no state, which looks like a change not yet taken.
  const struct {
    const char* kind;
    std::vector<const char*> targets;
    Phase next;
  } cases[] = {
      {"Common", {"Boss"}, Phase::Boss_effectB},
      {"Group", {"Left", "Right"}, Phase::Boss_effectB},
      {"Walker", {"Boss"}, Phase::Boss_effectB},
      {"Last", {"Boss", "Boss"}, Phase::Clear},
  };
  for (const auto& [kind, targets, next] : cases) {
    SCOPED_TRACE(kind);
    Restart();
    Place(kind);
    StartFight();
    // Puts the dead motion in place before the first hit, so the request made by the fall meets a
    // state that is already current.
    ASSERT_TRUE(boss().ModelMotion->AnimatorAnim(0, "dead"));
    Step(3);
    for (const char* target : targets) {
      Hit(target, 5000);
      Step(2);
    }
    EXPECT_TRUE(Reaches(next));
  }
}

// No stage phase is involved. The event sits one second into the entry, so the collider is still
// off at frame 30 and on at frame 70.
TEST_F(BossTest, AMidBossStartsItsOwnFight) {
  Place("Common", "Animator: {controller: {states: {entry: {events: {1: AnimatorCallEndEntryMBoss}}}}}");
  boss().CallEntry();
  Step(30);
  EXPECT_FALSE(Find<rt::Collider>("Boss").enabled());
  Step(40);
  EXPECT_TRUE(Find<rt::Collider>("Boss").enabled());
  EXPECT_EQ(state(), "move");
}

// The total of 500 is made up of 300 for the boss and 100 for each part. At exactly 450 the boss
// is not yet transformed. The second hit on Left is 80 where 50 remain, and the surplus is
// dropped, so the total is 400 and not 370. Revival after one second falls between the checks at
// 55 and 65 frames and restores the full 500. Of the last two hits neither alone reaches 500, but
// together they make 510.
TEST_F(BossTest, MixedLifeFollowsThePartsThroughTheirRevival) {
  Place("Common",
        "BossParameter: {isSubWeaponAutoRevival: true, subWeaponAutoRevivalTime: 1, Transformer: 450}");
  StartFight();
  EXPECT_EQ(boss().life, 500);
  Hit("Left", 50);
  Step();
  EXPECT_EQ(boss().life, 450);
  EXPECT_FALSE(boss().isTransformer());

  Hit("Left", 80);
  ASSERT_TRUE(StepUntil([] { return !Find("Left").active(); }, 20));
  EXPECT_EQ(boss().life, 400);
  EXPECT_TRUE(boss().isTransformer());
  Step(55);
  EXPECT_FALSE(Find("Left").active());
  Step(10);
  EXPECT_EQ(Find<BossSubWeapon>("Left").life, 100);
  EXPECT_EQ(boss().life, 500);

  Hit("Boss", 450);
  Hit("Right", 60);
  Step();
  EXPECT_TRUE(boss().isExplosion());
}

TEST_F(BossTest, APartWithoutTheListSitsAnOrderOut) {
  Place("Common");
  StartFight();
  for (const int id : {-1, 1}) boss().AnimatorCallSubWeaponShot(id);
  Step(10);
  EXPECT_TRUE(Shots().empty());
  boss().AnimatorCallSubWeaponShot(0);
  Step(10);
  EXPECT_EQ(Shots().size(), 2);
}

// The model is put into a one-second motion that it will not leave for the dead motion. The part
// must outlast 0.6 seconds of it and be gone by 1.2, so it waits for the motion to end rather than
// for a dead state that does not come.
TEST_F(BossTest, APartWaitsForItsModelAlsoWhenTheModelRefusesToDie) {
  Place("Common",
        "children: {A: {extends: Prefab/Boss/_Part, position: [-30, 0, 0], BossSubWeapon: {modelAnimator: "
        "Pose}, "
        "children: {Pose: {Animator: {controller: {states: {spin: {.position.x: {0: 0, 1: 1}}}}}, "
        "BossAnimator: {}}}}}");
  StartFight();
  ASSERT_TRUE(Find<BossAnimator>("Pose").AnimatorAnim(0, "spin", true, true));
  Step(2);
  Hit("A", 500);
  StepSeconds(0.6);
  EXPECT_TRUE(Find("A").active());
  StepSeconds(0.6);
  EXPECT_FALSE(Find("A").active());
}

// Damage to Fin counts against Left, its parent. The first call to return has no effect because
// Right still stands. Once both are gone, the same call brings them back and lifts the life from
// 300 to 500.
TEST_F(BossTest, PartsTakeTheHitsOfTheirChildrenAndReturnOnlyWhenAllAreGone) {
  Place("Common", "children: {Fin: {BossSubWeaponChild: {parent: Left}}}");
  StartFight();
  Hit("Fin", 100);
  ASSERT_TRUE(StepUntil([] { return !Find("Left").active(); }, 20));
  boss().AnimatorCallSubWeaponReturn("wait");
  EXPECT_FALSE(Find("Left").active());

  Hit("Right", 100);
  ASSERT_TRUE(StepUntil([] { return !Find("Right").active(); }, 20));
  EXPECT_EQ(boss().life, 300);
  boss().AnimatorCallSubWeaponReturn("wait");
  Step(3);
  EXPECT_TRUE(Find("Left").active());
  EXPECT_EQ(boss().life, 500);
}

// The clip moves 8 units in two seconds, so half a second forward gives 2. Reverse play starts
// from the end of the clip, not from the present pose, and gives 8 - 2 = 6.
TEST_F(BossTest, APieceIsPlayedByItsIndexInEitherDirection) {
  Place(
      "Common",
      "BossParameter: {bossSubAnimations: [Hatch]}, children: {Hatch: {BossAnimation: {animationName: open}, "
      "Animator: {controller: {states: {wait: {}, open: {.position.x: {0: 0, 2: 8}}}}}}}");
  boss().AnimatorCallSubModelMotion("0");
  StepSeconds(0.5);
  EXPECT_NEAR(Find("Hatch").transform().localPosition().x, 2, 0.1);
  boss().AnimatorCallSubModelReverseMotion("0");
  StepSeconds(0.5);
  EXPECT_NEAR(Find("Hatch").transform().localPosition().x, 6, 0.1);
}

// With isFunctionWait the fall does not end by itself: eight seconds later the stage is still in
// the same phase, until AnimatorCallEndDead releases it.
TEST_F(BossTest, AQuietDestructionPaysNothingAndAwaitsItsEvent) {
  Place("Common", "BossParameter: {isFunctionWait: true}");
  StartFight();
  boss().CallNamed("ExplosionOnly");
  StepSeconds(8);
  EXPECT_EQ(stage().GetSeek(), Phase::Boss_effect_Animation_A);
  boss().AnimatorCallEndDead();
  EXPECT_TRUE(Reaches(Phase::Boss_effectB));
  EXPECT_EQ(PlayerInfo::score(false), 0);
}

// The plain case has to come first, because its frame count is the measure for the others. The two
// flags that hide the model keep the stage waiting about 90 frames longer.
TEST_F(BossTest, ItsDeathHidesTheModelOrStopsItsAnimatorsWhenAsked) {
  const struct {
    const char* flags;
    bool isShown;
    bool isAnimated;
    int lingerFrames;
  } cases[] = {
      {"", true, true, 0},
      {"isDisableDeadEnd: true", true, false, 0},
      {"isDisableObjectDeadEnd: true", false, true, 90},
      {"isDisableObjectDeadEndFast: true", false, true, 90},
  };
  int plainFrames = 0;
  for (const auto& [flags, isShown, isAnimated, lingerFrames] : cases) {
    SCOPED_TRACE(flags);
    Restart();
    Place("Common", fmt::format("BossParameter: {{{}}}", flags));
    StartFight();
    Hit("Boss", 5000);
    // As the stage moves on, the fight's end shows the model again.
    int frames = 0;
    bool wasShown = true;
    bool wasAnimated = true;
    ASSERT_TRUE(StepUntil(
        [&] {
          // Returning before the samples are taken keeps the values of the last frame before the
          // phase changed.
          if (stage().GetSeek() == Phase::Boss_effectB) return true;
          ++frames;
          wasShown = boss().transform().Child(0)->object().active();
          wasAnimated = Find<rt::Animator>("Boss").enabled() && Find<rt::Animator>("Model").enabled();
          return false;
        },
        900));
    EXPECT_EQ(wasShown, isShown);
    EXPECT_EQ(wasAnimated, isAnimated);
    if (lingerFrames == 0 && plainFrames == 0) plainFrames = frames;
    EXPECT_NEAR(frames, plainFrames + lingerFrames, 2);
  }
}

// Four actions give three volleys. The one with shotSeek 2 stays silent, and the one with Time 1
// comes last, after frame 60, although it is listed first, so a waiting action does not hold up
// those behind it.
TEST_F(BossTest, ActionsWaitForTheirTimeTheirFormAndEachOther) {
  Place("Common",
        "BossParameter: {turretAction: {actionList: [{actions: ["
        "{Time: 1, turretActions: [{turretActionID: 1}]},"
        "{turretActions: [{turretActionID: 1}]},"
        "{turretActions: [{turretActionID: 1, shotSeek: 2}]},"
        "{waitTime: 0.1, turretActions: [{turretActionID: 1, shotSeek: 1}]}]}]}}");
  boss().CallBullet(0);
  std::vector<int> frames;
  for (int frame = 1; frame < 120; ++frame) {
    const std::size_t before = Shots().size();
    Step();
    // A frame counts once when the number of shots rises, however many bullets came with it.
    if (Shots().size() > before) frames.push_back(frame);
  }
  EXPECT_THAT(frames, ElementsAre(3, testing::AllOf(testing::Ge(23), testing::Le(26)), testing::Ge(62)));
}

// The animator stops at speed 0 and goes on from the same place, about 0.27 into its state. A
// single shot after 30 more frames shows that resuming does not fire the list again.
TEST_F(BossTest, ShotWaitHoldsTheBossUntilItsListEnds) {
  Place("Common", "BossParameter: {isShotWait: true}");
  StartFight();
  auto& animator = Find<rt::Animator>("Boss");
  ASSERT_TRUE(StepUntil([&] { return animator.speed == 0; }, 60));
  ASSERT_TRUE(StepUntil([&] { return animator.speed == 1; }, 60));
  EXPECT_NEAR(animator.currentState().normalizedTime, 0.27, 0.02);
  Step(30);
  EXPECT_EQ(Shots().size(), 1);
}

// The request for move is refused and reported as false. CallEnd lifts the lock, after which the
// boss can take up the state change.
TEST_F(BossTest, ADeadMotionLocksOutOtherRequestsUntilTheFightEnds) {
  Place("Common");
  EXPECT_TRUE(boss().ModelMove->AnimatorAnim(0, "dead", true, true));
  EXPECT_FALSE(boss().ModelMove->AnimatorAnim(0, "move"));
  Step(3);
  EXPECT_EQ(state(), "dead");
  boss().CallEnd();
  Step(3);
  EXPECT_EQ(state(), "change");
}

// Five frames pass before the errors are taken, so a complaint repeated on each frame would fail
// the exact match. One argument holds two entries and must still give a single error.
TEST_F(BossTest, AWrongIndexIsOneError) {
  Place("Common", "children: {Escort: {extends: Prefab/Boss/_Weapon}}");
  const struct {
    const char* target;
    const char* operation;
    const char* argument;
  } events[] = {
      {"Boss", "CallBullet", "-1"},
      {"Boss", "CallBullets", "x,1"},
      {"Boss", "AnimatorCallShot", "-1:1:,5:1:"},
      {"Boss", "AnimatorCallShot", "-2:1:"},
      {"Boss", "EndAnimator", "-1"},
      {"Boss", "EndAnimator", "0"},
      {"Boss", "AnimatorCallSubModelMotion", "0"},
      {"Escort", "IwAnimatorShot", "-1"},
      {"Escort", "IwAnimatorShot", "1"},
      {"Escort", "IwAnimatorFunc", "-1"},
      {"Escort", "IwAnimatorFunc", "0"},
  };
  for (const auto& [target, operation, argument] : events) {
    Find(target).CallNamed(operation, rt::Argument(argument));
    Step(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no entry"))) << operation << " " << argument;
  }
}

// The event sits at nine seconds and the boss has run two frames, so the complaint comes from
// reading the clip, not from playing it. Other errors may stand beside the expected one.
TEST_F(BossTest, TheContentCheckFindsWhatLeadsNowhere) {
  const std::pair<const char*, const char*> faults[] = {
      {"CallBullet 3", "actionList has no entry 3"},
      {"AnimatorCallShot 1:1:0:", "turretList has no entry 1"},
      {"AnimatorCallShot 0:7:0:", "no pattern 7"},
      {"AnimatorCallShot 0:1:999:", "bullet 999"},
      {"AnimatorCallShot 0:1:0", "a colon after every value"},
      {"AnimatorPlay dance", "no state \"dance\""},
      {"AnimatorCallSubWeaponShot 2", "actionList has no entry 2"},
  };
  for (const auto& [event, complaint] : faults) {
    Restart();
    Place("Common",
          fmt::format("Animator: {{controller: {{states: {{wait: {{events: {{9: \"{}\"}}}}}}}}}}", event));
    boss().Verify();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(complaint)));
  }
  for (const char* kind : {"Common", "Last", "Group", "Walker"}) {
    // The four kinds are also checked unchanged, straight from their templates and with inactive
    // parts included.
    rt::Resources::LoadTemplate(fmt::format("Boss/{}", kind))
        ->ForEachInChildren<rt::Component>([](rt::Component& part) { part.Verify(); }, rt::Search::All);
  }
}

TEST_F(BossTest, ABrokenBarKeepsItsExcessAndBringsTheSecondForm) {
  Place("Last");
  StartFight();
  EXPECT_TRUE(stage().timeSeek_C.isPlay);
  ASSERT_TRUE(StepUntil([] { return state() == "volley"; }, 60));
  Hit("Boss", 450);
  Step(3);
  EXPECT_EQ(boss().life, 200);
  EXPECT_EQ(state(), "transform");
  EXPECT_TRUE(StepUntil([] { return state() == "beams"; }, 130));
}

// Nobody hits the boss here. The death attack comes between 1.4 and 1.6 seconds after the fall
// begins and adds exactly 32 shots, and a boss that ends itself pays nothing.
TEST_F(BossTest, TheLastBossDestroysItselfWhenItsAttacksRunOut) {
  Place("Last");
  StartFight();
  ASSERT_TRUE(StepUntil([] { return boss().isExplosion(); }, 420));
  StepSeconds(1.4);
  const std::size_t before = Shots().size();
  StepSeconds(0.2);
  EXPECT_EQ(Shots().size(), before + 32);
  EXPECT_TRUE(Reaches(Phase::Clear));
  EXPECT_EQ(PlayerInfo::score(false), 0);
}

// Counts of zero and below must both mean no bullets. The wait of 1.7 seconds goes past the moment
// at which the death attack fires.
TEST_F(BossTest, SkippingTheLastBarPaysEvenWithADeathAttackOfNoBullets) {
  Place("Last", "BossExplosionAttack: {bulletNumList: [0, -4, 0, 0]}");
  StartFight();
  for (int i = 0; i < 3; ++i) boss().CallNamed("AnimatorCallSkipHP");
  EXPECT_EQ(PlayerInfo::stage_score(false).shotDown, 1);
  StepSeconds(1.7);
  EXPECT_TRUE(Shots().empty());
  EXPECT_TRUE(Reaches(Phase::Clear));
  EXPECT_EQ(PlayerInfo::score(false), 30000);
}

// Self-destruction alone pays nothing, but skipping the bars afterwards still counts as one kill.
// The extra three seconds would reveal a second payment.
TEST_F(BossTest, SkippingTheBarsOfABossThatDestroysItselfPaysOnce) {
  Place("Last");
  StartFight();
  ASSERT_TRUE(StepUntil([] { return boss().isExplosion(); }, 420));
  for (int i = 0; i < 3; ++i) boss().CallNamed("AnimatorCallSkipHP");
  EXPECT_EQ(PlayerInfo::stage_score(false).shotDown, 1);
  EXPECT_TRUE(Reaches(Phase::Clear));
  StepSeconds(3);
  EXPECT_EQ(PlayerInfo::score(false), 30000);
}

// From 20 the boss sinks 5 a second, to 15 after one second. After two it would be at 10, but the
// limit holds it at exactly 12.
TEST_F(BossTest, TheFreeMoveStopsAtItsLimit) {
  Place("Last", "BossParameter2nd: {isRelative: true}");
  StartFight();
  Find<BossParameter2nd>().AnimatorCallMaxMove("0,12,0");
  Find<BossParameter2nd>().AnimatorCallMoveStart("0,-5,");
  StepSeconds(1);
  EXPECT_NEAR(boss().posY(), 15, 0.1);
  StepSeconds(1);
  EXPECT_EQ(boss().posY(), 12);
}

// The leg runs back from 4 at 2 units a second. The first call to pause holds it at 3 for a whole
// second, and the same call again lets it run on to 2.
TEST_F(BossTest, ALimbRunsBackwardsAndPauses) {
  Place("Walker");
  auto& walker = Find<BossParameterST5Boss1st>();
  const auto stride = [] { return Find("Legs").transform().localPosition().z; };
  walker.ST5LegAnimR("walk");
  StepSeconds(0.5);
  walker.ST5LegPause();
  StepSeconds(1);
  EXPECT_NEAR(stride(), 3, 0.1);
  walker.ST5LegPause();
  StepSeconds(0.5);
  EXPECT_NEAR(stride(), 2, 0.1);
}

TEST_F(BossTest, TheWalkersArmsHoldItsFireUntilBothHaveFallenAndItCanFallQuietly) {
  Place("Walker",
        "BossParameterST5Boss1st: {explosionDisableLeftArm: ArmL, explosionDisableRightArm: ArmR}, "
        "children: {ArmL: {}, ArmR: {}}");
  StartFight();
  auto& walker = Find<BossParameterST5Boss1st>();
  // Takes the fall to trigger as a pointer to a member function, or null for none, and tells
  // whether the order to fire then adds shots within five frames.
  const auto firesAfter = [&](void (BossParameterST5Boss1st::*fall)()) {
    if (fall) (walker.*fall)();
    const std::size_t before = Shots().size();
    walker.ST5SubWeaponCheckShot(0);
    Step(5);
    return Shots().size() > before;
  };
  StepSeconds(1);
  EXPECT_FALSE(firesAfter(nullptr));
  EXPECT_FALSE(firesAfter(&BossParameterST5Boss1st::ST5SubExplosionLeftArm));
  EXPECT_TRUE(firesAfter(&BossParameterST5Boss1st::ST5SubExplosionRightArm));

  walker.ExplosionOnly();
  EXPECT_TRUE(walker.isExplosion());
  EXPECT_TRUE(Reaches(Phase::Boss_effectB));
  EXPECT_EQ(PlayerInfo::score(false), 0);
}

// The boss is placed by hand because no entry is played. The beams start about six frames apart,
// hence the steps of 2, 6 and 6 frames for one, two and three of them. While they burn, no pod
// fires its second shot. The 500 for PodB goes to player two alone, as the shooter.
TEST_F(BossTest, PodsFlyFireInPairsStaggerTheirBeamsAndPayTheirKiller) {
  Place("Last", "position: [0, 20, 0]", true);
  auto& manager = Find<BossOptionUnitManager>();
  const auto count = [](auto isSo) {
    return std::ranges::count_if(rt::Scenes::FindAll<BossOptionUnit>(), isSo);
  };
  const auto beams = [&] { return count([](auto pod) { return pod->shot.isScroll(); }); };
  manager.Play();
  StepSeconds(2.1);
  EXPECT_THAT(Find("PodA").transform().localPosition(), IsNear(-40, 0, 0));
  EXPECT_EQ(count([](auto pod) { return pod->shot2.isShot(); }), 2);
  StepSeconds(1.3);
  EXPECT_EQ(Shots().size(), 2);

  manager.ShotLaser();
  for (const int expected : {1, 2, 3}) {
    Step(expected == 1 ? 2 : 6);
    EXPECT_EQ(beams(), expected);
  }
  StepSeconds(1);
  EXPECT_EQ(count([](auto pod) { return pod->shot2.isShot(); }), 0);
  EXPECT_TRUE(StepUntil([&] { return !manager.isLaser(); }, 60));

  Hit("PodB", 100, ShotParent::Player2);
  EXPECT_EQ(PlayerInfo::score(false), 0);
  EXPECT_EQ(PlayerInfo::score(true), 500);
}

TEST_F(BossTest, TheBossHoldsStillWhileThePodsBeamsFire) {
  Place("Last", "position: [0, 20, 0]");
  auto& manager = Find<BossOptionUnitManager>();
  const auto speeds = [] {
    return std::pair(Find<rt::Animator>("Boss").speed, Find<rt::Animator>("Model").speed);
  };
  // Without a running beam the order must change nothing, or the boss would wait for an end that
  // does not come.
  boss().CallNamed("AnimatorCallWaitMotionWithOptionLaser");
  Step();
  EXPECT_EQ(speeds(), std::pair(1.0F, 1.0F)) << "no beam, no pause";

  manager.Play();
  // Gives the pods time to take their places before the beams are ordered, and both animators stay
  // at 0 until the last beam is over.
  StepSeconds(3.4);
  manager.ShotLaser();
  Step(2);
  boss().CallNamed("AnimatorCallWaitMotionWithOptionLaser");
  Step();
  EXPECT_EQ(speeds(), std::pair(0.0F, 0.0F));
  ASSERT_TRUE(StepUntil([&] { return !manager.isLaser(); }, 300));
  Step();
  EXPECT_EQ(speeds(), std::pair(1.0F, 1.0F));
}

// Four movers launched together are spread over the circle, 360 / 4 = 90 degrees between
// neighbours. One is shot down for 200 and the others leave by themselves. The second round shows
// that showing the bay again launches a full set, with the score adding up to 400.
TEST_F(BossTest, LaunchedMoversSpreadFireAndLeaveTheField) {
  Place("Common",
        "position: [0, 0, 0], children: {Bay: {extends: Prefab/Boss/_Launcher, with: {prefab: /Boss/Drone, "
        "count: 4, every: 0}}}");
  const auto drones = [] { return rt::Scenes::FindAll<BossIndependentWeapon>(); };
  for (int launch = 1; launch <= 2; ++launch) {
    Find("Bay").active(true);
    StepSeconds(1.3);
    Find("Bay").active(false);
    ASSERT_EQ(drones().size(), 4);
    EXPECT_NEAR(rt::AngleBetween(drones()[0]->angle().z, drones()[1]->angle().z), 90, 0.1);
    EXPECT_GE(Shots().size(), 4);
    drones()[0]->HitShot(100, ShotParent::Player1);
    EXPECT_TRUE(StepUntil([&] { return drones().empty(); }, 600));
    EXPECT_EQ(PlayerInfo::score(false), 200 * launch);
  }
}

TEST_F(BossTest, EachSetterSendsItsSecondCopyItsOwnWay) {
  // The expected places belong to the second copy. The first mover covers 10 of the 30 units to
  // its target. The second starts 15 below the boss, at 5, and angle 90 takes it 10 to the left.
  // The third starts at (25, 5) on the field, whatever the boss's position, and angle 180 takes it
  // down to -5.
  const struct {
    const char* setter;
    const char* mover;
    rt::Vec3 place;  ///< After a second, from a boss at (0, 20).
  } cases[] = {
      {"BossMove2DIdSetter: {generator: ., tgtPos: [[0, 0], [30, 20]]}",
       "BossMove2D: {isMove: true, isMoveSpeed: true, moveSpeed: 10}",
       {10, 20, 0}},
      {"BossMoveFowerdIdSetter: {generator: ., posY: [0, -15], angle: [0, 90]}",
       "BossMoveFowerd: {}",
       {-10, 5, 0}},
      {"BossMoveSimpleIdSetter: {generator: ., startPos: [[0, 0], [25, 5]], angle: [0, 180]}",
       "BossMoveSimple: {speed: 10}",
       {25, -5, 0}},
  };
  for (const auto& [setter, mover, place] : cases) {
    Restart();
    AddDocument("Boss/Dart", fmt::format("extends: Prefab/Boss/_Weapon\n{}", mover));
    Place("Common",
          fmt::format("position: [0, 20, 0], children: {{Bay: {{extends: Prefab/Boss/_Launcher, "
                      "with: {{prefab: /Boss/Dart, count: 2, every: 0}}, BossMoveCircleIdSetter: ~, {}}}}}",
                      setter));
    Find("Bay").active(true);
    Step(61);
    const auto copies = rt::Scenes::FindAll<BossIndependentWeapon>();
    ASSERT_EQ(copies.size(), 2) << setter;
    // The 61 frames include one beyond the full second, about 0.17 units at this speed, which the
    // tolerance has to cover.
    EXPECT_THAT(copies[1]->pos(), IsNear(place, 0.2F)) << setter;
  }
}

// Leaving the screen runs the explosion event, seen here by isShotWait being set, but pays no
// score.
TEST_F(BossTest, AnIndependentWeaponStartsWithTheFightAndVanishesOutside) {
  Place("Common",
        "BossParameter: {indepWeapon: [Escort]}, children: {Escort: {extends: Prefab/Boss/_Weapon, active: "
        "false, "
        "BossIndependentWeapon: {deleteToScreenOut: true, onExplosion: "
        "BossParameterBase.AnimatorIsShotWaitOn}}}");
  StartFight();
  EXPECT_TRUE(Find("Escort").active());
  Find("Escort").transform().localPosition({200, 0, 0});
  Step();
  EXPECT_FALSE(Find("Escort").active());
  EXPECT_TRUE(boss().isShotWait);
  EXPECT_EQ(PlayerInfo::score(false), 0);
}

TEST_F(BossTest, AWeaponWithAnExitPlaysItOutsideUntilNoCameraSeesIt) {
  // Only a renderer on its own object tells a weapon whether it is seen. A big one is seen past the border.
  Place("Common",
        "BossParameter: {indepWeapon: [Escort]}, "
        "children: {Escort: {extends: Prefab/Boss/_Weapon, active: false, scale: [10, 10, 10], "
        "MeshRenderer: {mesh: Model/Item/pickup/cellCore}, "
        "BossIndependentWeapon: {deleteToScreenOut: true, screenOutAnimName: wait}}}");
  StartFight();
  Step(2);
  Find("Escort").transform().localPosition({90, 0, 0});
  Step(30);
  EXPECT_TRUE(Find("Escort").active()) << "outside the play area, but still in sight";
  EXPECT_EQ(Find<rt::Animator>("Escort").currentState().name, "wait");

  Find("Escort").transform().localPosition({2000, 0, 0});
  Step(3);
  EXPECT_FALSE(Find("Escort").active());

  // A second use leaves the same way.
  Find("Escort").transform().localPosition({0, 0, 0});
  // Starting it again must also reset the exit, so that the same motion plays the second time.
  Find<BossIndependentWeapon>("Escort").IwAnimatorStart();
  Step(2);
  Find("Escort").transform().localPosition({90, 0, 0});
  Step(30);
  EXPECT_TRUE(Find("Escort").active());
  EXPECT_EQ(Find<rt::Animator>("Escort").currentState().name, "wait");
}

// Left falls while the storm is already running, so the arc must go from A directly to B: 60 units
// long and pointing right, which is 270 degrees. The craft is then 30 to the left of B and 30
// below it, so the bolt points at 135. Hiding the storm has to take the bolt with it at once.
TEST_F(BossTest, LightningPassesOverAFallenPartAndEndsInABeamAtTheCraft) {
  Place("Common",
        "position: [0, 0, 0], BossParameter: {subWeaponS: [A, Left, B]}, children: {"
        "A: {extends: Prefab/Boss/_Part, position: [-30, 0, 0]}, B: {extends: Prefab/Boss/_Part, position: "
        "[30, 0, 0]},"
        "Arc: {active: false}, Bolt: {active: false},"
        "Storm: {active: false, BossConductionTunder: {boss: .., laserConduction: Arc, laserMain: Bolt}}}");
  Find("Storm").active(true);
  StepSeconds(0.7);
  Hit("Left", 500);
  ASSERT_TRUE(StepUntil([] { return Find("Arc").active(); }, 60));
  EXPECT_THAT(Find("Arc").transform().localScale(), IsNear(1, 60, 1));
  EXPECT_NEAR(Find("Arc").transform().localAngles().z, 270, 0.01);
  ASSERT_TRUE(StepUntil([] { return Find("Bolt").active(); }, 70));
  EXPECT_NEAR(Find("Bolt").transform().localAngles().z, 135, 0.01);
  Find("Storm").active(false);
  EXPECT_FALSE(Find("Bolt").active());
}

}  // namespace
