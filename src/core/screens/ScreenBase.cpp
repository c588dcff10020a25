/*
 * Ties a screen to the manager's registry, the back-key stack and the overlay list. Creation
 * registers it under its id; SetActive then switches its objects and its back-key entry together.
 * Ids from Gdpr up also enter or leave the overlay list.
 */
#include "core/screens/ScreenBase.h"

#include "core/camera/CameraAspecter.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "runtime/ui/CanvasGroup.h"

void ScreenBase::Describe(rt::Type<ScreenBase>& type) {
  RT_FIELDS(type, screenID, MainObj, isActive);
  RT_OPERATIONS(type, AndroidBack);
}
RT_REGISTER(ScreenBase);

void ScreenBase::OnCreate() {
  ScreenManager::SetScreen(screenID, *this);
  if (!object().As<CameraAspecter>()) object().Add<CameraAspecter>();
  // Full screens need the group for SetUsable, which does nothing on an object without one.
  if (screenID < ScreenData::Screen::Gdpr && !object().As<rt::CanvasGroup>()) object().Add<rt::CanvasGroup>();
}

void ScreenBase::SetUsable(bool isUsable) const {
  if (const auto group = object().As<rt::CanvasGroup>()) group->usable = isUsable;
}

void ScreenBase::SetActive(bool isHide) {
  isActive = !isHide;
  for (const rt::Ref<rt::Object> shown : MainObj) {
    if (shown) shown->active(!isHide);
  }
  if (isHide) {
    AndroidBackManager::RemoveView();
  } else {
    AndroidBackManager::AddView(screenID);
  }
  if (screenID >= ScreenData::Screen::Gdpr) CoverScreenBelow(!isHide);
}

void ScreenBase::CoverScreenBelow(bool isCovering) {
  if (!isCovering) {
    Overlays::Close(object());
    clockStop.Release();
    return;
  }
  const bool isDialog = screenID == ScreenData::Screen::Confirm;
  // Dismissal runs the virtual SetActive, so the back-key entry and the clock hold go too. The
  // Close it leads to finds the entry already gone and changes nothing.
  Overlays::Open(object(), isDialog ? Overlays::Layer::Dialog : Overlays::Layer::Screen,
                 [this] { SetActive(true); });
  // A paused game stays paused under this screen, even if the pause menu closes first.
  if (GameClock::isHeld()) clockStop.Hold();
}
