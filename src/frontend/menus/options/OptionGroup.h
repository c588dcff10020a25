#pragma once

#include <string>

#include "runtime/scene/Component.h"

class MenuOptionText;

/// A page of the option menu, with its rows below it.
class OptionGroup : public rt::Component {
 public:
  static void Describe(rt::Type<OptionGroup>& type);

  std::string titleTextKey;
  rt::Ref<MenuOptionText> firstSelect;
  bool isSaveHistory = false;  ///< `lastSelected` outlasts the hiding of the page.

  rt::Ref<MenuOptionText> lastSelected;

  void SetFirstSelect() const;

 protected:
  /// Chains the rows in their order, as a ring, where they name no neighbours of their own.
  void OnCreate() override;
  void OnDeactivate() override;
};
