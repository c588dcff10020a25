/*
 * Describes color and solid as fields, and leaves tint out.
 */
#include "runtime/ui/Graphic.h"

namespace rt {

void Graphic::Describe(Type<Graphic>& type) { RT_FIELDS(type, color, solid); }

}  // namespace rt
