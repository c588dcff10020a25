/*
 * Plays touches, key presses and direct event calls into a running scene and checks which controls
 * answer. A test shows a canvas written as text, acts on it, steps frames, and reads what the
 * controls called on a recorder that is built outside that canvas. Taking the notes also empties
 * them, so an expectation covers only what happened since the last one. Input takes effect in a
 * later step, which makes the number of steps between two actions part of what is tested.
 */
#include "runtime/ui/EventSystem.h"

#include <set>
#include <utility>

#include "UiTest.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Toggle.h"

namespace {

using rt::EventSystem;
using rt::MoveDirection;
using rt::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what controls call.
class UiRecorder : public rt::Component {
 public:
  static void Describe(rt::Type<UiRecorder>& type) { RT_OPERATIONS(type, Note, Number, Fail); }

  void Note(const std::string& text) { notes.push_back(text); }
  // The `g` format drops a zero fraction, so a slider value of 11.0 is noted as "11".
  void Number(float value) { Note(fmt::format("{:g}", value)); }
  void Fail() { throw std::runtime_error("broken"); }

  std::vector<std::string> notes;
};
RT_REGISTER(UiRecorder);

/// Submits on Space.
class SpaceModule : public rt::InputModule {
 public:
  bool WantsToRun() const override { return rt::Input::Pressed(rt::Key::Space); }
  void OnRunBegin() override { EventSystem::SelectFirst(); }
  void OnRunEnd() override { EventSystem::Select(nullptr); }
  void Process() override {
    // The module goes on running after the frame in which the key went down, so it asks for the
    // key again; otherwise it would submit in every frame of its run.
    if (WantsToRun()) EventSystem::SendSubmit();
  }
};

// Start and Quit lie 100 units above and below the middle. The dialog is inactive until a test
// activates it; then its canvas order of 1 and its dimmer put it over the menu.
constexpr std::string_view MENU = R"(
  Start: {extends: UI/Kit/Button, with: {at: [0, 100], call: UiRecorder.Note start}, Button: {first: true}}
  Locked: {extends: UI/Kit/Button, with: {call: UiRecorder.Note locked}, Button: {usable: false}}
  Quit: {extends: UI/Kit/Button, with: {at: [0, -100], call: UiRecorder.Note quit}}
  Dialog:
    active: false
    extends: UI/Kit/Screen
    with: {order: 1}
    children:
      Dimmer: {extends: UI/Kit/Dimmer}
      Agree: {extends: UI/Kit/Button, with: {at: [400, 0], call: UiRecorder.Note agree}, Button: {first: true}})";

class EventSystemTest : public UiTest {
 protected:
  EventSystemTest() { Build("Recorder: {UiRecorder: {}}"); }

  static std::vector<std::string> TakeNotes() { return std::exchange(Find<UiRecorder>().notes, {}); }
  // An empty string stands for no selection.
  static std::string Selected() { return EventSystem::selected() ? EventSystem::selected()->name() : ""; }

  void Drag(Vec2 from, Vec2 to) {
    // Press, motion and release get a frame each, so the controls meet them one after another.
    platform.input.TouchDown(from);
    Step();
    platform.input.TouchMove(to);
    Step();
    platform.input.TouchUp(to);
    Step();
  }
};

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Show(MENU);
  // None of these three is a click: a tap on an unusable button, a press on Start that is released
  // on Quit, and a touch that is cancelled.
  Tap("Locked");
  Drag(CenterOf("Start"), CenterOf("Quit"));
  platform.input.TouchDown(CenterOf("Start"));
  platform.input.Send(rt::TouchEvent{0, rt::TouchPhase::Cancelled, CenterOf("Start")});
  Step(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  rt::Time::scale(0);
  // This only queues the second finger's tap; the frames are stepped by the next line, so both
  // fingers tap Quit at once.
  platform.input.Tap(CenterOf("Quit"), 1);
  Tap("Quit");
  EXPECT_THAT(TakeNotes(), ElementsAre("quit")) << "two fingers, one click, with the clock stopped";
}

