#include "frontend/results/LeavingStage.h"

#include "core/screens/GameClock.h"
#include "core/screens/ScreenBase.h"
#include "core/screens/ScreenManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/results/RankingManager.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdvertCard.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr double ADVERT_SECONDS = 0.4;

}  // namespace

rt::Routine LeavingStage::AdvertBreak() {
  GameClock::scale(1);
  Quorm::AdmobManager::Instance()->ShowInterstitial();
  // Game time that only the break's own advert holds up: an overlay still open below, which the way out
  // closes after the break, and the standing stage do not.
  for (double waited = 0; waited + rt::Time::ROUNDING < ADVERT_SECONDS || ScreenManager::isSceneChange();) {
    co_await rt::NextFrame();
    if (!AdvertCard::shown) waited += rt::Time::unscaledDelta();
  }
}

void LeavingStage::ResetForRetry() {
  PlayerInfo::Initialize();
  if (ScreenManager::Instance) ScreenManager::Instance->StageDetermination();
  ScreenManager::InitSelectSymbol();
  // A new game's continues cost what they do from player select.
  if (PlayerUI::Instance) PlayerUI::Instance->continueCount = 0;
  if (ScreenManager::GetCurrentScreen().As<StageManager>()) StageManager::ChangeTouchCursor(true);
}

void LeavingStage::ToRankingOrTitle() {
  GameClock::scale(1);
  ScreenManager::ChangeScreen(RankingManager::isRanking() ? ScreenData::Screen::Ranking
                                                          : ScreenData::Screen::Main);
}
