/*
 * Builds small object trees from text, steps them frame by frame and checks how states, clips,
 * events and hooks act on them. A puppet component notes each word that an event or hook says, so
 * one string shows what fired and in which order. Other checks read the transforms, the puppet's
 * fields and the normalized time of the current state. A step counts as a sixtieth of a second,
 * and the expected numbers rest on that. Tests that cause errors on purpose collect them and check
 * their number or text.
 */
#include "runtime/animation/Animator.h"

#include "runtime/animation/ClipPlayer.h"
#include "runtime/animation/StateHook.h"
#include "support/SceneTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Something to animate, which writes down what it is told.
class Puppet : public rt::Component {
 public:
  // Tracks reach these fields and events call these operations by name. Whatever is missing here
  // counts as unknown, such as mood and Sing in a test below.
  static void Describe(rt::Type<Puppet>& type) {
    RT_FIELDS(type, amount, tint, label, count, isArmed);
    RT_OPERATIONS(type, Say, Count, Go, Hide, DropController);
  }

  float amount = 0;
  rt::Color tint = rt::WHITE;
  std::string label;
  int count = 0;
  bool isArmed = false;

  void Say(const std::string& word) { said += word; }
  void Count(int more) { count += more; }
  void Go(const std::string& state) { object().Get<rt::Animator>()->Play(state); }
  void Hide() { object().active(false); }
  void DropController() { object().Get<rt::Animator>()->controller(nullptr); }

  std::string said;
};
RT_REGISTER(Puppet);

class PuppetHook : public rt::StateHook {
 public:
  static void Describe(rt::Type<PuppetHook>& type) { RT_FIELDS(type, name, thenPlay); }

  std::string name;
  std::string thenPlay;

  void OnEnterState(rt::Animator& animator) override { animator.object().Get<Puppet>()->Say("+" + name); }
  void OnLeaveState(rt::Animator& animator) override {
    animator.object().Get<Puppet>()->Say("-" + name);
    if (!thenPlay.empty()) animator.Play(thenPlay);
  }
};
RT_REGISTER(PuppetHook);

class AnimatorTest : public SceneTest {
 protected:
  /// `states` and `rest` are the insides of flow maps.
  void Animate(const std::string& states, const std::string& rest = "") {
    Build("Doll: {Puppet: {}, children: {Arm: {rotation: [0, 0, 30]}}, Animator: {controller: {states: {" +
          states + "}, " + rest + "}}}");
  }

  static rt::Animator& animator() { return Find<rt::Animator>(); }
  static Puppet& puppet() { return Find<Puppet>(); }
  static rt::Transform& doll() { return Find("Doll").transform(); }
  static rt::Transform& arm() { return Find("Arm").transform(); }
  static std::string TakeSaid() { return std::exchange(puppet().said, {}); }
};

TEST_F(AnimatorTest, EventsFireOnceEachInTheOrderOfPlay) {
  struct Case {
    const char* loop;
    float start;
    float speed;
    int frames;
    const char* said;
  };
  // The clip lasts one second. 130 looping frames make 2.17 passes: abcd twice, then a. A speed of
  // 135 covers 135 / 60 = 2.25 passes in a single frame and must fire the same. Played backwards
  // the times turn round, but b and c, which share one time, keep their written order.
  for (const Case& each : {
           Case{"false", 0, 1, 1, "a"},
           Case{"false", 0, 1, 200, "abcd"},
           Case{"false", 0, 1000, 2, "abcd"},
           Case{"false", 0.5F, 1, 200, "bcd"},
           Case{"false", 0, 0, 5, ""},
           Case{"false", 1, -1, 200, "dbca"},
           Case{"true", 0, 1, 130, "abcdabcda"},
           Case{"true", 0, 135, 1, "abcdabcda"},
           Case{"true", 1, -1, 100, "dbcadbc"},
           Case{"true", 1, -135, 1, "dbcadbcad"},
       }) {
    SCOPED_TRACE(fmt::format("loop {} from {} at speed {}", each.loop, each.start, each.speed));
    Restart();
    Animate(fmt::format("run: {{loop: {}, events: {{1: Say d, 0: Say a, 0.5: [Say b, Say c]}}}}", each.loop));
    animator().SetParameter("direction", each.speed);
    animator().Play("run", 0, each.start);
    // Playing fires nothing by itself; the event at time 0 waits for the next frame.
    EXPECT_EQ(TakeSaid(), "");
    Step(each.frames);
    EXPECT_EQ(TakeSaid(), each.said);
    // The time isn't clamped for a clip that has ended: 2 frames at speed 1000 give 33.3.
    EXPECT_NEAR(animator().currentState().normalizedTime, each.start + each.speed * each.frames / 60, 1e-4);
  }
}

