/*
 * Reports whether a whole group was drawn, passing over empty references.
 */
#include "stage/shots/RenderCheck.h"

RT_REGISTER(RenderCheck);

bool RenderCheck::AllSeen(std::span<const rt::Ref<RenderCheck>> checks) {
  return std::all_of(checks.begin(), checks.end(), [](auto check) { return !check || check->isBecame(); });
}
