#include "frontend/results/LeavingStage.h"

#include "core/screens/GameClock.h"
#include "core/screens/ScreenBase.h"
#include "core/screens/ScreenManager.h"
#include "frontend/results/RankingManager.h"
#include "services/ads/AdmobManager.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr double ADVERT_SECONDS = 0.4;

}  // namespace

rt::Routine LeavingStage::AdvertBreak() {
  GameClock::scale(1);
  Quorm::AdmobManager::ShowInterstitial();
  // Unscaled, since the stage goes on meanwhile and may stop the clock again.
  co_await rt::UnscaledSeconds(ADVERT_SECONDS);
  while (ScreenManager::isSceneChange()) co_await rt::NextFrame();
}

void LeavingStage::ResetForRetry() {
  PlayerInfo::Initialize();
  if (ScreenManager::Instance) ScreenManager::Instance->StageDetermination();
  ScreenManager::InitSelectSymbol();
  if (ScreenManager::GetCurrentScreen().As<StageManager>()) StageManager::ChangeTouchCursor(true);
}

void LeavingStage::ToRankingOrTitle() {
  GameClock::scale(1);
  ScreenManager::ChangeScreen(RankingManager::isRanking() ? ScreenData::Screen::Ranking : ScreenData::Screen::Main);
}
