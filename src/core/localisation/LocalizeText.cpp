/*
 * Asks the Localize instance for the row that key names. An unknown row blanks the text, while the
 * lack of an instance leaves it as it was.
 */
#include "core/localisation/LocalizeText.h"

#include "core/localisation/Localize.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Text.h"

void LocalizeText::Describe(rt::Type<LocalizeText>& type) { RT_FIELDS(type, key, text); }
RT_REGISTER(LocalizeText);

void LocalizeText::OnActivate() {
  if (!text) text = object().Get<rt::Text>();
  if (!Require(static_cast<bool>(text), "text") || !Localize::Instance()) return;
  text->text = Localize::Instance()->GetText(key);
}
