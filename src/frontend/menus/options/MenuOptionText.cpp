/*
 * Implements the rows and answer buttons of the option menu. Each row looks up its label when it
 * is activated, and on selection puts its help line into the OptionMenu; a click selects the row
 * before its calls run.
 */
#include "frontend/menus/options/MenuOptionText.h"

#include "core/localisation/Localize.h"
#include "core/sound/SoundManager.h"
#include "frontend/menus/options/OptionMenu.h"
#include "runtime/ui/Text.h"

void MenuOptionText::Describe(rt::Type<MenuOptionText>& type) {
  type.Extends<Button>();
  RT_FIELDS(type, textKey, windowTextKey, optionText, onUpText, onDownText);
}
RT_REGISTER(MenuOptionText);

std::string MenuOptionText::TextOf(std::string_view key) {
  return Localize::Instance() ? Localize::Instance()->GetText(key) : "";
}

void MenuOptionText::OnActivate() {
  Button::OnActivate();
  // Read again at each activation, so a changed language shows up the next time the row appears.
  // Without the texts the label keeps what it has.
  if (optionText && Localize::Instance()) optionText->text = TextOf(textKey);
}

void MenuOptionText::OnDeactivate() {
  Button::OnDeactivate();
  isFocus = false;
}

void MenuOptionText::OnSelect() {
  SoundManager::CallSE("CURSOR");
  // A row without a value sends an empty key, which replaces the previous row's help line.
  if (const auto menu = OptionMenu::Instance()) menu->SetWindowMessage(hasValue() ? windowTextKey : "");
  isFocus = true;
}

void MenuOptionText::OnPointerClick(const rt::PointerEvent& event) {
  // First, since the click may open another page, whose row then has the focus.
  OnSelect();
  Button::OnPointerClick(event);
}

void MenuOptionPopupButton::Describe(rt::Type<MenuOptionPopupButton>& type) {
  type.Extends<Selectable>();
  RT_FIELDS(type, onClick, OnRightButton, OnLeftButton);
}
RT_REGISTER(MenuOptionPopupButton);

bool MenuOptionPopupButton::OnMove(rt::MoveDirection direction) {
  // Up, down and a side without a neighbour give null: the selection stays and the result is
  // false.
  const rt::Ref<MenuOptionPopupButton> next = direction == rt::MoveDirection::Right  ? OnRightButton
                                              : direction == rt::MoveDirection::Left ? OnLeftButton
                                                                                     : nullptr;
  if (next) next->Select();
  return bool(next);
}
