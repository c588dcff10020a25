/*
 * Hands its object to Recycle when Call arrives, unless isDestroy is off.
 */
#include "stage/effects/DestroyEffect.h"

#include "stage/objects/Recycle.h"

void DestroyEffect::Describe(rt::Type<DestroyEffect>& type) {
  RT_FIELDS(type, isDestroy);
  RT_OPERATIONS(type, Call);
}
RT_REGISTER(DestroyEffect);

void DestroyEffect::Call() {
  if (isDestroy) Recycle(object());
}
