#pragma once

namespace rt {

/// How a change is spread over its time. `In` starts gently, `Out` ends gently.
enum class Ease {
  Linear,
  Step,    ///< Holds the old value until the time is up.
  Smooth,  ///< In a track: flows through the neighbouring keys without a corner. Elsewhere `InOut`.
  In,
  Out,
  InOut,
  OutQuart,  ///< A fast start and a long settling.
  OutBack,   ///< Overshoots a little and comes back.
};

/// The share of the change that is done at share `t` of its time; `t` is held within 0..1.
float Eased(Ease ease, float t);

}  // namespace rt
