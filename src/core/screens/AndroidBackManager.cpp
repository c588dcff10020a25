#include "core/screens/AndroidBackManager.h"

#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/menus/options/OptionMenu.h"
#include "runtime/input/Input.h"
#include "services/ads/AdvertCard.h"

// Before the frame's other readers of input, so that a way out that it chooses wins over whatever they
// would open in the same frame.
void AndroidBackManager::Describe(rt::Type<AndroidBackManager>& type) { type.RunEarly(); }
RT_REGISTER(AndroidBackManager);

void AndroidBackManager::AddView(int id) {
  if (!Instance) return;
  rt::LogInfo("AndroidBackManager.AddView : {}", id);
  Instance->mDisplayViews.push_back(id);
}

void AndroidBackManager::RemoveView() {
  if (!Instance) return;
  rt::LogInfo("AndroidBackManager.RemoveView : called");
  if (!Instance->mDisplayViews.empty()) Instance->mDisplayViews.pop_back();
}

void AndroidBackManager::NewViewLayer() {
  if (!Instance) return;
  rt::LogInfo("AndroidBackManager.NewViewLayer : called");
  Instance->mDisplayViews.clear();
}

void AndroidBackManager::OnFirstFrame() { mDisplayViews.push_back(ScreenData::Screen::Main); }

void AndroidBackManager::OnFrame() {
  for (const rt::Key key : {rt::Key::Escape, rt::Key::A}) {
    if (rt::Input::Pressed(key)) HandOnKey();
  }
}

void AndroidBackManager::HandOnKey() const {
  if (AdvertCard::shown) return AdvertCard::shown->Dismiss();
  if (ScreenManager::isChanging()) return;
  // Only an advert lies over the option menu.
  if (OptionMenu::isShown()) return OptionMenu::Instance()->Back();
  if (mDisplayViews.empty()) return;
  const int top = mDisplayViews.back();
  const rt::Ref<ConfirmManager> dialog = ConfirmManager::Instance;
  if (top != ScreenData::Screen::Shop && dialog && dialog->getActive()) {
    dialog->AndroidBack();
  } else {
    ScreenManager::AndroidBack(top);
  }
}
