/*
 * Drives button highlights from frame counters, turning each count into a scale and an alpha for
 * the object's image. Two of the classes share the ripple step, each with its own counter.
 */
#include "frontend/menus/ButtonRipples.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

constexpr int OPAQUE = 255;

constexpr int RIPPLE_FRAMES = 90;
// A whole multiple of the ripple's 90 frames, so the counter wraps just as a new ring begins and
// nothing jumps.
constexpr int RIPPLE_COUNTER_END = 360;
constexpr int RIPPLE_START_ALPHA = 180;
constexpr int RIPPLE_FADE_PER_FRAME = 4;

constexpr int BREATH_FRAMES = 64;
constexpr int BREATH_FADE_PER_FRAME = 8;
constexpr float BREATH_GROWTH = 1.0F / 512;  ///< For each step of alpha lost.

void Show(rt::Object& highlight, float scale, int alpha) {
  highlight.transform().localScale({scale, scale, 1});
  if (rt::Image* image = highlight.As<rt::Image>()) image->color = rt::WHITE.WithAlpha(float(alpha) / OPAQUE);
}

void AdvanceRipple(rt::Object& highlight, int& counter) {
  counter = (counter + 1) % RIPPLE_COUNTER_END;
  const int age = counter % RIPPLE_FRAMES;
  // At age 30 the scale is 1.33 and the alpha 60. Alpha reaches 0 at age 45, and the ring stays
  // invisible until age 90 starts the next.
  Show(highlight, 1 + float(age) / RIPPLE_FRAMES,
       std::max(0, RIPPLE_START_ALPHA - RIPPLE_FADE_PER_FRAME * age));
}

}  // namespace

RT_REGISTER(Button_ripples1);

void Button_ripples1::OnFrame() { AdvanceRipple(object(), top_character_pos); }

RT_REGISTER(Button_ripples2);

void Button_ripples2::OnFrame() {
  _anm_moregame = (_anm_moregame + 1) % BREATH_FRAMES;
  // At count 32 nothing is faded. At count 0 the product is 256, which is capped at 255 so that
  // alpha stops at 0 and not below.
  const int faded = std::min(BREATH_FADE_PER_FRAME * std::abs(_anm_moregame - BREATH_FRAMES / 2), OPAQUE);
  Show(object(), 1 + faded * BREATH_GROWTH, OPAQUE - faded);
}

void Button_ripples3::Describe(rt::Type<Button_ripples3>& type) { RT_FIELDS(type, main_difficulty); }
RT_REGISTER(Button_ripples3);

void Button_ripples3::OnFrame() {
  if (PlayerInfo::difficulty() == main_difficulty) {
    AdvanceRipple(object(), top_character_pos);
  } else {
    Show(object(), 1, 0);
  }
}
