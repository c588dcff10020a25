#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/save/OptionSetting.h"
#include "frontend/menus/options/MenuOptionText.h"

/// A row whose value is stepped between two arrows: by a tap on one, or by a pad while the row has the focus.
class MenuOptionStepper : public MenuOptionText {
 public:
  // Frames between the steps of a held direction.
  static constexpr int addNumFlameSlow = 12;
  static constexpr int addNumFlameFast = 4;

  static void Describe(rt::Type<MenuOptionStepper>& type);

  rt::Ref<rt::Text> text;  ///< The value.
  rt::Ref<rt::Object> leftArrow, rightArrow;
  bool isLoop = false;
  rt::Color defaultColor = rt::WHITE;  ///< Of the value while it is the default.
  rt::Color normalColor = rt::WHITE;

  /// -1 or 1.
  void OnTapArrow(int direction);

 protected:
  void OnActivate() override;
  void OnFrame() override;
  bool hasValue() const override { return true; }

  /// Whether a direction (-1 or 1) is held on pad 1 or pad 2. Numbers go by the held state of either pad.
  virtual bool IsHeld(int direction) const;
  virtual void Step(int direction) = 0;
  virtual void UpdateDisplay() = 0;

  /// The value after a step within `low` to `high`. A real move is heard.
  int Stepped(int value, int direction, int low, int high) const;
  void Show(std::string label, bool isDefault, bool isLowest, bool isHighest) const;

 private:
  /// Counts a direction's frames, and answers whether it steps in this one.
  bool Repeats(bool isHeld, int& framesHeld) const;

  int pressLeftFlame = 0;
  int pressRightFlame = 0;
};

/// A choice among option texts.
class MenuOptionSelect : public MenuOptionStepper {
 public:
  static void Describe(rt::Type<MenuOptionSelect>& type);

  std::vector<std::string> values{"disable", "enable"};  ///< Text keys.
  int defaultIndex = -1;
  std::function<void(int)> onChange;  ///< Gets the index after each step, moved or not.

  int Index() const { return currentIndex; }
  /// Held within `values`.
  void Index(int index);
  std::string Value() const { return values.empty() ? "" : values[currentIndex]; }
  void Value(std::string_view key);

 protected:
  /// The stick's x, or the d-pad, of pad 1 or pad 2 beyond 0.9.
  bool IsHeld(int direction) const override;
  void Step(int direction) override;
  void UpdateDisplay() override;
  virtual int DefaultIndex() const { return defaultIndex; }

 private:
  int lastIndex() const { return std::max<int>(std::ssize(values) - 1, 0); }

  int currentIndex = 0;
};

/// The choice of what a button does.
class MenuOptionSelectKeyConfig : public MenuOptionSelect {
 public:
  static void Describe(rt::Type<MenuOptionSelectKeyConfig>& type);

  OptionSetting::KeyConfig defaultKey = OptionSetting::KeyConfig::None;

 protected:
  int DefaultIndex() const override { return static_cast<int>(defaultKey); }
};

/// The choice of language, whose default is the device's.
class MenuOptionSelectLanguage : public MenuOptionSelect {
 protected:
  int DefaultIndex() const override;
};

/// A whole number.
class MenuOptionSelectNumber : public MenuOptionStepper {
 public:
  static void Describe(rt::Type<MenuOptionSelectNumber>& type);

  int maxValue = 10;
  int minValue = 1;
  int defaultValue = 0;

  int Value() const { return currentValue; }
  /// A value past an end becomes that end or, with `isLoop`, the other.
  void Value(int value);

 protected:
  void Step(int direction) override { Value(Stepped(currentValue, direction, minValue, maxValue)); }
  void UpdateDisplay() override;
  virtual std::string Label() const { return std::to_string(currentValue); }

 private:
  int currentValue = 1;
};

/// The number of continues, which may be endless.
class MenuOptionSelectContinue : public MenuOptionSelectNumber {
 public:
  static constexpr int ENDLESS = 100;

  static void Describe(rt::Type<MenuOptionSelectContinue>& type);

  std::string infinityTextKey;

 protected:
  std::string Label() const override;
};