TEST_F(EventSystemTest, HitsFollowRotationMasksGroupsAndCanvasOrder) {
  // The middle of the screen is (640, 360). Turned by 90 degrees, the 400 by 20 bar covers x 630
  // to 650 and y 160 to 560, so it holds (640, 500) but not (780, 360). Cut would reach x 940, but
  // its 100-unit mask ends at 690. The other four are hit nowhere.
  Show(R"(
    Above: {Canvas: {order: 1}, children: {Turned: {rotation: [0, 0, 90], RectTransform: {size: [400, 20]}, Image: {}}}}
    Window: {RectTransform: {size: 100}, Mask: {}, children: {Cut: {RectTransform: {size: 600}, Image: {}}}}
    Faded: {CanvasGroup: {alpha: 0}, Image: {}}
    Ghost: {CanvasGroup: {solid: false}, Image: {}}
    Flat: {scale: 0, Image: {}}
    Label: {Text: {text: Words}})");
  const auto namesAt = [](Vec2 point) {
    std::vector<std::string> names;
    for (const auto object : EventSystem::ObjectsAt(point)) names.push_back(object->name());
    return names;
  };
  EXPECT_THAT(namesAt({640, 360}), ElementsAre("Turned", "Cut"));
  EXPECT_THAT(namesAt({640, 500}), ElementsAre("Turned"));
  EXPECT_THAT(namesAt({780, 360}), IsEmpty());
}

TEST_F(EventSystemTest, ListsTheControlsThatATapReaches) {
  // The sticker covers the middle of Quit, so the point reported for Quit must be one at which a
  // tap still gets through to it.
  Show(std::string(MENU) + "\n  Sticker: {RectTransform: {at: [0, -100], size: 30}, Image: {}}");
  for (const rt::ReachableControl& reachable : EventSystem::ReachableControls()) {
    EXPECT_EQ(reachable.actions->calls().at(0).operation->name, "Note");
    Tap(reachable.point);
  }
  EXPECT_THAT(TakeNotes(), ElementsAre("start", "quit"));

  Find("Dialog").active(true);
  ASSERT_EQ(EventSystem::ReachableControls().size(), 1);
  // Agree sits 400 to the right of the middle: 640 + 400 = 1040.
  EXPECT_EQ(EventSystem::ReachableControls()[0].point, Vec2(1040, 360));
}

TEST_F(EventSystemTest, ADialogBorrowsTheSelectionAndKeepsItFromWhatItCovers) {
  Show(MENU);
  EXPECT_EQ(Selected(), "Start");
  EXPECT_TRUE(EventSystem::SendMove(MoveDirection::Down));
  EXPECT_EQ(Selected(), "Quit");

  Find("Dialog").active(true);
  // No frame has passed since the dialog opened, so Quit is still selected but already covered,
  // and submitting does nothing. The step then moves the selection to Agree.
  EXPECT_FALSE(EventSystem::SendSubmit());
  Step();
  EXPECT_FALSE(EventSystem::SendMove(MoveDirection::Left));
  EventSystem::SendSubmit();
  EXPECT_THAT(TakeNotes(), ElementsAre("agree"));

  Find("Dialog").active(false);
  Step();
  EXPECT_EQ(Selected(), "Quit");
}

TEST_F(EventSystemTest, AModuleRunsUntilThePointerIsPressedAndLeavesScriptedControlsAlone) {
  Show(MENU);
  Find("Recorder").Add<SpaceModule>();
  const auto pressSpace = [&] {
    platform.input.Press(rt::Key::Space);
    Step(2);
  };
  // SelectFirst leaves an existing selection alone, so the first press of Space submits Quit.
  Find<rt::Button>("Quit").Select();
  pressSpace();
  // A tap on empty space ends the module's run, which clears the selection. The next press
  // therefore begins at Start, the button marked as first.
  Tap(Vec2(5, 5));
  pressSpace();
  Find<rt::Button>("Start").pad = rt::Selectable::Pad::Scripted;
  pressSpace();
  EXPECT_THAT(TakeNotes(), ElementsAre("quit", "start"));
  EXPECT_FALSE(EventSystem::SendMove(MoveDirection::Down));
}

