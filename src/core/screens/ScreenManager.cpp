// ScreenManager: the registry and the change of screens. Start-up, fades and the splash have files of their
// own.

#include "core/screens/ScreenManager.h"

#include "core/data/Scriptableobject_Screen.h"
#include "core/input/InputUpdater.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenBase.h"
#include "core/sound/SoundManager.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/title/Splash.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/Image.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

using ScreenData::Screen;
using ScreenData::ScreenType;

/// Of the fade to black between two screens of one type.
constexpr float SAME_TYPE_FADE_SPEED = 2;
/// How far the splash has lifted when the new screen starts.
constexpr float INIT_PROGRESS = 0.25F;

rt::Routine UntilDone(std::shared_ptr<const rt::Loading> loading) {
  while (!loading->isDone) co_await rt::NextFrame();
}

rt::Routine UnloadIfLoaded(std::string scene) {
  if (rt::Scenes::IsLoaded(scene)) co_await UntilDone(rt::Scenes::Unload(scene));
}

/// The decisions on a change of screen that are held.
int& decisions = rt::Static<int>(0);

/// A fault in a screen's hook must not end the change, which would leave the splash up for good.
template <class... Args>
void CallGuarded(rt::Ref<ScreenBase> screen, void (ScreenBase::*hook)(Args...), Args... args) {
  if (screen) screen->Guard([&] { ((*screen).*hook)(args...); });
}

}  // namespace

void ScreenManager::Describe(rt::Type<ScreenManager>& type) {
  RT_FIELDS(type, _getdia, screenData, fade, stageSplash, mainGameUI, _virtualPadObj, resourceEnemys,
            resourceEnemyAnimations, splash);
  RT_OPERATIONS(type, OnEndAnimation, ChangeScreen);
}
RT_REGISTER(ScreenManager);

void ScreenManager::Verify() {
  Require(static_cast<bool>(fade), "fade");
  if (!Require(screenData != nullptr, "screenData")) return;
  for (const Screen& record : screenData->ScreenDataList) {
    if (record.type != ScreenType::STAGE) continue;
    Require(stageSplash.GetStageNameSprite(record.SceneName) != nullptr, "stageNameList",
            "without " + record.SceneName);
  }
}

void ScreenManager::SetScreen(int id, ScreenBase& screen) {
  if (Instance) Instance->screenViewList[id] = screen;
}

rt::Ref<ScreenBase> ScreenManager::ScreenOf(int id) const {
  const auto entry = screenViewList.find(id);
  return entry == screenViewList.end() ? nullptr : entry->second;
}

ScreenType ScreenManager::TypeOfScreen(int id) const {
  const std::optional<Screen> record = screenData->SelectScreenData(id);
  return record ? record->type : ScreenType::MAX;
}

bool ScreenManager::SetActive(bool isHide, int id) {
  if (!isHide && isChanging()) return false;
  const rt::Ref<ScreenBase> screen = Instance ? Instance->ScreenOf(id) : nullptr;
  if (screen) screen->SetActive(isHide);
  return static_cast<bool>(screen);
}

bool ScreenManager::GetActive(int id) {
  const rt::Ref<ScreenBase> screen = Instance ? Instance->ScreenOf(id) : nullptr;
  return screen && screen->isActive;
}

rt::Ref<ScreenBase> ScreenManager::GetCurrentScreen() {
  return Instance ? Instance->ScreenOf(Instance->s_name) : nullptr;
}

std::string ScreenManager::thisScreenName() {
  if (!Instance || !Instance->screenData) return "";
  return Instance->screenData->SelectScreenData(Instance->s_name).value_or(Screen()).SceneName;
}

void ScreenManager::AndroidBack(int id) {
  if (PauseMenu::isShown()) return PauseMenu::Instance()->Close();
  const rt::Ref<ScreenBase> screen = Instance ? Instance->ScreenOf(id) : nullptr;
  if (screen && !isFade()) screen->AndroidBack();
}

void ScreenManager::InitSelectSymbol() {
  if (Instance) Instance->stageSplash.InitSelectSymbol();
}

// The change under way

bool ScreenManager::isChanging() { return decisions > 0 || isSceneChange(); }

ScreenManager::Decision::Decision(std::function<void()> undo)
    : isCounted(!isSceneChange()), isFirst(isCounted && decisions == 0), undo(std::move(undo)) {
  if (!isCounted) return;
  ++decisions;
  if (isFirst && Instance && !Instance->isLeavingScreen) Instance->BeginChange();
}

ScreenManager::Decision::~Decision() {
  // A reset of the world may have come first.
  if (!isCounted || decisions == 0) return;
  --decisions;
  if (isTaken || isSceneChange()) return;
  if (undo) undo();
  if (decisions == 0 && Instance) Instance->LetGo();
}

void ScreenManager::LetGo() {
  // There was no change: the stage that was to be left plays on, and the screen is seen and answers again.
  GameClock::StopWorld(false);
  isLeavingScreen = false;
  SetScreensUsable(true);
  LiftCover();
}

void ScreenManager::SetScreensUsable(bool isUsable) const {
  for (const auto& [id, screen] : screenViewList) {
    if (screen && id < Screen::Gdpr) screen->SetUsable(isUsable);
  }
}

