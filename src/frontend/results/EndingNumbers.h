#pragma once

#include <vector>

#include "frontend/hud/Digits.h"
#include "runtime/scene/Object.h"

/// One player's figures on a slide of the ending.
class EndingPlayerScoreUI : public rt::Component {
 public:
  static void Describe(rt::Type<EndingPlayerScoreUI>& type);

  std::vector<rt::Ref<rt::Image>> numberShotDonw, numberScore;

  bool isView() const { return object().active(); }
  void isView(bool value) const { object().active(value); }

  void SetValueShotDown(int value, const Digits::Sprites& sprites) const;
  void SetValueScore(int value, const Digits::Sprites& sprites) const;
};

/// A slide's stage number.
class EndingStageNumberUI : public rt::Component {
 public:
  static void Describe(rt::Type<EndingStageNumberUI>& type);

  std::vector<rt::Ref<rt::Image>> numbers;

  void SetNumber(int value, const Digits::Sprites& sprites) const;
};

/// A slide's clear time, in minutes and seconds.
class EndingTimeNumberUI : public rt::Component {
 public:
  static void Describe(rt::Type<EndingTimeNumberUI>& type);

  std::vector<rt::Ref<rt::Image>> numberMin, numberSec;

  void SetTime(float time, const Digits::Sprites& sprites) const;
};
