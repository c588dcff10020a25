#pragma once

#include "runtime/scene/Component.h"

// Each of these pulses the image on its object, a highlight behind a button. They count frames, so they go on
// while the clock is stopped.

/// A ring that spreads and fades, over and over.
class Button_ripples1 : public rt::Component {
 protected:
  void OnFrame() override;

 private:
  int top_character_pos = 0;  ///< Frames.
};

/// A glow that breathes.
class Button_ripples2 : public rt::Component {
 protected:
  void OnFrame() override;

 private:
  int _anm_moregame = 0;  ///< Frames.
};

/// The spreading ring, but only while its difficulty is the chosen one.
class Button_ripples3 : public rt::Component {
 public:
  static void Describe(rt::Type<Button_ripples3>& type);

  int main_difficulty = 0;

 protected:
  void OnFrame() override;

 private:
  int top_character_pos = 0;  ///< Frames.
};
