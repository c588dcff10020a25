/*
 * Describes the group's three fields and registers the type, nothing more.
 */
#include "runtime/ui/CanvasGroup.h"

namespace rt {

void CanvasGroup::Describe(Type<CanvasGroup>& type) { RT_FIELDS(type, alpha, usable, solid); }
RT_REGISTER(CanvasGroup);

}  // namespace rt
