#include "playtest/Keys.h"

#include "core/data/Scriptableobject_Screen.h"
#include "core/save/DiaManager.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/ContinuePopup.h"
#include "playtest/Failure.h"
#include "runtime/scene/Scenes.h"

namespace playtest {
namespace {

/// Every stage reads as the one id by which stages are asked for.
double CurrentScreen() {
  const rt::Ref<ScreenManager> manager = ScreenManager::Instance;
  if (!manager || !manager->screenData || !manager->start_end_flg) return ScreenData::Screen::Empty;
  const auto record = manager->screenData->SelectScreenData(manager->s_name);
  return record && record->type == ScreenData::ScreenType::STAGE ? ScreenData::Screen::Stage
                                                                 : manager->s_name;
}

double TopOfBackStack() {
  const rt::Ref<AndroidBackManager> manager = AndroidBackManager::Instance;
  return manager && !manager->mDisplayViews.empty() ? manager->mDisplayViews.back()
                                                    : ScreenData::Screen::Empty;
}

double PopupPage() {
  return PlayerUI::Instance ? static_cast<int>(PlayerUI::Instance->_gameOver->page()) : 0;
}

template <bool IS_PLAYER2>
double PanelView() {
  return PlayerUI::Instance ? static_cast<int>(PlayerUI::Instance->panel(IS_PLAYER2).type) : 0;
}

constexpr Key KEYS[] = {
    {"screen", CurrentScreen},
    {"top", TopOfBackStack},
    {"changing", []() -> double { return ScreenManager::isSceneChange(); }},
    {"paused", []() -> double { return PauseMenu::isShown(); }},
    {"dialog", []() -> double { return ConfirmManager::Instance && ConfirmManager::Instance->getActive(); }},
    {"popup", PopupPage},
    {"panel1", PanelView<false>},
    {"panel2", PanelView<true>},
    {"gems", []() -> double { return DiaManager::GetDia(); }},
    {"timeScale", []() -> double { return rt::Time::scale(); }},
    {"scenes", []() -> double { return rt::Scenes::count(); }},
    {"objects", []() -> double { return rt::Scenes::objectCount(); }},
};

}  // namespace

std::span<const Key> AllKeys() { return KEYS; }

double ReadKey(std::string_view name) {
  for (const Key& key : KEYS) {
    if (key.name == name) return key.read();
  }
  throw Failure("there is no key {}", name);
}

std::string KeysAsJson() {
  std::string members;
  for (const Key& key : KEYS) {
    const double value = key.read();
    members += fmt::format("{}\"{}\":", members.empty() ? "" : ",", key.name);
    members += std::isfinite(value) ? fmt::format("{:.10g}", value) : "null";
  }
  return '{' + members + '}';
}

}  // namespace playtest
