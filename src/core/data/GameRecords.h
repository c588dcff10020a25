#pragma once

#include <string>

#include "runtime/assets/TypeInfo.h"
#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

namespace shooting {

/// One player's result in one stage.
struct SCORE {
  static SCORE initialize() { return {}; }

  std::string stage;
  float time = 0;  ///< Scaled seconds.
  int score = 0;
  int shotDown = 0;
  int breakDown = 0;  ///< Craft lost.
  int continueCount = 0;
  int optionCount = 0;
  int getPowerCount = 0;
  int getEnergyCountS = 0;
  int getEnergyCountL = 0;
};

enum class AdvicePoint { Stage, FinalStage, NoShot, Other };

/// A hint for the game-over page.
struct ADVICE {
  static void Describe(rt::Type<ADVICE>& type);

  std::string text_ja;
  std::string text_en;
  AdvicePoint advicePoint = AdvicePoint::Stage;

  /// In the language of the options.
  const std::string& text() const;
};

struct DIFFICULTY {
  static void Describe(rt::Type<DIFFICULTY>& type);

  std::string name;
};

/// How the ending shows a stage's boss.
struct ENDING {
  static void Describe(rt::Type<ENDING>& type);

  std::string stage;
  rt::Ref<rt::Object> bossPrefab;
  rt::Vec3 position;
  rt::Vec3 rotation;  ///< Degrees.
  rt::Vec3 scale;
};

/// The names of the craft's animation states.
struct ANIM_NAME_PLAYER {
  static void Describe(rt::Type<ANIM_NAME_PLAYER>& type);

  std::string comeback;
  std::string explosion;
  std::string clear;
};

struct INVINCIBLE_TIME_PLAYER {
  static void Describe(rt::Type<INVINCIBLE_TIME_PLAYER>& type);

  float comeback = 0;  ///< Seconds.
};

}  // namespace shooting
