/*
 * Takes the game from start-up through the splash to the title, and opens the title menu on a
 * press. Init prepares the player data and starts IEwaitInit, which waits for ScreenManager and
 * its resources before it shows the splash; Next then moves on through SetScene. On the title,
 * events of the logo's animation control the open button and the pause handler, while OnFrame
 * shows the loading progress and reads the pad. Load leads straight to the title and marks
 * start-up as done, so that a later Init skips it.
 */
#include "frontend/title/TitleManager.h"

#include "core/input/InputApp.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "frontend/menus/LinkButton.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/menus/PauseMenuHandler.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorEvents.h"
#include "runtime/host/Device.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Slider.h"
#include "stage/gamestate/PlayerInfo.h"

void TitleManager::Describe(rt::Type<TitleManager>& type) {
  type.Extends<ScreenBase>();
  RT_FIELDS(type, scenes, titleMenu, nowloadingObj, fadeSpeed, slider, titleAnimation, buttonOpenMenu,
            particleSparks, tapScreenObject, pauseHandler, titleMenuView);
  RT_OPERATIONS(type, Next, SetScene, SetEnableOpenMenu, SetEnableSparkParticle, OnEndLogoAnimation,
                PlayTheme, SetScreenActive, ShowMoregame);
}
RT_REGISTER(TitleManager);

void TitleManager::Verify() {
  IsComplete();
  for (const auto* event : rt::AnimatorEventsOn(object())) {
    // The text must equal the operation's name in Describe, or the music named by these events
    // goes unchecked.
    if (event->operation == "PlayTheme") SoundChecks::RequireMusic(*this, event->argument.text());
  }
}

bool TitleManager::IsComplete() const {
  return Require(titleMenu && nowloadingObj && tapScreenObject,
                 "titleMenu, nowloadingObj or tapScreenObject") &&
         Require(slider && titleAnimation && buttonOpenMenu, "slider, titleAnimation or buttonOpenMenu");
}

void TitleManager::Load() {
  HideMenuAndSilence();
  SetScene(SceneId::Title);
  isSecondCall = true;
}

void TitleManager::Init() {
  ScreenBase::Init();
  ScreenManager::Instance->CallMain();
  if (isSecondCall || !IsComplete()) return;

  PlayerInfo::Initialize();
  HideMenuAndSilence();
  slider->object().active(true);
  // OnEndLogoAnimation turns the handler on, so pausing has to wait for the logo.
  EnablePauseHandler(false);
  Start("IEwaitInit", IEwaitInit());
}

rt::Routine TitleManager::IEwaitInit() {
  while (!ScreenManager::isEndCallMain) co_await rt::NextFrame();
  ScreenManager::Instance->MainAwake();
  nowloadingObj->active(true);
  while (!ScreenManager::Instance->isLoadingResource) co_await rt::NextFrame();
  // Despite its name, isLoadingResource is true once the resources are there: the wait above ends
  // on it, and Next demands it.
  nowloadingObj->active(false);
  SetScene(SceneId::Splash);
}

// Deals with the topmost thing first: open overlays are dismissed, otherwise start_end_flg leads
// to the Close screen, and the application quits when neither applies.
void TitleManager::AndroidBack() {
  // Pages such as how-to-play have no entry on the back-key stack, so their key arrives here.
  if (Overlays::isAnyOpen()) {
    Overlays::DismissAll();
  } else if (ScreenManager::Instance && ScreenManager::Instance->start_end_flg) {
    SetScreenActive(ScreenData::Screen::Close);
  } else {
    rt::Device::Quit();
  }
}

void TitleManager::Next() {
  if (!ScreenManager::Instance || !ScreenManager::Instance->isLoadingResource || PauseMenu::isShown()) return;
  // The screen takes no input from a change's decision to the end of its reveal.
  if (ScreenManager::isChanging()) return;
  if (_currentSceneId < SceneId::Title) {
    // From the splash this gives Opening, which SetScene passes on to Title, so a single call
    // crosses two sub-scenes.
    SetScene(static_cast<SceneId>(static_cast<int>(_currentSceneId) + 1));
  } else if (_currentSceneId == SceneId::Title && ScreenManager::LoadSceneSeek >= 1) {
    SoundManager::CallSE("COIN_INSERT");
    titleMenu->active(true);
  }
}

void TitleManager::SetScene(SceneId sceneId) {
  _currentSceneId = sceneId;
  for (size_t i = 0; i < scenes.size(); ++i) {
    // The position in the list has to match the enum. An id without an object here leaves the
    // whole list inactive.
    if (scenes[i]) scenes[i]->active(i == static_cast<size_t>(sceneId));
  }
  // The inner call does the rest for Title, so the animation and the fade are started once.
  if (sceneId == SceneId::Opening) return SetScene(SceneId::Title);

  if (sceneId == SceneId::Title) titleAnimation->Play("TitleLogo");
  SoundManager::StopBGM();
  if (sceneId != SceneId::Splash) {
    ScreenManager::CallFadeOut(fadeSpeed, false, sceneId == SceneId::Title ? rt::WHITE : rt::BLACK);
  }
}

void TitleManager::OnFrame() {
  if (!isActive || nowloadingObj->active()) return;
  ShowProgress();

  // Presses count here while the menu is closed and the button enabled; once open, the menu reads
  // the pad itself.
  const bool awaitsPress =
      _currentSceneId == SceneId::Title && !titleMenu->active() && buttonOpenMenu->enabled();
  if (awaitsPress && Overlays::HasPad(object()) && InputApp::isOKWithAll()) Next();
}

void TitleManager::ShowProgress() const {
  const float progress = ScreenManager::LoadSceneSeek;
  rt::Object& bar = slider->object();
  // Until the logo's animation ends, this block leaves the bar and the tap hint as they are.
  // Afterwards, with the menu view closed, a progress of 0.6 shows the bar and a progress of 1
  // swaps it for the hint.
  if (endLogoAnimation) {
    bar.active(!isTitleMenuView() && progress < 1);
    tapScreenObject->active(!isTitleMenuView() && progress >= 1);
  }
  if (bar.active() && (slider->value() < 1 || progress < 1)) {
    slider->value(progress);
    // Hides the bar when loading finishes while the logo is still moving, when the block above
    // does not run yet.
    if (slider->value() >= 1) bar.active(false);
  }
}

void TitleManager::HideMenuAndSilence() const {
  titleMenu->active(false);
  SoundManager::StopBGM();
  SoundManager::StopBossSE(SoundManager::ALL_BOSS_SOUNDS);
}

void TitleManager::EnablePauseHandler(bool isEnabled) const {
  if (pauseHandler) pauseHandler->enabled(isEnabled);
}

void TitleManager::SetEnableOpenMenu(bool isEnabled) const { buttonOpenMenu->enabled(isEnabled); }

void TitleManager::SetEnableSparkParticle(bool isEnabled) const {
  for (const rt::Ref<rt::ParticleSystem> sparks : particleSparks) {
    if (sparks) isEnabled ? sparks->Play() : sparks->Stop();
  }
}

void TitleManager::OnEndLogoAnimation() {
  endLogoAnimation = true;
  EnablePauseHandler(true);
}

void TitleManager::PlayTheme(const std::string& name) { SoundManager::CallBGM(name); }

void TitleManager::SetScreenActive(int id) {
  if (!ScreenManager::GetActive(id)) ScreenManager::SetActive(false, id);
}

void TitleManager::ShowMoregame() {
  if (!ScreenManager::isChanging()) LinkButton::OpenDeveloperPage();
}
