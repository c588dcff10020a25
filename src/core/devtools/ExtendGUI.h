#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/assets/EnumNames.h"
#include "runtime/ui/Gui.h"

/// Layout helpers for the developer panels.
namespace ExtendGUI {

template <class Draw>
void Horizontal(Draw draw) {
  rt::Gui::BeginRow();
  draw();
  rt::Gui::End();
}

template <class Draw>
void Vertical(Draw draw) {
  rt::Gui::BeginColumn();
  draw();
  rt::Gui::End();
}

/// A button for each enumerator, with that of `selected` lit. Answers the one that is lit afterwards.
template <class Enum>
Enum EnumToolBar(Enum selected) {
  std::vector<Enum> values;
  std::vector<std::string> names;
  for (int i = 0; i < rt::detail::ENUMERATOR_COUNT; ++i) {
    const auto value = static_cast<Enum>(rt::detail::FIRST_ENUMERATOR + i);
    if (rt::NameOf(value).empty()) continue;
    values.push_back(value);
    std::ranges::replace(names.emplace_back(rt::NameOf(value)), '_', ' ');
  }
  const auto lit = static_cast<int>(std::ranges::find(values, selected) - values.begin());
  const auto pressed = static_cast<std::size_t>(rt::Gui::Toolbar(lit, names));
  return pressed < values.size() ? values[pressed] : selected;
}

// The running game has no grid and no pop-up list to offer, so the selection stays.

template <class Enum>
Enum EnumGridToolbar(Enum selected, int /*xCount*/) {
  return selected;
}

template <class Enum>
Enum EnumPopup(Enum selected) {
  return selected;
}

}  // namespace ExtendGUI