TEST_F(EventSystemTest, AButtonMayFailOrBeDestroyedUnderTheFinger) {
  Show(R"(
    Broken: {extends: UI/Kit/Button, with: {call: UiRecorder.Fail}}
    Doomed: {extends: UI/Kit/Button, with: {at: [0, 200], call: UiRecorder.Note doomed}})");
  Tap("Broken");
  EXPECT_EQ(TakeErrors().size(), 1);

  platform.input.Tap(CenterOf("Doomed"));
  // One step instead of the two that the fixture's Tap takes, so the button goes before its click
  // has been called.
  Step();
  Find("Doomed").Destroy();
  Step(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_EQ(Selected(), "");
}

TEST_F(EventSystemTest, EachStateOfAButtonLooksDifferent) {
  Show(" {Group: {CanvasGroup: {}, children: {Go: {extends: UI/Kit/Button}}}}");
  std::set<rt::ColorBytes> looks;
  const auto look = [&] {
    // Thirty frames let a change of tint settle before it is recorded.
    Step(30);
    looks.insert(rt::ToBytes(Find<rt::Image>("Plate").tint));
  };
  look();
  platform.input.TouchDown(CenterOf("Go"));
  look();
  platform.input.TouchUp(CenterOf("Go"));
  look();
  Find<rt::CanvasGroup>().usable = false;
  look();
  EXPECT_EQ(looks.size(), 4);
}

TEST_F(EventSystemTest, TogglesAndSlidersReportEachChangeOnce) {
  Show(R"(
    Switch: {extends: UI/Kit/Toggle, with: {at: [0, 200], call: UiRecorder.Number}}
    Volume:
      extends: UI/Kit/SliderRow
      with: {min: 1, max: 21, value: 1, call: UiRecorder.Number}
      children: {Slider: {Slider: {whole: true}}})");
  Tap(Vec2(640, 560));
  EXPECT_TRUE(Find("OnMark").active());
  EXPECT_FALSE(Find("OffMark").active());
  EXPECT_THAT(TakeNotes(), ElementsAre("1"));

  // The middle of the range 1 to 21 is 11, and the far end of the drag is held at 21. Moving right
  // from there changes nothing and is not reported; moving left takes one whole step to 20.
  Drag(CenterOf("Track"), {5000, 0});
  Find<rt::Button>("Volume").Select();
  EventSystem::SendMove(MoveDirection::Right);
  EventSystem::SendMove(MoveDirection::Left);
  EXPECT_THAT(TakeNotes(), ElementsAre("11", "21", "20"));

  Find<rt::Slider>().value(11);
  Step();
  EXPECT_EQ(CenterOf("Handle"), CenterOf("Track"));
}

TEST_F(EventSystemTest, DraggingAListScrollsItWithoutClickingAndStopsAtItsEnd) {
  Show(R"(
    View:
      RectTransform: {size: 300}
      ScrollView: {content: List}
      children:
        List:
          RectTransform: {anchor: StretchTop, size: [0, 600]}
          children: {Item: {extends: UI/Kit/Button, with: {at: [0, 150], call: UiRecorder.Note item}}})");
  Drag(CenterOf("Item"), CenterOf("Item") + Vec2(3, 3));
  EXPECT_THAT(TakeNotes(), ElementsAre("item"));

  Drag(CenterOf("Item"), CenterOf("Item") + Vec2(0, 80));
  // A list 600 high in a view 300 high can travel 300. The drag covers 80 of that, and the list
  // glides through the rest in these frames, which lifts the item from 360 to 660.
  Step(120);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_EQ(Find<rt::ScrollView>().position(), 1);
  EXPECT_EQ(CenterOf("Item"), Vec2(640, 660));
}

}  // namespace
