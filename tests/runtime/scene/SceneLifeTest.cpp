/*
 * Checks the life of objects: the order of their hooks, and what happens when they are hidden,
 * destroyed, copied, moved or replaced by another scene. Probes write each hook into the shared
 * diary, and an action stored under an entry's name lets a test interfere at exactly that moment.
 * Since hooks can run while Build creates the scene, actions on OnCreate are set before it.
 */
#include "Probe.h"
#include "runtime/animation/Animator.h"
#include "runtime/physics/Physics.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

using SceneLifeTest = SceneTest;

TEST_F(SceneLifeTest, HooksRunInTheirOrder) {
  Build(R"(
    A: {Probe: {}, children: {B: {Probe: {enabled: false}}, Hidden: {active: false, Probe: {}}}}
    C: {Probe: {}})");
  // B is disabled, so it is created but not activated. Hidden is inactive, so it is not even
  // created.
  EXPECT_EQ(TakeDiary(), "A.Create A.Activate B.Create C.Create C.Activate");
  Step();
  EXPECT_EQ(TakeDiary(), "A.First C.First A.Physics C.Physics A.Frame C.Frame A.After C.After");

  Find("A").Destroy();
  Step();
  // A destroyed object takes no part in the next frame, but its closing hooks wait until the end
  // of it. B was never activated and therefore gets no Deactivate; Hidden was never created and
  // gets nothing.
  EXPECT_EQ(TakeDiary(), "C.Physics C.Frame C.After A.Deactivate A.Remove B.Remove");
}

TEST_F(SceneLifeTest, HidingOrDestroyingInsideOnCreateSkipsActivation) {
  Probe::actions["Menu.Create"] = [](Probe& probe) { probe.object().active(false); };
  Probe::actions["Twin.Create"] = [](Probe& probe) { probe.object().Destroy(); };
  Build(R"(
    Menu: {Probe: {}, children: {Row: {Probe: {}}}}
    Twin: {Probe: {}})");
  Step();
  EXPECT_EQ(TakeDiary(), "Menu.Create Twin.Create Twin.Remove");

  // Menu was created earlier and is now just activated, while Row goes through both hooks for the
  // first time.
  Find("Menu").active(true);
  EXPECT_EQ(TakeDiary(), "Menu.Activate Row.Create Row.Activate");
}

TEST_F(SceneLifeTest, ChangesDuringAStepTakeEffectAtOnceButAddNobodyToIt) {
  Build("{A: {Probe: {}}, Hidden: {Probe: {}}, Destroyed: {Probe: {}}, Late: {active: false, Probe: {}}}");
  Step();
  TakeDiary();
  // Hidden and Destroyed come after A in the step and lose their Frame at once, though Destroyed
  // gets its closing hooks at the end of the frame. Late is created and activated immediately but
  // joins no step already under way: it has no Frame here, yet it does have First and After.
  Probe::actions["A.Frame"] = [](Probe& probe) {
    Find("Hidden").active(false);
    Find("Destroyed").Destroy();
    Find("Late").active(true);
    probe.object().active(false);
  };
  Step();
  EXPECT_THAT(TakeDiary(),
              testing::EndsWith("A.Frame Hidden.Deactivate Late.Create Late.Activate A.Deactivate "
                                "Late.First Late.After Destroyed.Deactivate Destroyed.Remove"));
}

TEST_F(SceneLifeTest, AnObjectShownAgainByItsOwnOnDeactivateBeginsAnewThroughout) {
  Build("Shot: {Probe: {}, children: {Trail: {Probe: {}}}}");
  TakeDiary();
  // Trail must still hear Deactivate before either object is activated again, or it would be
  // activated twice in a row.
  Probe::actions["Shot.Deactivate"] = [](Probe& probe) { probe.object().active(true); };
  Find("Shot").active(false);
  EXPECT_EQ(TakeDiary(), "Shot.Deactivate Trail.Deactivate Shot.Activate Trail.Activate");
}

TEST_F(SceneLifeTest, AChildTakenFromADestroyedParentLaterInTheFrameLivesOnWhole) {
  Build(R"(
    Rescuer: {Probe: {}}
    Wreck:
      children:
        Item: {Probe: {}, SphereCollider: {}, Animator: {controller: {states: {spin: {length: 1}}}}})");
  // Removal waits for the end of the frame, which leaves the Rescuer's After hook time to take
  // Item out.
  Find("Wreck").Destroy();
  Probe::actions["Rescuer.After"] = [](Probe&) {
    Find("Item").transform().SetParent(nullptr, rt::Keep::World);
  };
  // Item is still under the destroyed Wreck in the first step. The other thirty make half a
  // second, which is half of the one-second state.
  Step(31);
  EXPECT_THAT(TakeDiary(), testing::AllOf(HasSubstr("Item.First"), HasSubstr("Item.Frame")));
  EXPECT_TRUE(rt::Physics::CastRay({{0, 0, -5}, rt::FORWARD}, 10));
  EXPECT_NEAR(Find<rt::Animator>().currentState().normalizedTime, 0.5, 1e-4);
}

