#pragma once

#include <vector>

#include "frontend/hud/Digits.h"
#include "runtime/scene/Object.h"

/// Shows an object while the game is fast-forwarded.
class HighSpeedView : public rt::Component {
 public:
  static void Describe(rt::Type<HighSpeedView>& type);

  rt::Ref<rt::Object> obj;

 protected:
  void OnFrame() override;
};

/// Shows a prompt only while it can be answered: its pad is connected, and no overlay has the input.
class PadPromptView : public rt::Component {
 public:
  static void Describe(rt::Type<PadPromptView>& type);

  rt::Ref<rt::Object> obj;
  int pad = 1;

 protected:
  void OnActivate() override { OnFrame(); }
  void OnFrame() override;
};

/// Shows the score that player 1 has when it first appears.
class SimpleScoreView : public rt::Component {
 public:
  static void Describe(rt::Type<SimpleScoreView>& type);

  std::vector<rt::Ref<rt::Image>> scoreSprite;  ///< Units first.
  Digits::Sprites numberSprites;
  bool isZeroPadding = true;

 protected:
  void OnFirstFrame() override;
};

/// Turns an indicator with player 1's craft.
class PlayerRotView : public rt::Component {
 protected:
  void OnFrame() override;
};