void ScreenManager::BeginChange() {
  decisionFrame = rt::Time::frame();
  isLeavingScreen = true;
  SetScreensUsable(false);
  if (screenData && TypeOfScreen(s_name) == ScreenType::STAGE) GameClock::StopWorld(true);
  // Whatever ran earlier in this frame may have opened something over the screen being left.
  Overlays::DismissSince(decisionFrame);
  if (!keepingShut.isRunning()) keepingShut = Start(KeepOverlaysShut());
}

rt::Routine ScreenManager::KeepOverlaysShut() {
  while (isChanging()) {
    co_await rt::EndOfFrame();
    if (isChanging()) Overlays::DismissSince(decisionFrame);
  }
}

bool ScreenManager::Decision::ChangeScreen(int id) const {
  isTaken = RequestChange(id, isFirst);
  return isTaken;
}

bool ScreenManager::ChangeScreen(int id) { return RequestChange(id, decisions == 0); }

bool ScreenManager::RequestChange(int id, bool mayAsk) {
  if (mayAsk && Instance && !Instance->isChange && Instance->CallChange(id)) return true;
  InputUpdater::flgPause = false;
  // The stage that was to be left plays on, unless its way out still holds it.
  if (!isChanging()) GameClock::StopWorld(false);
  return false;
}

std::optional<Screen> ScreenManager::RecordForRequest(int id) const {
  if (!screenData) return std::nullopt;
  if (id != Screen::Stage) return screenData->SelectScreenData(id);
  const std::string stage = PlayerInfo::SelectStageName().value_or("");
  return stage.empty() ? std::nullopt : screenData->SelectScreenData(rt::ToLower(stage));
}

bool ScreenManager::CallChange(int id) {
  const std::optional<Screen> next = RecordForRequest(id);
  if (!next || !ScreenOf(s_name)) return false;
  if (!isLeavingScreen) BeginChange();
  SoundManager::isStopSE = true;
  isChange = true;
  Start(Change(s_name, *next));
  s_name = next->id;
  return true;
}

rt::Routine ScreenManager::Change(int oldId, Screen next) {
  const rt::Ref<ScreenBase> oldScreen = ScreenOf(oldId);
  const std::string oldScene = oldScreen->object().scene().name;
  const ScreenType oldType = TypeOfScreen(oldId);
  const bool isToStage = next.type == ScreenType::STAGE;

  if (oldType == next.type) {
    CallFadeIn(SAME_TYPE_FADE_SPEED, true);
    while (_isFade) co_await rt::NextFrame();
  }
  DropSplash(next);
  co_await rt::NextFrame();
  const bool isAnimated = stageSplash.PlayAnimation();
  co_await rt::NextFrame();

  SoundManager::isStopSE = false;
  if (isToStage) SoundManager::CallSE("STAGE_LOAD");
  CallGuarded(oldScreen, &ScreenBase::Close);
  CallGuarded(oldScreen, &ScreenBase::SetActive, true);
  co_await rt::NextFrame();

  if (oldType == ScreenType::STAGE) {
    co_await UnloadIfLoaded(oldScene);
    co_await UntilDone(rt::Resources::FreeUnused());
    GameClock::StopWorld(false);
  } else {
    co_await rt::NextFrame();
  }
  while (isAnimated && !isEndAnimation) co_await rt::NextFrame();
  if (isToStage) {
    co_await UnloadIfLoaded(next.SceneName);
    co_await UntilDone(rt::Scenes::Load(next.SceneName, rt::Scenes::Mode::Additive));
  }

  // Nothing of the old screen is carried onto the new one.
  Overlays::DismissSince(decisionFrame);
  isLeavingScreen = false;
  rt::Scenes::SetActive(next.SceneName);
  AndroidBackManager::NewViewLayer();
  if (const rt::Ref<ScreenBase> screen = ScreenOf(next.id)) {
    // A stage's screen has only now been loaded.
    SetScreensUsable(false);
    co_await Reveal(screen);
  } else {
    rt::LogError("not next load scene");
    // A change needs a live screen to start from, and the title is never unloaded.
    s_name = ScreenOf(oldId) ? oldId : Screen::Main;
    InputUpdater::flgPause = false;
  }
  // What slipped in during the reveal, up to its last frame.
  Overlays::DismissSince(decisionFrame);
  stageSplash.End();
  isChange = false;
  SetScreensUsable(true);
}

void ScreenManager::DropSplash(const Screen& next) {
  isEndAnimation = false;
  stageSplash.Init(next.id, PlayerInfo::stageUnderWay, *screenData);
  if (mainGameUI) mainGameUI->active(next.type == ScreenType::STAGE);
  stageSplash.SetAlpha(1);
  if (!fade) return;
  fade->color.a = 0;
  fade->object().active(false);
}

rt::Routine ScreenManager::Reveal(rt::Ref<ScreenBase> screen) {
  CallGuarded(screen, &ScreenBase::SetActive, false);
  CallGuarded(screen, &ScreenBase::Load);
  co_await rt::NextFrame();

  InputUpdater::flgPause = false;
  bool isStarted = false;
  for (float progress = 0; progress < 1;) {
    progress = rt::Clamp01(progress + GameClock::screenDelta());
    stageSplash.SetAlpha(1 - progress);
    if (progress > INIT_PROGRESS && !std::exchange(isStarted, true)) CallGuarded(screen, &ScreenBase::Init);
    co_await rt::NextFrame();
  }
}
