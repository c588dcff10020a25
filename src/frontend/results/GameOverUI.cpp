/*
 * Runs a continue offer against a count-down, then a game-over page. OpenUI stops the clock and
 * starts IECountDown, which decides how the offer ends. The answers just set isContinue or empty
 * continueLimitTimer, and the routine sees this when it next resumes and calls CloseUI or
 * OpenGameOver. On the game-over page Hurry leads to CloseUI, which reads isContinue to choose
 * between play and leaving.
 */
#include "frontend/results/GameOverUI.h"

#include <cmath>
#include <string>

#include "core/data/Scriptableobject_Advice.h"
#include "core/input/InputApp.h"
#include "core/save/ContinueDiaDisplay.h"
#include "core/save/DiaManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "enemies/enemies/EnemyParameter.h"
#include "frontend/dialogs/GemShortage.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/LeavingStage.h"
#include "runtime/input/Input.h"
#include "runtime/math/Random.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "stage/craft/ObjectPlayer.h"

namespace {

constexpr int ADVICE_REPEATS = 8;
constexpr std::string_view ADVICE_GAP = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";

// A craft without isCreditShot outweighs the stage, and an absent player is skipped. Stages count
// from 0, so with 6 of them the last is 5.
shooting::AdvicePoint PresentAdvicePoint() {
  for (const bool isPlayer2 : {false, true}) {
    const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2);
    if (craft && !craft->isCreditShot) return shooting::AdvicePoint::NoShot;
  }
  const bool isLastStage = PlayerInfo::stageUnderWay == PlayerInfo::allStageCount() - 1;
  return isLastStage ? shooting::AdvicePoint::FinalStage : shooting::AdvicePoint::Stage;
}

}  // namespace

void GameOverUI::Describe(rt::Type<GameOverUI>& type) {
  RT_FIELDS(type, gameOverUI, continueUI, textAdvice, moveSpeedAdvice, adviceData, buttonPause,
            continueCounter, diaDisplay, shopConfirm);
  RT_OPERATIONS(type, OpenUI, CloseUI, OnTapButtonYes, OnTapButtonNo, ClickConfirmYes, ClickConfirmNo,
                ReturnTitle);
}
RT_REGISTER(GameOverUI);

// Either answer makes this false at once, before the page closes, so a second tap cannot charge
// twice.
bool GameOverUI::isAsking() const {
  return continueUI->activeInScene() && !isContinue && continueLimitTimer > 0;
}

void GameOverUI::OpenUI() {
  object().active(true);
  tmpTimeScale.Hold();
  Overlays::Open(object(), Overlays::Layer::Page);
  isContinue = false;
  SetAdvice();
  gameOverUI->active(false);
  continueUI->active(true);
  // A count-down left from an earlier opening would otherwise run beside the new one and shorten
  // the same timer.
  countDown.Stop();
  countDown = Start(IECountDown());
  selector.Reset(object());
}

void GameOverUI::CloseUI() {
  object().active(false);
  if (buttonPause) buttonPause->active(true);
  if (isContinue) {
    PlayerUI::ContinueWaitingPlayers();
  } else {
    LeavingStage::ToRankingOrTitle();
  }
}

void GameOverUI::ReturnTitle() {
  tmpTimeScale.Release();
  GameClock::scale(1);
  ScreenManager::ChangeScreen(ScreenData::Screen::Main);
}

void GameOverUI::OnDeactivate() {
  tmpTimeScale.Release();
  ShowShopConfirm(false);
  Overlays::Close(object());
}

void GameOverUI::OnAppPause(bool isPaused) {
  // The first counted frame after the pause is then left out, so time spent away is not charged to
  // the player.
  if (isPaused) counterLock = true;
}

void GameOverUI::OnFrame() {
  if (continueUI->active()) {
    rt::RectTransform& line = *textAdvice->object().Get<rt::RectTransform>();
    line.at(line.at() - rt::Vec2(moveSpeedAdvice, 0));
  }
  if (!Overlays::HasPad(object())) return;

  const bool isOk = InputApp::isOKWithAll();
  // The choice moves before OK is read, so both in one frame answer with the new choice.
  if (isAsking()) selector.Step(object());
  if (isAsking() && isOk) {
    if (selector.isYes()) {
      OnTapButtonYes();
    } else {
      OnTapButtonNo();
    }
  } else if (isOk || InputApp::isAllSelect(rt::PadButton::B) || rt::Input::pointerReleased()) {
    Hurry();
  }
}

