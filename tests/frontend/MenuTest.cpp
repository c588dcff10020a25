/*
 * Starts the application at its title and drives the menus by key, pad and tap, stepping frames
 * after each input. Tap and IsInReach share PointOn, so a control counts as present when the event
 * system can reach it.
 */
#include "frontend/MenuTest.h"

#include <stdexcept>

#include "core/screens/AndroidBackManager.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/title/TitleManager.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Selectable.h"

namespace {

constexpr int SETTLE_FRAMES = 20;

std::optional<rt::Vec2> PointOn(std::string_view path) {
  for (const rt::ReachableControl& found : rt::EventSystem::ReachableControls()) {
    // The added slash keeps names whole: Start matches a path ending in /Start, but not one ending
    // in /QuickStart.
    if (found.control->object().path().ends_with("/" + std::string(path))) return found.point;
  }
  return std::nullopt;
}

}  // namespace

void MenuTest::Boot() {
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  const auto isPrompting = [] {
    // The reach test comes first, so TitleManager is not looked up before the title's control is
    // there.
    return IsInReach("OpenMenu") && Find<TitleManager>().tapScreenObject->active();
  };
  if (!StepUntil(isPrompting)) throw std::runtime_error("the title never came");
}

void MenuTest::BootToMenu() {
  Boot();
  Tap("OpenMenu");
}

void MenuTest::ArriveAt(int screen) {
  if (!StepUntil(
          [&] { return ScreenManager::Instance->s_name == screen && !ScreenManager::isSceneChange(); })) {
    throw std::runtime_error("the screen never came");
  }
}

void MenuTest::Press(std::initializer_list<Key> keys) {
  for (const Key key : keys) {
    platform.input.Press(key);
    // Settling between keys lets a window opened by one key receive the next.
    Step(SETTLE_FRAMES);
  }
}

void MenuTest::Press(int pad, Button button) {
  platform.input.Press(pad, button);
  Step(SETTLE_FRAMES);
}

void MenuTest::Tap(std::string_view path) {
  const std::optional<rt::Vec2> point = PointOn(path);
  if (!point) throw std::runtime_error(std::string(path) + " is not in reach");
  platform.input.Tap(*point);
  Step(SETTLE_FRAMES);
}

bool MenuTest::IsInReach(std::string_view path) { return PointOn(path).has_value(); }

bool MenuTest::IsAsked() { return ConfirmManager::Instance->getActive(); }

// The stack must not be empty, as back() has no defined result then.
int MenuTest::TopOfBackStack() { return AndroidBackManager::Instance->mDisplayViews.back(); }
