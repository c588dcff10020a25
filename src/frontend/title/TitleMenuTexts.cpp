/*
 * Fills the help line from a list of messages by id, and swaps the colours of a slider's texts on
 * hover, going back to those recorded at creation.
 */
#include "frontend/title/TitleMenuTexts.h"

#include "runtime/ui/Text.h"

void TitleMenuUnderText::Describe(rt::Type<TitleMenuUnderText>& type) {
  RT_FIELDS(type, label, defaultMsg, messageText);
  RT_OPERATIONS(type, SetMessage);
}
RT_REGISTER(TitleMenuUnderText);

void TitleMenuUnderText::SetMessage(int id) const {
  if (!Require(bool(label), "label")) return;
  label->text = id >= 0 && id < std::ssize(messageText) ? messageText[id] : defaultMsg;
}

void SliderEX::Describe(rt::Type<SliderEX>& type) { RT_FIELDS(type, updateImg, EnterColor); }
RT_REGISTER(SliderEX);

void SliderEX::OnCreate() {
  // A missing text still takes a place, as white, so that both lists share their indices.
  for (const rt::Ref<rt::Text> text : updateImg) ExitColor.push_back(text ? text->color : rt::WHITE);
}

void SliderEX::Enter() const {
  // Counting by ExitColor makes this do nothing before OnCreate.
  for (size_t i = 0; i < ExitColor.size(); ++i) {
    if (updateImg[i]) updateImg[i]->color = EnterColor;
  }
}

void SliderEX::Exit() const {
  for (size_t i = 0; i < ExitColor.size(); ++i) {
    if (updateImg[i]) updateImg[i]->color = ExitColor[i];
  }
}