void GameOverUI::Hurry() {
  if (!PlayerUI::isAllWaiting()) return;
  if (gameOverUI->active()) {
    CloseUI();
  } else {
    // Dropping the fraction skips the rest of the current second: 7.4 becomes 7, and 0.6 becomes
    // 0, which ends the offer.
    continueLimitTimer = std::floor(continueLimitTimer);
  }
}

// The count-down

rt::Routine GameOverUI::IECountDown() {
  // Ten digits give ten seconds. With no digits the loop is skipped and the game-over page opens
  // directly.
  continueLimitTimer = static_cast<float>(continueCounter.size());
  while (continueLimitTimer > 0 && !isContinue) {
    ShowSecondsLeft();
    co_await rt::NextFrame();
    if (PauseMenu::isShown() || ScreenManager::GetActive(ScreenData::Screen::Shop)) continue;
    // The exchange stands first so that counterLock is used up even while confirmLock holds.
    // Unscaled time is needed because the popup stops the clock, and the clamp lets a long frame
    // cost one second at most.
    if (!std::exchange(counterLock, false) && !confirmLock)
      continueLimitTimer -= rt::Clamp01(rt::Time::unscaledDelta());
  }
  if (isContinue) {
    CloseUI();
  } else {
    OpenGameOver();
  }
}

void GameOverUI::ShowSecondsLeft() const {
  const int count = static_cast<int>(continueCounter.size());
  // The cast drops the fraction, so 8.7 shows 8. The full time of 10 has no digit of its own among
  // 0 to 9 and shows 9.
  const int shown = std::min(static_cast<int>(continueLimitTimer), count - 1);
  for (int i = 0; i < count; ++i) continueCounter[i]->active(i == shown);
}

void GameOverUI::OpenGameOver() {
  PlayerInfo::credit(0);
  continueLimitTimer = 0;
  continueUI->active(false);
  gameOverUI->active(true);
  EnemyParameter::OnEndContinue();
  PlayerUI::EnForceRanking();
}

// The answers

void GameOverUI::OnTapButtonYes() {
  if (!isAsking()) return;
  // Read once, so the amount checked is the amount charged, whatever continueCount does
  // afterwards.
  const int price = diaDisplay->require();
  if (DiaManager::GetDia() < price) {
    ShowShopConfirm(true);
    return;
  }
  isContinue = true;
  if (clickActOK) clickActOK();
  DiaManager::AddDia(-price);
  if (PlayerUI::Instance) ++PlayerUI::Instance->continueCount;
}

void GameOverUI::OnTapButtonNo() {
  if (!isAsking()) return;
  // Ends the loop in IECountDown with isContinue still false, which leads to the game-over page.
  continueLimitTimer = 0;
  if (clickActNG) clickActNG();
}

void GameOverUI::ClickConfirmYes() {
  ShowShopConfirm(false);
  GemShortage::OpenShop();
}

void GameOverUI::ShowShopConfirm(bool isShown) {
  confirmLock = isShown;
  if (!shopConfirm) return;
  shopConfirm->active(isShown);
  if (isShown) {
    Overlays::Open(*shopConfirm, Overlays::Layer::Page);
  } else {
    Overlays::Close(*shopConfirm);
  }
}

void GameOverUI::SetAdvice() const {
  textAdvice->text.clear();
  rt::RectTransform& line = *textAdvice->object().Get<rt::RectTransform>();
  // OnFrame has moved the line to the left, so a new opening starts it at 0 again and keeps its
  // height.
  line.at({0, line.at().y});
  if (!adviceData) return;

  const shooting::AdvicePoint point = PresentAdvicePoint();
  std::vector<const shooting::ADVICE*> adviceList;
  for (const shooting::ADVICE& advice : adviceData->setData) {
    if (advice.advicePoint == point) adviceList.push_back(&advice);
  }
  // The draw below needs at least one entry. Without a match the line stays empty.
  if (adviceList.empty()) return;

  const std::string& advice = adviceList[rt::Random::Int(0, static_cast<int>(adviceList.size()))]->text();
  textAdvice->text = advice;
  // Starts at 1 because the text already holds the first copy: 8 copies with 7 gaps between them.
  for (int i = 1; i < ADVICE_REPEATS; ++i) textAdvice->text.append(ADVICE_GAP).append(advice);
}
