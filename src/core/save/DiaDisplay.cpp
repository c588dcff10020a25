/*
 * Copies the balance held by DiaManager into a text; a missing text is reported in the first frame
 * and skipped afterwards.
 */
#include "core/save/DiaDisplay.h"

#include "core/save/DiaManager.h"
#include "runtime/ui/Text.h"

void DiaDisplay::Describe(rt::Type<DiaDisplay>& type) {
  RT_FIELDS(type, Display);
  RT_OPERATIONS(type, DisplayData);
}
RT_REGISTER(DiaDisplay);

void DiaDisplay::OnFirstFrame() { Require(static_cast<bool>(Display), "Display"); }

void DiaDisplay::DisplayData() const {
  if (Display) Display->text = std::to_string(DiaManager::GetDia());
}
