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
  ScreenManager::LeaveStage();
  GameClock::scale(1);
  Quorm::AdmobManager::Instance()->ShowInterstitial();
  // Game time, which the advert holds up but the standing stage does not.
  for (double waited = 0; waited + rt::Time::ROUNDING < ADVERT_SECONDS || ScreenManager::isSceneChange();) {
    co_await rt::NextFrame();
    waited += GameClock::screenDelta();
  }
}

void LeavingStage::ResetForRetry() {
  PlayerInfo::Initialize();
  if (ScreenManager::Instance) ScreenManager::Instance->StageDetermination();
  ScreenManager::InitSelectSymbol();
  if (ScreenManager::GetCurrentScreen().As<StageManager>()) StageManager::ChangeTouchCursor(true);
}

void LeavingStage::ToRankingOrTitle() {
  GameClock::scale(1);
  ScreenManager::ChangeScreen(RankingManager::isRanking() ? ScreenData::Screen::Ranking
                                                          : ScreenData::Screen::Main);
}
