/*
 * Steps a popup and closes it: pad button B leads to AndroidBack, which by default calls Close,
 * and Close starts a routine that slides the frame out, hides the screen and then calls OnClosed.
 */
#include "frontend/dialogs/PopupScreen.h"

#include "core/input/InputApp.h"
#include "core/screens/Overlays.h"
#include "frontend/menus/FrameInOut.h"
#include "runtime/render/Camera.h"

void PopupScreen::Describe(rt::Type<PopupScreen>& type) {
  type.Extends<ScreenBase>();
  RT_FIELDS(type, _camera, _frameInOut);
}

void PopupScreen::OnFrame() {
  if (_camera) _camera->viewport = {0, 0, 1, 1};
  if (isActive && Overlays::HasPad(object()) && InputApp::isAllSelect(rt::PadButton::B)) AndroidBack();
}

void PopupScreen::Hide() {
  if (isActive) SetActive(true);
}

void PopupScreen::Close() {
  // A second press during the slide must not start a second routine.
  if (isActive && !closing.isRunning()) closing = Start(IEClose());
}

rt::Routine PopupScreen::IEClose() {
  co_await FrameInOut::SlideOut(_frameInOut);
  Hide();
  OnClosed();
}
