#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/Button.h"

namespace rt {
class Text;
}

/// A row of the option menu: a button with a label from the option texts. The menu drives it from the pad.
class MenuOptionText : public rt::Button {
 public:
  static void Describe(rt::Type<MenuOptionText>& type);

  /// The option text of a key; empty before the texts exist.
  static std::string TextOf(std::string_view key);

  MenuOptionText() { pad = Pad::Scripted; }

  std::string textKey;
  std::string windowTextKey;  ///< The help line, which only a row with a value shows.
  rt::Ref<rt::Text> optionText;
  /// Where up and down lead. Left out, it is the page's previous or next row.
  rt::Ref<MenuOptionText> onUpText, onDownText;

  void OnSelect() override;
  void OnDeselect() override { isFocus = false; }
  void OnPointerClick(const rt::PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

  virtual bool hasValue() const { return false; }

  bool isFocus = false;
};

/// An answer to the option menu's question.
class MenuOptionPopupButton : public rt::Selectable {
 public:
  static void Describe(rt::Type<MenuOptionPopupButton>& type);

  MenuOptionPopupButton() { pad = Pad::Scripted; }

  rt::EventList onClick;
  rt::Ref<MenuOptionPopupButton> OnRightButton, OnLeftButton;

  void Click() { onClick.Invoke(*this); }

  const rt::EventList* actions() const override { return &onClick; }
  void OnPointerClick(const rt::PointerEvent& /*event*/) override { Click(); }
  bool OnMove(rt::MoveDirection direction) override;
};
