/*
 * Registers both component types, with SetActive as the screen's operation and the two panels as
 * the popup's fields.
 */
#include "services/consent/GdprSceneManager.h"

void GdprSceneManager::Describe(rt::Type<GdprSceneManager>& type) {
  type.Extends<ScreenBase>();
  RT_OPERATIONS(type, SetActive);
}
RT_REGISTER(GdprSceneManager);

void OptionGdprPopup::Describe(rt::Type<OptionGdprPopup>& type) { RT_FIELDS(type, _panel01, _panel02); }
RT_REGISTER(OptionGdprPopup);
