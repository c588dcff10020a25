// ScreenManager: from the first scene to the title.

#include "core/bundles/AB_Manager.h"
#include "core/data/Scriptableobject_Screen.h"
#include "core/framework/Common.h"
#include "core/framework/ObjectPoolManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/ScreenBase.h"
#include "core/screens/ScreenManager.h"
#include "frontend/title/Splash.h"
#include "runtime/host/AnalyticsPort.h"
#include "runtime/host/Device.h"
#include "runtime/host/Ports.h"
#include "runtime/scene/Scenes.h"
#include "services/ads/AdmobManager.h"
#include "services/consent/AgreeManager.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

using ScreenData::Screen;
using ScreenData::ScreenType;

constexpr std::string_view MAIN_SCENE = "Main";
/// From this progress on a scene only waits to be activated.
constexpr float LOADED_PROGRESS = 0.9F;

void CheckAnalytics() {
  if (const std::optional<std::string> status = rt::ports().analytics->CheckDependencies()) {
    rt::LogError("The analytics service lacks something that it depends on: {}", *status);
  }
}

void AllowLandscapeOnly() {
  rt::Device::allowedRotations(
      {.portrait = false, .portraitUpsideDown = false, .landscapeLeft = true, .landscapeRight = true});
}

}  // namespace

void ScreenManager::OnCreate() {
  CheckAnalytics();
  Singleton::OnCreate();
  // An instance that was not accepted goes no further, so it neither persists across scenes nor
  // starts a second load.
  if (!isAccepted()) return;
  object().KeepAcrossScenes();

  rt::Device::keepAwake(true);
  rt::Device::orientation(rt::Orientation::Automatic);
  AllowLandscapeOnly();

  isEndCallMain = false;
  if (splash && rt::Device::systemLanguage() == rt::SystemLanguage::Afrikaans) PlayStartUpSplash();
  // Settled before the load starts, because InitScreenViews reads isConcenting at its end.
  CheckConcent();
  if (Require(screenData != nullptr, "screenData")) Start(IELoadMainScene());
}

void ScreenManager::OnFirstFrame() {
  rt::Device::fullScreen(true);
  rt::Device::systemBarFlags(rt::Device::LAY_OUT_UNDER_BARS | rt::Device::HIDE_STATUS_BAR |
                             rt::Device::HIDE_NAVIGATION_BAR);
}

void ScreenManager::OnFrame() {
  // Dropping the operation is the signal that IELoadMainScene waits for after it has set
  // isEndCallMain.
  if (isEndCallMain) endCallMainOperation = nullptr;
}

void ScreenManager::OnAppPause(bool /*isPaused*/) { AllowLandscapeOnly(); }

// Lowers isWaitSplash, which the callback raises again to let IELoadMainScene past its first wait;
// true therefore means that the splash is no longer waited for. The listener is added before Play,
// so that an early call is not missed.
void ScreenManager::PlayStartUpSplash() {
  isWaitSplash = false;
  splash->callBack.AddListener([](const rt::Argument&) { Instance->isWaitSplash = true; });
  splash->Play();
}

// Keeps a fixed order: splash and bundles first, then the main scene in single mode, then the
// start scenes on top of it, one at a time. The views are set up last, once the screen for s_name
// exists.
rt::Routine ScreenManager::IELoadMainScene() {
  while (!isWaitSplash || !CustomAssetBundle::AB_Manager::isEndInit) co_await rt::NextFrame();
  const std::vector<std::string> startScenes = SortScreenRecords();

  isEndCallMain = false;
  if (!endCallMainOperation) {
    endCallMainOperation = rt::Scenes::Load(MAIN_SCENE, rt::Scenes::Mode::Single);
    while (endCallMainOperation->progress() < LOADED_PROGRESS) co_await rt::NextFrame();
  }
  for (const std::string& scene : startScenes) {
    const auto loading = rt::Scenes::Load(scene, rt::Scenes::Mode::Additive);
    while (!loading->isDone) co_await rt::NextFrame();
  }
  isEndCallMain = true;

  while (endCallMainOperation || !ScreenOf(s_name)) co_await rt::NextFrame();
  isGdpr = true;
  InitScreenViews();
}

