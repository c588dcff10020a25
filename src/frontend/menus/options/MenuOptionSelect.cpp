/*
 * Turns held directions and arrow taps into steps of a row's value. MenuOptionStepper counts held
 * frames and handles the sound, label, colours and arrows; the derived rows supply Step and
 * UpdateDisplay, over a list of text keys or a range of numbers. A step goes through Stepped for
 * the new value, then through the row's own setter, which confines it once more and redraws.
 */
#include "frontend/menus/options/MenuOptionSelect.h"

#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/sound/SoundManager.h"
#include "frontend/menus/Confine.h"
#include "frontend/menus/options/OptionMenu.h"
#include "runtime/ui/Text.h"

namespace {

// Frames for which a direction is held before it repeats slowly, and fast.
constexpr int SLOW_REPEAT_FROM = 24;
constexpr int FAST_REPEAT_FROM = 180;

}  // namespace

// Stepping

void MenuOptionStepper::Describe(rt::Type<MenuOptionStepper>& type) {
  type.Extends<MenuOptionText>();
  RT_FIELDS(type, text, leftArrow, rightArrow, isLoop, defaultColor, normalColor);
  RT_OPERATIONS(type, OnTapArrow);
}
RT_REGISTER(MenuOptionStepper);

void MenuOptionStepper::OnActivate() {
  MenuOptionText::OnActivate();
  UpdateDisplay();
}

void MenuOptionStepper::OnFrame() {
  if (Repeats(IsHeld(-1), pressLeftFlame)) Step(-1);
  if (Repeats(IsHeld(1), pressRightFlame)) Step(1);
}

bool MenuOptionStepper::IsHeld(int direction) const {
  const auto axis = direction < 0 ? InputUpdater::AxisButton::Left : InputUpdater::AxisButton::Right;
  return InputUpdater::GetStateAxis(axis, 1) || InputUpdater::GetStateAxis(axis, 2);
}

bool MenuOptionStepper::Repeats(bool isHeld, int& framesHeld) const {
  // Losing the focus clears the count as a release does, so a direction still held when it returns
  // steps at once.
  if (!isHeld || !isFocus) {
    framesHeld = 0;
    return false;
  }
  const int before = framesHeld++;
  if (before < SLOW_REPEAT_FROM) return before == 0;
  // Steps fall on counts 0, 24, 36 and so on by 12, then from 180 by 4: 180, 184, 188.
  return before % (before < FAST_REPEAT_FROM ? addNumFlameSlow : addNumFlameFast) == 0;
}

void MenuOptionStepper::OnTapArrow(int direction) {
  Select();
  Step(direction < 0 ? -1 : 1);
}

int MenuOptionStepper::Stepped(int value, int direction, int low, int high) const {
  const int next = Confine(value + direction, low, high, isLoop);
  // Compared after confining, so a push against an end that does not loop makes no sound.
  if (next != value) SoundManager::CallSE("CURSOR");
  return next;
}

void MenuOptionStepper::Show(std::string label, bool isDefault, bool isLowest, bool isHighest) const {
  if (text) {
    text->text = std::move(label);
    text->color = isDefault ? defaultColor : normalColor;
  }
  // A looping row leaves its arrows as they are.
  if (isLoop) return;
  if (leftArrow) leftArrow->active(!isLowest);
  if (rightArrow) rightArrow->active(!isHighest);
}

// Choices

void MenuOptionSelect::Describe(rt::Type<MenuOptionSelect>& type) {
  type.Extends<MenuOptionStepper>();
  RT_FIELDS(type, values, defaultIndex);
}
RT_REGISTER(MenuOptionSelect);

void MenuOptionSelect::Index(int index) {
  // An empty list has lastIndex 0, so the bounds stay valid and the index rests at 0.
  currentIndex = std::clamp(index, 0, lastIndex());
  UpdateDisplay();
}

void MenuOptionSelect::Value(std::string_view key) {
  const auto found = std::ranges::find(values, key);
  // An unknown key leaves the choice and its display as they were.
  if (found != values.end()) Index(found - values.begin());
}

bool MenuOptionSelect::IsHeld(int direction) const {
  // Past the threshold, not at it. The keys and the d-pad push all the way, so they count as the stick.
  for (const int pad : {1, 2}) {
    // The factor turns left into a positive push: x of -0.95 with direction -1 gives 0.95, past
    // 0.9.
    if (GetLstickOrDpadAxis(pad).x * static_cast<float>(direction) > InputUpdater::AxisParam::inputThreshold)
      return true;
  }
  return false;
}

void MenuOptionSelect::Step(int direction) {
  Index(Stepped(currentIndex, direction, 0, lastIndex()));
  // Called here and not in Index, so setting the choice from code does not report back.
  if (onChange) onChange(currentIndex);
}

void MenuOptionSelect::UpdateDisplay() {
  Show(TextOf(Value()), currentIndex == DefaultIndex(), currentIndex == 0, currentIndex == lastIndex());
}

void MenuOptionSelectKeyConfig::Describe(rt::Type<MenuOptionSelectKeyConfig>& type) {
  type.Extends<MenuOptionSelect>();
  RT_FIELDS(type, defaultKey);
}
RT_REGISTER(MenuOptionSelectKeyConfig);

RT_REGISTER(MenuOptionSelectLanguage);

int MenuOptionSelectLanguage::DefaultIndex() const { return OptionMenu::DefaultLanguageIndex(); }

// Numbers

void MenuOptionSelectNumber::Describe(rt::Type<MenuOptionSelectNumber>& type) {
  type.Extends<MenuOptionStepper>();
  RT_FIELDS(type, currentValue, maxValue, minValue, defaultValue);
}
RT_REGISTER(MenuOptionSelectNumber);

void MenuOptionSelectNumber::Value(int value) {
  // Storing 12 in a range of 1 to 10 gives 10, or 1 with isLoop.
  currentValue = Confine(value, minValue, maxValue, isLoop);
  UpdateDisplay();
}

void MenuOptionSelectNumber::UpdateDisplay() {
  Show(Label(), currentValue == defaultValue, currentValue == minValue, currentValue == maxValue);
}

void MenuOptionSelectContinue::Describe(rt::Type<MenuOptionSelectContinue>& type) {
  type.Extends<MenuOptionSelectNumber>();
  RT_FIELDS(type, infinityTextKey);
}
RT_REGISTER(MenuOptionSelectContinue);

std::string MenuOptionSelectContinue::Label() const {
  // The text replaces the number from 100 on, while 99 still shows as digits.
  return Value() >= ENDLESS ? TextOf(infinityTextKey) : MenuOptionSelectNumber::Label();
}
