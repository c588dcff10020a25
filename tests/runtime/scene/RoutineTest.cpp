/*
 * Checks how long routines wait, what ends them and what they leave behind. The fixture builds one
 * object with a Probe that owns the routines, and CountAfter shows in count that a wait has ended.
 * The tests start routines, advance frames with Step, and compare the count, the handles, the
 * diary or the errors.
 */
#include <cstdlib>

#include "Probe.h"
#include "support/Allocations.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    Build("A: {Probe: {}}");
    owner = Find<Probe>("A");
  }

  // The wait is taken by value because the coroutine outlives the call that creates it.
  rt::Routine CountAfter(rt::Wait wait) {
    co_await wait;
    ++count;
  }

  rt::Ref<Probe> owner;
  int count = 0;
};

TEST_F(RoutineTest, WaitsLastTheirExactNumberOfFrames) {
  struct Case {
    rt::Wait wait;
    float timeScale;
    int frames;
  };
  // A frame is 1/60 second, so 0.1 seconds last 6 frames, and one second at triple speed lasts 20.
  // At a quarter of the speed a physics step comes every fourth frame. Unscaled waits go on even
  // at scale 0.
  for (const Case& test : {Case{rt::NextFrame(), 0, 1},
                           {rt::Seconds(0), 1, 1},
                           {rt::Seconds(0.1F), 1, 6},
                           {rt::Seconds(2.1F), 1, 126},
                           {rt::Seconds(1), 3, 20},
                           {rt::UnscaledSeconds(0.5), 0, 30},
                           {rt::NextPhysicsStep(), 0.25F, 4},
                           {rt::EndOfFrame(), 1, 1}}) {
    rt::Time::scale(test.timeScale);
    const rt::RoutineHandle handle = owner->Start(CountAfter(test.wait));
    int frames = 0;
    // The limit keeps a wait that never ends from hanging the test.
    for (; handle.isRunning() && frames < 200; ++frames) Step();
    EXPECT_EQ(frames, test.frames);
  }
}

TEST_F(RoutineTest, AFrameWaitBegunInAHookDoesNotEndInTheSameFrame) {
  Probe::actions["A.First"] = [this](Probe& probe) { probe.Start(CountAfter(rt::NextFrame())); };
  Step();
  EXPECT_EQ(count, 0);
  Step();
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, RoutinesEndByNameHandleOrDeactivationButNotByDisabling) {
  owner->Start("Named", CountAfter(rt::NextFrame()));
  owner->Start("Named", CountAfter(rt::NextFrame()));
  owner->Start("Other", CountAfter(rt::NextFrame()));
  owner->Start(CountAfter(rt::NextFrame())).Stop();
  owner->StopRoutine("Named");
  // Of the four routines the name has ended two and the handle one. "Other" goes on although its
  // component is disabled.
  owner->enabled(false);
  Step();
  EXPECT_EQ(count, 1);

  owner->Start(CountAfter(rt::NextFrame()));
  owner->CallLater("Ping", 0);
  owner->object().active(false);
  EXPECT_FALSE(owner->Start(CountAfter(rt::NextFrame())).isRunning());
  // Activating the object again brings back neither the routine nor the delayed call.
  owner->object().active(true);
  Step(2);
  EXPECT_EQ(count, 1);
  EXPECT_THAT(TakeDiary(), testing::Not(HasSubstr("Ping")));
}

// The routine holds its own copy of progress, so the pointer's use count tells whether the routine
// has been freed. Being hidden ends it at the second wait even though the object is active again
// by then, so progress stays at 1.
rt::Routine HideSelf(Probe* probe, std::shared_ptr<int> progress) {
  co_await rt::NextFrame();
  probe->object().active(false);
  probe->object().active(true);
  *progress = 1;
  co_await rt::NextFrame();
  *progress = 2;
}

TEST_F(RoutineTest, OneThatHidesItsOwnObjectRunsOnToItsNextWaitAndIsFreed) {
  const auto progress = std::make_shared<int>();
  owner->Start(HideSelf(owner.get(), progress));
  Step(3);
  EXPECT_EQ(*progress, 1);
  EXPECT_EQ(progress.use_count(), 1);
}

rt::Routine Fail() {
  co_await rt::NextFrame();
  throw std::runtime_error("broken");
}

rt::Routine Nothing() { co_return; }

// Awaits a routine that runs as part of this one and a handle to one that was started separately.
// The last Add is not reached, because the exception from Fail passes through the await.
rt::Routine Sequence(Probe* probe, rt::Routine first, rt::RoutineHandle second) {
  co_await Nothing();
  co_await first;
  probe->Add(1);
  co_await second;
  probe->Add(1);
  co_await Fail();
  probe->Add(1);
}

TEST_F(RoutineTest, RoutinesWaitForEachOtherAndPassFaultsUp) {
  EXPECT_FALSE(owner->Start(Nothing()).isRunning());
  const rt::RoutineHandle slow = owner->Start(CountAfter(rt::Seconds(1)));
  const rt::RoutineHandle sequence = owner->Start(Sequence(owner.get(), CountAfter(rt::NextFrame()), slow));
  Step();
  EXPECT_EQ(owner->number, 1);
  // The slow routine ends in frame 60, and Fail throws one frame later.
  Step(59);
  EXPECT_EQ(owner->number, 2);
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("A (Probe): broken"));
  EXPECT_FALSE(sequence.isRunning());
  EXPECT_EQ(owner->number, 2);
}

TEST_F(RoutineTest, DelayedCallsRunInTheOrderMadeAndOutliveStopRoutines) {
  owner->enabled(false);
  TakeDiary();
  owner->CallLater("Pong", 0.5);
  // Half a second is 30 frames and 0.49 seconds is 29.4, so both calls fall due in frame 30 and
  // run in the order they were made.
  owner->CallLater("Ping", 0.49);
  owner->CallLater("Unknown", 0.5);
  owner->StopRoutines();
  Step(30);
  EXPECT_EQ(TakeDiary(), "A.Pong A.Ping");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unknown")));
}

// The exit happens in a child process. std::exit destroys statics but no locals, so the scene is
// torn down with both routines still waiting.
TEST_F(RoutineTest, TheProcessMayEndWhileObjectsLiveAndRoutinesWait) {
  // As a library may do from inside a frame, when the display goes away.
  EXPECT_EXIT(
      {
        owner->Start(CountAfter(rt::Seconds(10)));
        owner->Start("Named", CountAfter(rt::NextFrame()));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

class Pooled : public rt::Component {
 protected:
  void OnActivate() override { Start("Live", Live()); }
  void OnFrame() override { transform().Move(rt::UP); }

 private:
  rt::Routine Live() {
    // This passes in the second frame, so the three steps of each use are enough for the object to
    // hide itself.
    co_await rt::Seconds(0.02);
    object().active(false);
  }
};

TEST_F(RoutineTest, ReusingAPooledObjectAllocatesNothing) {
  // The Probe would add to the diary in every frame, and that allocates.
  owner->RemoveComponent();
  rt::Object& pooled = rt::Object::Create("Pooled");
  pooled.Add<Pooled>();
  const auto use = [&] {
    pooled.active(true);
    Step(3);
  };
  // Lets buffers grow to their lasting size before the counting starts.
  for (int i = 0; i < 5; ++i) use();

  const size_t before = AllocationCount();
  for (int i = 0; i < 100; ++i) use();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_FALSE(pooled.active());
}

}  // namespace