TEST_F(AnimatorTest, AnEventThatTakesTheAnimatorElsewhereDropsTheRest) {
  for (const auto& [call, said] : {std::pair{"Go other", "ao"}, {"Hide", "a"}, {"DropController", "a"}}) {
    Restart();
    // At speed 600 the first frame covers 10 seconds and passes both event times. Once a has been
    // said and the second call has acted, b, c and the switch to wrong must all be dropped.
    Animate(
        fmt::format("run: {{speed: 600, next: wrong, events: {{1: [Say a, {}, Say b], 2: Say c}}}},"
                    "other: {{events: {{0: Say o}}}}, wrong: {{events: {{0: Say w}}}}",
                    call));
    Step(3);
    EXPECT_EQ(TakeSaid(), said) << call;
  }
}

TEST_F(AnimatorTest, ChainedStatesKeepTimeThroughALongFrame) {
  Animate(
      "one: {loop: true, next: two, events: {0: Say a, 1: Say b}},"
      "two: {length: 2, exitAt: 0.5, next: three, events: {0.5: Say c, 1.5: Say x}},"
      "three: {length: 4, speed: 2}");
  // One frame now lasts 180 / 60 = 3 seconds. State one takes 1 and says a and b; two leaves at
  // 0.5 of its 2 seconds, after c and before x; the last second runs three at double speed, 2 of
  // its 4 seconds, hence 0.5.
  animator().speed = 180;
  Step();
  EXPECT_EQ(TakeSaid(), "abc");

  animator().speed = 0.5F;
  const rt::StateStatus state = animator().currentState();
  EXPECT_EQ(state.id, rt::StateId("three"));
  EXPECT_NEAR(state.normalizedTime, 0.5, 1e-4);
  EXPECT_FLOAT_EQ(state.length, 4);
}

TEST_F(AnimatorTest, HooksFollowInTheAnimationStepAndMayPlayAnotherState) {
  Animate(
      "idle: {hooks: {PuppetHook: {name: idle}}},"
      "explosion: {length: 0.5, next: idle, hooks: {PuppetHook: {name: boom, thenPlay: comeback}}},"
      "comeback: {length: 0.5, next: idle, hooks: {PuppetHook: {name: back}}}");
  Step();
  animator().Play("comeback");
  // The later call wins, so comeback is not entered here and says nothing. The current state
  // changes at once, while the hooks wait for the step.
  animator().Play("explosion");
  EXPECT_EQ(animator().currentState().name, "explosion");
  EXPECT_EQ(TakeSaid(), "+idle");
  StepSeconds(0.6);
  // Leaving explosion plays comeback, which takes precedence over explosion's own next, idle.
  EXPECT_EQ(TakeSaid(), "-idle+boom-boom+back");
  StepSeconds(0.5);
  EXPECT_EQ(TakeSaid(), "-back+idle");
}

TEST_F(AnimatorTest, FlagsSwitchStatesAndLayersPlaySideBySide) {
  Animate("dim: {.scale: 1, when: {Highlight: lit}}, lit: {.scale: 2, when: {not Highlight: dim}}",
          "parameters: {Highlight: false}, layers: [{rest: {}, up: {Arm.position.y: 3}}]");
  animator().SetFlag("Highlight", true);
  animator().Play("up", 1);
  Step();
  // The arm's height of 3 from the second layer is doubled by the doll's scale in lit.
  EXPECT_THAT(arm().position(), IsNear(0, 6, 0));
  animator().SetFlag("Highlight", false);
  Step();
  EXPECT_THAT(arm().position(), IsNear(0, 3, 0));
}

