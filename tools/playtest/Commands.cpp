/*
 * Carries out the commands of a playtest script. FindCommand turns a name into a function, which
 * takes its arguments from the words in order and then works the driver: it sends input, steps
 * frames, calls operations or checks keys. Commands keep no state of their own here; what lasts
 * between them lives in the driver, its agents and the game. A command that cannot do its work
 * throws Failure.
 */
#include "playtest/Commands.h"

#include <limits>
#include <utility>

#include "core/data/Scriptableobject_Shot.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Operations.h"
#include "playtest/Words.h"
#include "playtest/play/NewGame.h"
#include "playtest/play/Pilot.h"
#include "playtest/play/StageRecorder.h"
#include "runtime/assets/EnumNames.h"
#include "runtime/host/Strings.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/timeline/PlayField.h"

namespace playtest {
namespace {

constexpr int MAX_INT = std::numeric_limits<int>::max();
constexpr int DEFAULT_PATIENCE_FRAMES = 3600;
/// Keys are often floats, and a script writes decimals.
constexpr double EQUALITY_TOLERANCE = 1e-4;

/// KEY ==|!=|<|> VALUE
class Condition {
 public:
  explicit Condition(Words& words)
      : key(words.Next("the key")),
        relation(static_cast<Relation>(words.NextOf({"==", "!=", "<", ">"}))),
        wanted(words.NextNumber("the value")) {}

  bool Holds() const {
    // The key is read afresh at each call, so the same condition can be tested frame after frame.
    const double value = ReadKey(key);
    switch (relation) {
      // A float holding 0.1 differs from the written 0.1 by about 1.5e-9, well within the
      // tolerance. The orderings below have none, so 0.99995 both equals 1 and is less than 1.
      case Relation::Equal: return std::abs(value - wanted) <= EQUALITY_TOLERANCE;
      case Relation::Unequal: return std::abs(value - wanted) > EQUALITY_TOLERANCE;
      case Relation::Less: return value < wanted;
      case Relation::Greater: return value > wanted;
    }
    return false;
  }

  // Reads the key again, so call it before the next step if it is to show the value that failed.
  std::string Finding() const { return fmt::format("{} is {:.10g}", key, ReadKey(key)); }

 private:
  // In the order of the words given to `NextOf`, whose index is cast to this type.
  enum class Relation { Equal, Unequal, Less, Greater };

