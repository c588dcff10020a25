#pragma once

#include "runtime/scene/Component.h"

namespace rt {

/// Cuts off what reaches out of its object's rectangle, for the eye and for the pointer. The cut stays
/// upright when the object is turned.
class Mask : public Component {};

}  // namespace rt
