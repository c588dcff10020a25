/*
 * Gives scripts and the report a view of the running game as named numbers. One constant table
 * pairs each name with a reader, and the lookup, the JSON line and AllKeys all walk it, so a new
 * entry reaches all three. The readers keep no state and ask the game afresh on each call. Those
 * that go through an Instance pointer test it first and fall back to a fixed number, so they can
 * be read before that object exists.
 */
#include "playtest/Keys.h"

#include "core/data/Scriptableobject_Screen.h"
#include "core/save/ContinueDiaDisplay.h"
#include "core/save/DiaManager.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/menus/options/OptionMenu.h"
#include "frontend/results/ContinuePopup.h"
#include "playtest/Failure.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/Image.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

namespace playtest {
namespace {

/// Every stage reads as the one id by which stages are asked for.
double CurrentScreen() {
  const rt::Ref<ScreenManager> manager = ScreenManager::Instance;
  // Until the manager, its data and the flag are all there, no screen can be named.
  if (!manager || !manager->screenData || !manager->start_end_flg) return ScreenData::Screen::Empty;
  // A screen without a record keeps its own number; only a record of type STAGE is replaced by the
  // common one.
  const auto record = manager->screenData->SelectScreenData(manager->s_name);
  return record && record->type == ScreenData::ScreenType::STAGE ? ScreenData::Screen::Stage
                                                                 : manager->s_name;
}

double TopOfBackStack() {
  const rt::Ref<AndroidBackManager> manager = AndroidBackManager::Instance;
  // An empty stack has to be ruled out first, since back() on it is undefined.
  return manager && !manager->mDisplayViews.empty() ? manager->mDisplayViews.back()
                                                    : ScreenData::Screen::Empty;
}

/// How opaque the full-screen cover is, from 0 to 100; it covers only while its object is active.
double Cover() {
  const rt::Ref<ScreenManager> manager = ScreenManager::Instance;
  // A missing manager leaves this null too, so the one test below covers both cases. An alpha of
  // 0.25 reads as 25.
  const rt::Ref<rt::Image> fade = manager ? manager->fade : nullptr;
  return fade && fade->object().activeInScene() ? fade->color.a * 100 : 0;
}

double PopupPage() {
  return PlayerUI::Instance ? static_cast<int>(PlayerUI::Instance->_gameOver->page()) : 0;
}

/// What the next continue of this game costs, in gems.
double ContinuePrice() {
  // Without the player UI, the popup or its display, the price reads as 0.
  const rt::Ref<ContinuePopup> popup = PlayerUI::Instance ? PlayerUI::Instance->_gameOver : nullptr;
  return popup && popup->diaDisplay ? popup->diaDisplay->require() : 0;
}

// The player is a template argument because Key::read takes none: each instance is a plain
// function that fits the table.
template <bool IS_PLAYER2>
double PanelView() {
  return PlayerUI::Instance ? static_cast<int>(PlayerUI::Instance->panel(IS_PLAYER2).type) : 0;
}

double StagePhase() {
  return StageManager::current() ? static_cast<int>(StageManager::current()->GetSeek()) : 0;
}

/// 0 while that player has no craft.
template <bool IS_PLAYER2, double (*READ)(const ObjectPlayer&)>
double OfCraft() {
  // READ runs only when there is a craft, so the small readers below can take a reference and need
  // no test of their own.
  const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(IS_PLAYER2);
  return craft ? READ(*craft) : 0;
}

double Level(const ObjectPlayer& craft) { return craft.shotLevel; }
// Reads 1 only when both conditions hold.
double Flying(const ObjectPlayer& craft) { return craft.isPlay() && craft.isLive(); }
double X(const ObjectPlayer& craft) { return craft.gamePosition().x; }
double Y(const ObjectPlayer& craft) { return craft.gamePosition().y; }
double Angle(const ObjectPlayer& craft) { return craft.angle().z; }

// Names must be unique, since ReadKey stops at the first match and the JSON would repeat a member.
// They are written to the JSON unescaped, so they must hold no quotes or backslashes. The lambdas
// capture nothing, which lets them become function pointers, and they state double as their result
// to match Key::read.
constexpr Key KEYS[] = {
    {"screen", CurrentScreen},
    {"top", TopOfBackStack},
    {"changing", []() -> double { return ScreenManager::isSceneChange(); }},
    {"held", []() -> double { return ScreenManager::isChanging(); }},
    {"cover", Cover},
    {"paused", []() -> double { return PauseMenu::isShown(); }},
    {"options", []() -> double { return OptionMenu::isShown(); }},
    {"dialog", []() -> double { return ConfirmManager::Instance && ConfirmManager::Instance->getActive(); }},
    {"popup", PopupPage},
    {"overlays", []() -> double { return Overlays::isAnyOpen(); }},
    {"price", ContinuePrice},
    {"panel1", PanelView<false>},
    {"panel2", PanelView<true>},
    {"gems", []() -> double { return DiaManager::GetDia(); }},
    {"difficulty", []() -> double { return PlayerInfo::difficulty(); }},
    {"stage", []() -> double { return PlayerInfo::stageUnderWay; }},
    {"phase", StagePhase},
    {"score1", []() -> double { return PlayerInfo::p1_score(); }},
    {"score2", []() -> double { return PlayerInfo::p2_score(); }},
    {"lives1", []() -> double { return PlayerInfo::p1_stamina(); }},
    {"lives2", []() -> double { return PlayerInfo::p2_stamina(); }},
    {"energy1", []() -> double { return PlayerInfo::p1_bomb(); }},
    {"energy2", []() -> double { return PlayerInfo::p2_bomb(); }},
    {"level1", OfCraft<false, Level>},
    {"level2", OfCraft<true, Level>},
    {"flying1", OfCraft<false, Flying>},
    {"flying2", OfCraft<true, Flying>},
    {"x1", OfCraft<false, X>},
    {"x2", OfCraft<true, X>},
    {"y1", OfCraft<false, Y>},
    {"y2", OfCraft<true, Y>},
    {"angle1", OfCraft<false, Angle>},
    {"angle2", OfCraft<true, Angle>},
    {"timeScale", []() -> double { return rt::Time::scale(); }},
    {"scenes", []() -> double { return rt::Scenes::count(); }},
    {"objects", []() -> double { return rt::Scenes::objectCount(); }},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const Key> AllKeys() { return KEYS; }

double ReadKey(std::string_view name) {
  for (const Key& key : KEYS) {
    if (key.name == name) return key.read();
  }
  // A misspelt name must not read as 0, which would look like a real value.
  throw Failure("there is no key {}", name);
}

std::string KeysAsJson() {
  std::string members;
  for (const Key& key : KEYS) {
    // Read once, so that the test and the printed number agree.
    const double value = key.read();
    members += fmt::format("{}\"{}\":", members.empty() ? "" : ",", key.name);
    // JSON has no infinity or NaN, so these become null. Ten significant digits print 1234567 in
    // full, but 12345678901 as 1.23456789e+10.
    members += std::isfinite(value) ? fmt::format("{:.10g}", value) : "null";
  }
  return '{' + members + '}';
}

}  // namespace playtest