  // Members are initialised in the order of their declaration, and each initialiser takes the next
  // words. Moving one would change the syntax that scripts must follow. The key is a view, so the
  // script's text must outlive the condition.
  std::string_view key;
  Relation relation;
  double wanted;
};

// Tries the values from 0 to `count` - 1, so the enumeration must number its members from 0
// without gaps.
template <class Enum>
Enum NextEnumerator(Words& words, std::string_view what, int count) {
  const std::string_view word = words.Next(what);
  for (int i = 0; i < count; ++i) {
    if (rt::EqualsIgnoringCase(rt::NameOf(static_cast<Enum>(i)), word)) return static_cast<Enum>(i);
  }
  throw Failure("{} {} is unknown", what, word);
}

rt::Vec2 NextPixel(const Driver& driver, Words& words) {
  // Two statements, since the order in which a call's arguments are evaluated is not fixed and x
  // must be read first.
  const double x = words.NextNumber("x");
  const double y = words.NextNumber("y");
  return driver.ToPixels(rt::Vec2(x, y));
}

/// [down|up]. A whole press takes two frames; half of one takes none, so that several can share a frame.
template <class... Control>
void WorkButton(Driver& driver, Words& words, Control... control) {
  // The control has been read by now, so any word left is the half of the press that is wanted.
  if (words.empty()) {
    driver.platform.input.Press(control...);
    driver.Step(2);
  } else {
    driver.platform.input.Hold(control..., words.NextOf({"down", "up"}) == 0);
  }
}

void Frames(Driver& driver, Words& words) { driver.Step(words.NextInt("the count", 0, MAX_INT)); }

void PressKey(Driver& driver, Words& words) {
  // "Return" is accepted as a second name for Enter, ahead of the search through the key names.
  const rt::Key key =
      words.Accept("Return") ? rt::Key::Enter : NextEnumerator<rt::Key>(words, "the key", rt::KEY_COUNT);
  WorkButton(driver, words, key);
}

void Pad(Driver& driver, Words& words) {
  const int pad = words.NextInt("the pad", 1, rt::MAX_PADS);
  if (words.Accept("connect")) {
    driver.platform.input.Connect(pad, true);
  } else if (words.Accept("disconnect")) {
    driver.platform.input.Connect(pad, false);
  } else if (words.Accept("axis")) {
    const auto axis = NextEnumerator<rt::PadAxis>(words, "the axis", rt::PAD_AXIS_COUNT);
    driver.platform.input.Tilt(pad, axis, static_cast<float>(words.NextNumber("the value")));
  } else {
    WorkButton(driver, words, pad, NextEnumerator<rt::PadButton>(words, "the button", rt::PAD_BUTTON_COUNT));
  }
}

void Tap(Driver& driver, Words& words) {
  // A number as the first word means a point; anything else names an operation whose control is
  // looked up.
  if (rt::ParseDouble(words.Peek())) return driver.Tap(NextPixel(driver, words));
  const std::string_view operation = words.Next("the operation");
  const auto pixel = FindControl(operation, words.Rest());
  if (!pixel) throw Failure("no such control is in reach");
  driver.Tap(*pixel);
}

void Touch(Driver& driver, Words& words) {
  constexpr rt::TouchPhase PHASES[] = {rt::TouchPhase::Began, rt::TouchPhase::Moved, rt::TouchPhase::Ended};
  // Stops one short of `MOUSE_FINGER`, so a script cannot send a touch under that number.
  const int finger = words.NextInt("the finger", 0, rt::MOUSE_FINGER - 1);
  // The words stand in the order of PHASES, as the index of one picks from the other.
  const rt::TouchPhase phase = PHASES[words.NextOf({"down", "move", "up"})];
  driver.platform.input.Send(rt::TouchEvent{finger, phase, NextPixel(driver, words)});
}

void App(Driver& driver, Words& words) { driver.Pause(words.NextOf({"pause", "resume"}) == 0); }

void Clock(Driver& driver, Words& words) {
  // Shifts the clock's start without stepping a frame.
  driver.platform.clock.startSeconds += words.NextNumber("the time");
}

/// Puts a real enemy shot on the craft in each frame in which it can be hurt, until one has hit.
void Hit(Driver& driver, Words& words) {
  const bool isPlayer2 = words.NextInt("the player", 1, 2) == 2;
  const auto table = rt::Resources::Load<Scriptableobject_Shot>(Scriptableobject_Shot::ENEMY_TABLE);
  if (!table || table->setData.empty()) throw Failure("there is no enemy shot");
  const shooting::SHOT& row = table->setData.front();

  Pilot& pilot = driver.agent<Pilot>();
  // Makes the craft mortal even while the pilot flies it. The earlier setting is put back once a
  // hit is seen.
  const bool wasMortal = std::exchange(pilot.isMortal, true);
  for (int frame = 0; frame < DEFAULT_PATIENCE_FRAMES; ++frame) {
    const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2);
    // Taken before the step, so that invincibility seen afterwards must have begun during it. That
    // change is what counts as a hit.
    const bool isOpen = craft && craft->isPlay() && !craft->isInvincible() && rt::Time::scale() > 0;
    if (isOpen) {
      const rt::Transform& place = craft->transform();
      if (const auto shot = ObjectShot::Create(row, PlayField::root(), place.position(), place.rotation()))
        shot->Init(row, false, ShotParent::Enemy, 1);
    }
    driver.Step();
    // The craft is tested again because the step may have removed it.
    if (isOpen && craft && craft->isInvincible()) {
      pilot.isMortal = wasMortal;
      return;
    }
  }
  throw Failure("the craft could not be hurt");
}

void StartGame(Driver& driver, Words& words) {
  // Asked for before the game starts, so that the recorder is already there for its first stage.
  driver.agent<StageRecorder>();
  NewGame{.craft = std::string(words.Next("the craft"))}.Start(driver);
}

void Only(Driver&, Words& words) { PlayOnlyStage(words.Next("the scene")); }

void UsePilot(Driver& driver, Words& words) {
  Pilot& pilot = driver.agent<Pilot>();
  words.NextOf({"on", "off"}) == 0 ? pilot.TakeOver(driver) : pilot.LetGo(driver);
}

void Call(Driver&, Words& words) {
  // Taken in a statement of its own, so that `Rest` holds only what follows the name.
  const std::string_view operation = words.Next("the operation");
  CallOperation(operation, words.Rest());
}

void Until(Driver& driver, Words& words) {
  const Condition condition(words);
  const int patience = words.empty() ? DEFAULT_PATIENCE_FRAMES : words.NextInt("the frames", 0, MAX_INT);
  // The condition is tested before each step. A patience of 0 therefore demands that it hold at
  // once, and one of 10 allows ten steps and eleven tests.
  for (int frame = 0; !condition.Holds(); ++frame) {
    if (frame == patience) throw Failure("{} after {} frames", condition.Finding(), patience);
    driver.Step();
  }
}

// Tests the present state without stepping, unlike `Until`.
void Expect(Driver&, Words& words) {
  const Condition condition(words);
  if (!condition.Holds()) throw Failure("{}", condition.Finding());
}

void State(Driver& driver, Words&) { driver.out << KeysAsJson() << '\n'; }

void Controls(Driver& driver, Words&) {
  for (const std::string& line : DescribeControls()) driver.out << line << '\n';
}

void Shot(Driver& driver, Words& words) {
  if (words.empty()) throw Failure("the file is missing");
  if (rt::Time::frame() == 0) driver.Step();  // There is no picture before the first frame.
  driver.SavePicture(std::string(words.Rest()));
}

constexpr std::pair<std::string_view, Command> COMMANDS[] = {
    {"frames", Frames}, {"key", PressKey},      {"pad", Pad},   {"tap", Tap},         {"touch", Touch},
    {"app", App},       {"clock", Clock},       {"call", Call}, {"until", Until},     {"expect", Expect},
    {"state", State},   {"controls", Controls}, {"shot", Shot}, {"start", StartGame}, {"pilot", UsePilot},
    {"hit", Hit},       {"only", Only},
};

}  // namespace

// Names must match exactly, case included. An unknown one throws, so the caller gets a command
// that it can call without testing for null.
Command FindCommand(std::string_view name) {
  for (const auto& [commandName, command] : COMMANDS) {
    if (commandName == name) return command;
  }
  throw Failure("there is no such command");
}

}  // namespace playtest