TEST_F(AnimatorTest, TracksChangeEveryKindOfField) {
  Animate(
      "run: {length: 1, .position: {0: [0, 0], 1 In: [8, 4]}, Arm.rotation.x: {0: 0, 1: 270},"
      " Arm.active: {0: true, 0.4: false}, .Puppet.enabled: false, .Puppet.isArmed: true,"
      " .Puppet.amount: {0: 0, 0.4: 4, repeat: true}, .Puppet.tint.a: {0: 1, 1: 0},"
      " .Puppet.label: {0: early, 0.4: late}, .Puppet.count: {0: 3, 1: 9}}");
  // At 0.5 the eased position has covered a quarter, 8 / 4 = 2. The amount repeats every 0.4, so
  // it is 0.1 into its second pass, at 4 * 0.25 = 1. A label or a whole number doesn't blend: it
  // holds its last key, so count is still 3.
  StepSeconds(0.5);
  EXPECT_THAT(doll().localPosition(), IsNear(2, 1, 0));
  EXPECT_LT(rt::AngleBetween(arm().localRotation(), rt::FromEuler({135, 0, 30})), 0.1);
  EXPECT_FALSE(arm().object().active());
  EXPECT_FALSE(puppet().enabled());
  EXPECT_TRUE(puppet().isArmed);
  EXPECT_NEAR(puppet().amount, 1, 1e-3);
  EXPECT_NEAR(puppet().tint.a, 0.5, 1e-3);
  EXPECT_EQ(puppet().tint.r, 1);
  EXPECT_EQ(puppet().label, "late");
  EXPECT_EQ(puppet().count, 3);
}

TEST_F(AnimatorTest, ASmoothTrackHasNoCornerAndNoOvershoot) {
  Animate("run: {loop: true, .position.x: {0: 0, 1: 10, 1.5: 10, 3: -10, 4: 0, ease: Smooth}}");
  // At second 1 the curve is level, so the first step can be compared with 0. The 300 frames then
  // cover more than one pass of 4 seconds, including the seam of the loop.
  StepSeconds(1);
  float last = doll().localPosition().x;
  float lastStep = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    const float x = doll().localPosition().x;
    ASSERT_LE(std::abs(x), 10.001);
    ASSERT_NEAR(x - last, lastStep, 0.02) << frame;
    lastStep = x - std::exchange(last, x);
  }
}

TEST_F(AnimatorTest, ABlendMixesItsNearestClips) {
  Animate(
      "tilt: {blend: {by: Tilt, 1: {.position.x: 10, events: {0: Say b}}, 0: {.position.x: 2, events: {0: "
      "Say a}},"
      " 3: {.position.x: 30}}}",
      "parameters: {Tilt: 0.75}");
  // At 0.75 the clip at 1 weighs more than the one at 0, and only its event fires.
  Step();
  EXPECT_EQ(TakeSaid(), "b");
  // 0.75 gives 2 + 0.75 * 8 = 8, and 2 lies halfway between the clips at 1 and 3, which gives 20.
  // Values beyond the outer clips hold at 2 and 30.
  for (const auto& [tilt, x] : {std::pair{0.75F, 8}, {-1, 2}, {1, 10}, {2, 20}, {9, 30}}) {
    animator().SetParameter("Tilt", tilt);
    animator().Evaluate();
    EXPECT_THAT(doll().localPosition(), IsNear(x, 0, 0)) << tilt;
  }
}

TEST_F(AnimatorTest, RootMotionMovesOnFromWhereTheObjectIs) {
  Animate(
      "walk: {loop: true, .position.x: {0: 5, 1: 7}, .rotation.z: {0: 0, 1: 20}, Arm.position.x: {0: 0, 1: "
      "2}}");
  animator().rootMotion = true;
  doll().localPosition({100, 1, 0});
  // Two and a half passes add 2.5 * 2 to where the doll stood; the track's own start at 5 isn't
  // used. The arm is not the root, so it takes its track's value, 1 in the middle of a pass.
  StepSeconds(2.5);
  EXPECT_THAT(doll().localPosition(), IsNear(105, 1, 0));
  EXPECT_THAT(doll().localAngles(), IsNear(0, 0, 50));
  EXPECT_THAT(arm().localPosition(), IsNear(1, 0, 0));
}

TEST_F(AnimatorTest, OverridesExchangeClipsAndLeaveTheBaseAlone) {
  AddDocument("Base",
              "{asset: AnimationController, states: {a: {.position.x: 1, next: b}, b: {.position.y: 1}}}");
  Build(R"(
    Doll: {Animator: {controller: {base: Base, overrides: {b: {.position.z: 5}}}}}
    Plain: {Animator: {controller: Base}})");
  Step(3);
  // The x of 1 stays from state a; the exchanged clip of b sets z and no longer y.
  EXPECT_THAT(doll().position(), IsNear(1, 0, 5));
  EXPECT_THAT(Find("Plain").transform().position(), IsNear(1, 1, 0));
  EXPECT_THAT(Find<rt::Animator>("Doll").controller()->clipNames(), ElementsAre("a", "b"));
}

