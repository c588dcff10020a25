#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.h"
#include "runtime/ui/Handlers.h"

namespace rt {
class Text;
}

/// The line of help under the title menu.
class TitleMenuUnderText : public rt::Component {
 public:
  static void Describe(rt::Type<TitleMenuUnderText>& type);

  rt::Ref<rt::Text> label;
  std::string defaultMsg;  ///< For an id that has no message.
  std::vector<std::string> messageText;

  void SetMessage(int id) const;
};

/// Lights a slider's texts while the pointer or the pad's cursor is on it.
class SliderEX : public rt::Component, public rt::HoverHandler {
 public:
  static void Describe(rt::Type<SliderEX>& type);

  std::vector<rt::Ref<rt::Text>> updateImg;
  rt::Color EnterColor = rt::WHITE;

  void Enter() const;
  void Exit() const;

  void OnPointerEnter() override { Enter(); }
  void OnPointerExit() override { Exit(); }

 protected:
  void OnCreate() override;

 private:
  std::vector<rt::Color> ExitColor;  ///< One for each text, from creation on.
};
