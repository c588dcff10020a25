/*
 * Shifts the object every frame; the length of move multiplies speed.
 */
#include "stage/effects/EffectMove.h"

void EffectMove::Describe(rt::Type<EffectMove>& type) { RT_FIELDS(type, move, speed); }
RT_REGISTER(EffectMove);

void EffectMove::OnFrame() { transform().Move(move * speed * rt::Time::delta()); }