TEST_F(AnimatorTest, DisablingHoldsAndDeactivatingRestarts) {
  Animate("first: {length: 1}, second: {length: 1}");
  animator().Play("second");
  StepSeconds(0.25);
  animator().enabled(false);
  StepSeconds(1);
  animator().enabled(true);
  StepSeconds(0.25);
  EXPECT_NEAR(animator().currentState().normalizedTime, 0.5, 1e-4);

  animator().SetParameter("direction", -1);
  animator().enabled(false);
  Find("Doll").active(false);
  Find("Doll").active(true);
  EXPECT_EQ(animator().currentState().name, "first");
  animator().enabled(true);
  Step();
  // Time moving forwards shows that deactivating also reset the direction of -1.
  EXPECT_GT(animator().currentState().normalizedTime, 0);

  Find("Doll").active(false);
  animator().Play("second");
  Find("Doll").active(true);
  // A state asked for while the object is inactive takes the place of the first one on activation.
  EXPECT_EQ(animator().currentState().name, "second");
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorPlaysInAPause) {
  Animate("run: {length: 1}");
  rt::Time::scale(0);
  StepSeconds(0.5);
  animator().unscaled = true;
  StepSeconds(0.25);
  EXPECT_NEAR(animator().currentState().normalizedTime, 0.25, 1e-4);
}

TEST_F(AnimatorTest, EachUnknownNameIsOneErrorAndTheRestPlays) {
  Animate("run: {loop: true, Leg.scale: 1, .Puppet.mood: 1, .position.x: 4, events: {0: [Sing, Say a]}}");
  for (int frame = 0; frame < 3; ++frame) {
    animator().Play("fly");
    animator().SetParameter("height", 1);
    Step();
  }
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre(HasSubstr("fly"), HasSubstr("height"), HasSubstr("Leg.scale"),
                                   HasSubstr("mood"), HasSubstr("Sing")));
  EXPECT_THAT(doll().position(), IsNear(4, 0, 0));
  EXPECT_THAT(TakeSaid(), testing::StartsWith("aaa"));
}

TEST_F(AnimatorTest, EachFaultIsFoundWithoutPlaying) {
  for (const char* fault : {
           "next: nowhere",
           "when: {Unknown: idle}",
           "position: [1, 2, 3]",
           ".position: {soon: 1}",
           ".position: {1 Wobbly: 1}",
           ".position: {0: up}",
           ".position.w: 1",
           ".position.x: [1, 2]",
           ".Puppet.count: {0: many}",
           ".Camera.enabled: true",
           "hooks: {Puppet: {}}",
           "events: {0: Sing}",
           "events: {0: Count many}",
           "length: 1, events: {2: Hide}",
       }) {
    Restart();
    Animate(fmt::format("idle: {{}}, faulty: {{{}}}", fault));
    animator().Verify();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << fault;
  }
}

TEST_F(AnimatorTest, CirclesAndAbsurdNumbersNeverStallAFrame) {
  Animate(
      "a: {next: b, exitAt: 0}, b: {next: a}, spin: {loop: true, .position.x: {0: 0, 1: 1}, events: {0: "
      "Count 1}}");
  // Without a bound, a and b would hand over to each other forever within a frame, and the loop
  // would fire its event for each of countless passes.
  for (const char* state : {"a", "spin"}) {
    for (const float number : {1e30F, -1e30F, NAN, INFINITY}) {
      animator().Play(state, 0, number);
      animator().speed = number;
      Step(2);
      EXPECT_TRUE(rt::IsFinite(doll().position()));
    }
  }

  AddDocument("Circle", "{asset: AnimationController, base: Circle}");
  rt::Resources::Load<rt::AnimationController>("Circle");
  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(AnimatorTest, TheClipPlayerPlaysEitherWayAndLetsGo) {
  Build(
      "Doll: {Puppet: {}, ClipPlayer: {clips: {open: {.position.x: {0: 0, 1: 6}, events: {0: Say a, 1: Say "
      "b}}}}}");
  auto& player = Find<rt::ClipPlayer>();
  player.Play("open");
  StepSeconds(0.5);
  EXPECT_TRUE(player.isPlaying());
  StepSeconds(0.6);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_THAT(doll().position(), IsNear(6, 0, 0));

  player.Play("open", -2);
  StepSeconds(0.6);
  EXPECT_FALSE(player.isPlaying());
  // Forwards it says ab; at -2 the clip runs back from its end in half a second and says ba.
  EXPECT_EQ(TakeSaid(), "abba");
  doll().position({9, 0, 0});
  Step();
  EXPECT_THAT(doll().position(), IsNear(9, 0, 0));
}

}  // namespace
