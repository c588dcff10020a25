#include "frontend/results/LeavingStage.h"

#include "core/screens/GameClock.h"
#include "core/screens/ScreenBase.h"
#include "core/screens/ScreenManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/results/RankingManager.h"
#include "services/ads/AdmobManager.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr double ADVERT_SECONDS = 0.4;

/// The stage goes on during the break, so the last life may be lost in it.
bool IsStoppedByGameOver() {
  return GameClock::scale() == 0 && (PlayerUI::WaitsToContinue(false) || PlayerUI::WaitsToContinue(true));
}

}  // namespace

rt::Routine LeavingStage::AdvertBreak() {
  GameClock::scale(1);
  Quorm::AdmobManager::Instance()->ShowInterstitial();
  const double end = rt::Time::now() + ADVERT_SECONDS;
  while ((!rt::Time::HasReached(end) || ScreenManager::isSceneChange()) && !IsStoppedByGameOver())
    co_await rt::NextFrame();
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