TEST_F(SceneLifeTest, AStaleReferenceIsOneErrorAndTheFrameGoesOn) {
  Build("{Field: {children: {User: {Probe: {other: Target}}}}, Target: {Probe: {}}, Last: {Probe: {}}}");
  Find("Target").Destroy();
  Step();
  // Whatever takes the freed place is not the old target.
  rt::Object::Create("Newcomer").Add<Probe>();
  EXPECT_FALSE(Find<Probe>("User").other);

  // Calling through the empty reference breaks off User's hook with an error that names it, and
  // Last still gets its turn.
  Probe::actions["User.Frame"] = [](Probe& probe) { probe.other->Ping(); };
  TakeDiary();
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Field/User (Probe)")));
  EXPECT_THAT(TakeDiary(), HasSubstr("Last.Frame"));
}

TEST_F(SceneLifeTest, ACopyPointsInnerReferencesAtItselfAndKeepsOuterOnes) {
  Build(R"(
    Outside: {Probe: {}}
    Ship:
      Probe: {other: Gun, slots: [{place: Gun, count: 3}, {place: Outside}], onEvent: {target: Gun, call: Probe.Add 5}}
      children: {Gun: {Probe: {other: ..}}})");
  Find<Probe>("Ship").number = 7;

  // The copy is placed inside the original's own Gun, so copying must not take in the new object
  // as well; the copied Gun has no children.
  rt::Object& copy = Find("Ship").Copy(Find("Gun").transform());
  Probe& ship = *copy.Get<Probe>();
  Probe& gun = *copy.transform().Find("Gun")->object().Get<Probe>();
  EXPECT_EQ(copy.name(), "Ship(Clone)");
  EXPECT_EQ(gun.transform().childCount(), 0);
  EXPECT_EQ(ship.number, 7);
  EXPECT_TRUE(ship.other == gun && gun.other == ship);
  EXPECT_TRUE(ship.slots[0].place == gun.transform());
  EXPECT_TRUE(ship.slots[1].place == Find("Outside").transform());
  // The event's target was an inner reference too, so the 5 goes to the copied Gun and the
  // original stays at 0.
  ship.onEvent.Invoke(ship);
  EXPECT_EQ(gun.number, 5);
  EXPECT_EQ(Find<Probe>("Gun").number, 0);
}

TEST_F(SceneLifeTest, ASingleLoadFinishesLaterAndSparesKeptObjects) {
  AddDocument("Scene/Next", "objects: {Fresh: {}}");
  Build("{Kept: {children: {Manager: {}}}, Passing: {}}");
  Find("Manager").KeepAcrossScenes();

  const auto loading = rt::Scenes::Load("nEXT", rt::Scenes::Mode::Single);
  EXPECT_FALSE(loading->isDone);
  Step();
  EXPECT_EQ(loading->progress(), 1);
  EXPECT_TRUE(rt::Scenes::FindObject("Manager") && rt::Scenes::FindObject("Fresh"));
  EXPECT_FALSE(rt::Scenes::FindObject("Passing"));

  // A load that fails leaves the current scene in place.
  const auto missing = rt::Scenes::Load("Nowhere", rt::Scenes::Mode::Single);
  Step();
  EXPECT_TRUE(missing->hasFailed);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scene/Nowhere")));
  EXPECT_TRUE(rt::Scenes::IsLoaded("next"));
}

TEST_F(SceneLifeTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
  Build("{Field: {position: [0, 10, 0], rotation: [90, 0, 0], scale: 2}, Shot: {position: [2, 10, 4]}}");
  rt::Transform& shot = Find("Shot").transform();
  shot.SetParent(Find("Field").transform(), rt::Keep::World);
  // The offset from Field is (2, 0, 4). Undoing the quarter turn makes it (2, 4, 0), and dividing
  // by the scale of 2 gives (1, 2, 0).
  EXPECT_THAT(shot.localPosition(), IsNear(1, 2, 0));
  EXPECT_THAT(shot.worldScale(), IsNear(1, 1, 1));
  EXPECT_THAT(shot.forward(), IsNear(0, 0, 1));

  Find("Field").transform().localPosition({});
  EXPECT_THAT(shot.position(), IsNear(2, 0, 4));
  shot.SetParent(nullptr, rt::Keep::Local);
  EXPECT_THAT(shot.position(), IsNear(1, 2, 0));

  // A position that is not a number is refused with an error, and the old one stays.
  shot.position({NAN, 0, 0});
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_THAT(shot.position(), IsNear(1, 2, 0));
}

TEST_F(SceneLifeTest, PhysicsStepsFollowTheTimeScaleWithoutDrift) {
  constexpr int HOUR = 3600 * 60;
  // The first tuple settles the type for the others in the list. An hour of frames would reveal
  // rounding that adds up until a frame has no step or two.
  for (const auto& [scale, frames, steps] : {std::tuple(1, HOUR, 1), {3, 100, 3}, {0, 100, 0}, {1, 100, 1}}) {
    rt::Time::scale(static_cast<float>(scale));
    for (int frame = 0; frame < frames; ++frame) {
      const auto before = rt::Time::physicsSteps();
      Step();
      ASSERT_EQ(rt::Time::physicsSteps() - before, steps);
    }
  }
  // Time runs scaled: 100 frames at triple speed count as 300, those at scale 0 add nothing, and
  // the last 100 make it 400.
  EXPECT_DOUBLE_EQ(rt::Time::now(), 3600 + 400 / 60.0);

  Restart();
  EXPECT_EQ(rt::Time::now(), 0);
}