// Stages go to the two half lists, which StageDetermination uses, and are not loaded here; the
// other accepted records are returned for loading. The stage lists are appended to, so a second
// call would enter the stages again.
std::vector<std::string> ScreenManager::SortScreenRecords() {
  std::vector<std::string> startScenes;
  for (const Screen& record : screenData->ScreenDataList) {
    if (!record.isLoaded || record.type < ScreenType::LOGO || record.type > ScreenType::REVIEW) continue;
    if (record.type == ScreenType::STAGE) {
      (record.isFirstHalf ? shuffleHalfStageScene : LatterHalfStageScene).push_back(record.SceneName);
    } else if (record.type != ScreenType::MAX) {
      startScenes.push_back(record.SceneName);
    }
  }
  return startScenes;
}

void ScreenManager::CheckConcent() { isConcenting = Quorm::AgreeManager::Instance()->IsAgreeSceneView(); }

// Stops at the consent view while isConcenting is set. FinishConcent clears the flag and calls
// this again, so the advertising setup below waits for the answer.
void ScreenManager::InitScreenViews() {
  isGdpr = false;
  if (isConcenting) return AskForAgreement();

  Quorm::AdmobManager::Instance()->InitAdmob();
  start_end_flg = true;
  rt::LogInfo("init : {0}", _init);
  SaveUser::IsStartup(0);
  SaveUser::saveLocalUserSaveData();
  CallInitScreen();
}

void ScreenManager::AskForAgreement() {
  Quorm::AgreeManager& agreement = *Quorm::AgreeManager::Instance();
  agreement.agreeCallback = [] {
    rt::LogInfo("Agree");
    SetActive(true, Screen::Concent);
    Instance->FinishConcent();
  };
  agreement.disagreeCallback = [] {
    // InitScreenViews raises start_end_flg once it gets past consent. A refusal before that quits
    // the application; a later one leaves it running.
    if (Instance->start_end_flg) {
      SetActive(false, Screen::Close);
    } else {
      rt::Device::Quit();
    }
  };
  SetActive(false, Screen::Concent);
}

void ScreenManager::FinishConcent() {
  isConcenting = false;
  InitScreenViews();
}

void ScreenManager::FinishMoregames() {
  // The exchange clears _init as it reads it, so a repeated call does nothing unless the flag is
  // set again.
  if (std::exchange(_init, false)) InitScreenViews();
}

// InitScreenViews can run more than once, so _initialized limits Init to one call. It is set only
// when a screen was found, which leaves a later call free to try again.
void ScreenManager::CallInitScreen() {
  const rt::Ref<ScreenBase> screen = ScreenOf(s_name);
  if (_initialized || !screen) return;
  _initialized = true;
  screen->Init();
}

// isLoadingResource is false while the preload runs and true once it is done, the reverse of what
// the name suggests.
void ScreenManager::MainAwake() {
  isLoadingResource = false;
  Start(IELoadResourceEnemy());
}

rt::Routine ScreenManager::IELoadResourceEnemy() {
  co_await Preload(resourceEnemys, "Prefab/Enemy/");
  co_await rt::NextFrame();
  co_await Preload(resourceEnemyAnimations, "Prefab/EnemyAnimation/");
  isLoadingResource = true;
}

// The list is taken by value, so the routine keeps its own copy across its waits; `folder` is only
// a view, whose text must outlive the routine, as a literal does. The wait after each prefab
// spreads the work over frames.
rt::Routine ScreenManager::Preload(std::vector<rt::Ref<rt::Object>> prefabs, std::string_view folder) {
  for (const rt::Ref<rt::Object> prefab : prefabs) {
    if (!Require(static_cast<bool>(prefab), "an enemy to preload")) continue;
    Common::Insert(fmt::format("{0}{1}", folder, prefab->name()), prefab);
    ObjectPoolManager::DeActive(ObjectPoolManager::GetObject(prefab));
    co_await rt::EndOfFrame();
  }
}

void ScreenManager::CallMain() {
  LoadSceneSeek = 1;
  ObjectPoolManager::Clear();
}

void ScreenManager::StageDetermination() {
  // value_or has its argument evaluated in any case, so StageNames() is called even when a new
  // list was made.
  stageList = PlayerInfo::NewStageList(shuffleHalfStageScene, true, LatterHalfStageScene, false)
                  .value_or(PlayerInfo::StageNames());
}
