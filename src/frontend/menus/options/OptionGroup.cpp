/*
 * Links the rows of a page into a ring for up and down, and picks the row to select when the page
 * is shown.
 */
#include "frontend/menus/options/OptionGroup.h"

#include "frontend/menus/options/MenuOptionText.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/EventSystem.h"

void OptionGroup::Describe(rt::Type<OptionGroup>& type) {
  RT_FIELDS(type, titleTextKey, firstSelect, isSaveHistory);
}
RT_REGISTER(OptionGroup);

void OptionGroup::OnCreate() {
  const auto rows = object().GetAllInChildren<MenuOptionText>();
  for (size_t i = 0; i < rows.size(); ++i) {
    // With three rows, row 2 leads down to row 0, and row 0 up to row 2. Neighbours already set
    // are kept.
    const rt::Ref<MenuOptionText> next = rows[(i + 1) % rows.size()];
    if (!rows[i]->onDownText) rows[i]->onDownText = next;
    if (!next->onUpText) next->onUpText = rows[i];
  }
}

void OptionGroup::OnDeactivate() {
  if (!isSaveHistory) lastSelected = nullptr;
}

void OptionGroup::SetFirstSelect() const {
  const rt::Ref<MenuOptionText> row = lastSelected ? lastSelected : firstSelect;
  row ? row->Select() : rt::EventSystem::Select(nullptr);
}
