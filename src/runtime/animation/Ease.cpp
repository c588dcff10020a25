/*
 * Maps a share of time to a share of change, pinning both ends to exactly 0 and 1 before choosing
 * a curve.
 */
#include "runtime/animation/Ease.h"

namespace rt {
namespace {

/// Carries `OutBack` a tenth beyond its goal.
constexpr float OVERSHOOT = 1.7F;

}  // namespace

float Eased(Ease ease, float t) {
  // Negated so that NaN gives 0 too.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::Smooth:
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::OutQuart: return 1 - left * left * left * left;
    // At t = 0.5 this is 1 + 0.25 * (1.7 - 1.35) = 1.0875, already past the goal.
    case Ease::OutBack: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
  }
  return t;
}

}  // namespace rt
