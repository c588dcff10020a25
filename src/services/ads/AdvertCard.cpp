/*
 * Stops the game clock and opens an overlay when the card is made; Dismiss undoes both, reached
 * through the overlay's callback or the pad's B button.
 */
#include "services/ads/AdvertCard.h"

#include "core/input/InputApp.h"
#include "core/screens/Overlays.h"

void AdvertCard::Describe(rt::Type<AdvertCard>& type) { RT_OPERATIONS(type, Dismiss); }
RT_REGISTER(AdvertCard);

void AdvertCard::OnCreate() {
  shown = *this;
  clockStop.Hold();
  Overlays::Open(object(), Overlays::Layer::Advert, [this] { Dismiss(); });
}

void AdvertCard::OnFrame() {
  if (Overlays::HasPad(object()) && InputApp::isAllSelect(rt::PadButton::B)) Dismiss();
}

void AdvertCard::Dismiss() {
  clockStop.Release();
  Overlays::Close(object());
  object().Destroy();
}
