/*
 * Runs the popup that offers a continue or shows the result of a finished game. OpenUI picks the
 * page by the credit left; declining the continue slides that page out and leads to the game-over
 * page. Buying a continue closes the popup and equips the waiting players, while leaving goes
 * through a routine that changes the screen. isAsking and isLeaving guard the buttons, so that a
 * running routine is not disturbed by a second press. OnDeactivate resets the state for the next
 * opening.
 */
#include "frontend/results/ContinuePopup.h"

#include <array>
#include <string>

#include "core/framework/Common.h"
#include "core/input/InputApp.h"
#include "core/save/ContinueDiaDisplay.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "enemies/enemies/EnemyParameter.h"
#include "frontend/dialogs/GemShortage.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/FrameInOut.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/LeavingStage.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"
#include "services/ads/AdmobManager.h"
#include "services/support/SupportTools.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/Achievements.h"
#include "stage/timeline/StageManager.h"

namespace {

constexpr int GEMS_PER_STAGE = 10;
constexpr int ADVERT_GEMS_PER_STAGE = 30;
// In uses of the option attack: at a cost of 30 a plain continue gives 60 energy.
constexpr int ATTACKS_AFTER_CONTINUE = 2;

/// By difficulty; the game plays the even ones.
constexpr std::array<std::string_view, Common::DIFFICULTY_COUNT> DIFFICULTY_NAMES{"EASY", "", "NORMAL",   "",
                                                                                  "HARD", "", "VERY HARD"};

/// "1,234,567", for a value that is not negative.
std::string WithDigitGroups(int value) {
  // For 1234567 commas go in at 4 and then at 1, and -2 ends the loop. With three digits the loop
  // does not start. A minus sign would count as a digit, and -123 would become "-,123".
  std::string text = std::to_string(value);
  for (auto end = std::ssize(text) - 3; end > 0; end -= 3) text.insert(end, 1, ',');
  return text;
}

/// Gives a player who has paid for a continue its shot level and option energy.
void Equip(bool isPlayer2, bool isFullpower) {
  // The craft may be absent. The energy is kept in PlayerInfo and is set regardless.
  if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2))
    craft->shotLevel = isFullpower ? Common::DAT_PLAYER_POWLEVEL_MAX : 0;
  PlayerInfo::bomb(isPlayer2, isFullpower ? PlayerInfo::bomb_max(isPlayer2)
                                          : ATTACKS_AFTER_CONTINUE * PlayerInfo::bomb_cost(isPlayer2));
}

}  // namespace

void ContinuePopup::Describe(rt::Type<ContinuePopup>& type) {
  RT_FIELDS(type, _frameInOutCotinue, gameOverUI, continueUI, buttonPause, diaDisplay, _difficulty, _score,
            _highscore, _reward, _reward_continue, _reward_gameover, _dia_clear);
  RT_OPERATIONS(type, OpenUI, CloseUI, OnTapButtonYes, OnTapButtonFullpowerYes, OnTapButtonNo, AdvertContinue,
                ClickConfirmYes, AdvertGameover, ReturnTitle, Retry, Share, OpenReview);
}
RT_REGISTER(ContinuePopup);

ContinuePopup::Page ContinuePopup::page() const {
  if (!isOpened) return Page::Hidden;
  return continueUI->active() ? Page::Continue : Page::GameOver;
}

// False while the declined page slides out, so neither the pad nor a tap can buy a continue by
// then.
bool ContinuePopup::isAsking() const {
  return page() == Page::Continue && !declining.isRunning() && !isLeaving();
}

bool ContinuePopup::isLeaving() const { return leaving.isRunning() || ScreenManager::isChanging(); }

void ContinuePopup::OnActivate() {
  for (const rt::Ref<rt::Button> button : {_reward_continue, _reward_gameover}) {
    button->object().active(true);
    // Checked at each activation. A button that was used stays unusable until the popup is
    // activated again.
    button->usable = Quorm::AdmobManager::Instance()->IsRewardReady();
  }
}

void ContinuePopup::OnFirstFrame() {
  // Keeps the popup if OpenUI was called before its first frame.
  if (!isOpened) object().active(false);
}

void ContinuePopup::OnFrame() {
  if (PauseMenu::isShown()) return;
  // SetResult only marks the gems as due; they are added here once, when no pause menu is shown.
  if (dia_point == Payment::Due) {
    DiaManager::AddDia(dia0);
    dia_point = Payment::Paid;
  }
  if (!isAsking() || !Overlays::HasPad(object())) return;

  selector.Step(object());
  if (!InputApp::isOKWithAll()) return;
  if (selector.isYes()) {
    OnTapButtonYes();
  } else {
    OnTapButtonNo();
  }
}

void ContinuePopup::OnDeactivate() {
  isOpened = false;
  // However the page was left, the next game's stages are paid for again.
  dia_point = Payment::NoneDue;
  stage_clear_reward = 0;
  clockStop.Release();
  Overlays::Close(object());
}

void ContinuePopup::OpenUI(int credit) {
  if (leaving.isRunning() || ScreenManager::isLeavingStage()) return;
  // A call while the popup is open only changes the page, and keeps the player chosen at the first
  // opening.
  if (!isOpened) {
    isOpened = true;
    // Player 2's result is shown only if that player alone still has a craft. It is fixed now,
    // since the crafts may be gone when the page is filled.
    isResultOfPlayer2 = !ObjectPlayer::Of(false) && ObjectPlayer::Of(true);
    object().active(true);
    Overlays::Open(object(), Overlays::Layer::Page);
  }
  GameClock::scale(0);
  // Leaving is the default; BuyContinue sets this just before it closes the popup.
  isContinue = false;
  if (credit > 0) {
    OpenContinue();
  } else {
    OpenGameOver();
  }
}

void ContinuePopup::CloseUI() {
  if (isLeaving()) return;
  object().active(false);
  buttonPause->active(true);
  if (isContinue) {
    PlayerUI::ContinueWaitingPlayers();
  } else {
    LeavingStage::ToRankingOrTitle();
  }
}

// The continue page

void ContinuePopup::OpenContinue() {
  clockStop.Hold();
  gameOverUI->active(false);
  continueUI->active(true);
  selector.Reset(object());
}

void ContinuePopup::BuyContinue(bool isFullpower) {
  if (!isAsking()) return;
  const int price = isFullpower ? diaDisplay->fullpower() : diaDisplay->require();
  // Having exactly the price is enough. With less, the page stays open behind the offer to visit
  // the shop.
  if (DiaManager::GetDia() < price) {
    GemShortage::AskToVisitShop();
    return;
  }

  // Has to precede CloseUI, which reads it to choose between resuming the game and leaving the
  // stage.
  isContinue = true;
  CloseUI();
  if (clickActOK) clickActOK();
  DiaManager::AddDia(-price);
  PlayerInfo::fullpower = isFullpower;
  for (const bool isPlayer2 : {false, true}) {
    if (PlayerUI::WaitsToContinue(isPlayer2)) Equip(isPlayer2, isFullpower);
  }
  if (PlayerUI::Instance) ++PlayerUI::Instance->continueCount;
}

void ContinuePopup::AdvertContinue() {
  if (isLeaving()) return;
  _reward_continue->usable = false;
  DiaManager::AddDia(diaDisplay->require());
  Quorm::AdmobManager::Instance()->ShowRewardAd();
}

void ContinuePopup::ClickConfirmYes() const { GemShortage::OpenShop(); }

void ContinuePopup::OnTapButtonNo() {
  // The running routine makes isAsking false, so a second no does not start another one.
  if (isAsking()) declining = Start(IEDecline());
}

rt::Routine ContinuePopup::IEDecline() {
  co_await FrameInOut::SlideOut(_frameInOutCotinue);
  // The page may have changed during the slide, and then the callback is skipped.
  if (continueUI->active() && clickActNG) clickActNG();

  if (SaveUser::GuidReview() == 1) {
    OpenReview();
    // Cleared and saved, so that the review page opens once for each time it is requested.
    SaveUser::GuidReview(0);
    SaveUser::saveLocalUserSaveData();
  }
  OpenGameOver();
  EnemyParameter::OnEndContinue();
  PlayerUI::EnForceRanking();
}

// The game-over page

void ContinuePopup::OpenGameOver() {
  // The clock stays at 0, but whoever leads away from this page may start it.
  clockStop.Release();
  PlayerInfo::credit(0);
  SetResult();
  gameOverUI->active(true);
  continueUI->active(false);
}

void ContinuePopup::SetResult() {
  const int difficulty = PlayerInfo::difficulty();
  const PlayerInfo::selectIDs craft = PlayerInfo::playChara(isResultOfPlayer2);
  const int score = PlayerUI::Score(isResultOfPlayer2);

  // A difficulty out of range or without a name, such as 1, leaves the label as it is.
  if (difficulty >= 0 && difficulty < Common::DIFFICULTY_COUNT && !DIFFICULTY_NAMES[difficulty].empty())
    _difficulty->text = DIFFICULTY_NAMES[difficulty];
  _score->text = WithDigitGroups(score);
  // The page is filled once more when the panel has given up its craft.
  if (craft != PlayerInfo::selectIDs::NONE) {
    ScoreManager::Instance()->UpdateScore(difficulty, -1, static_cast<int>(craft),
                                          PlayerInfo::score(isResultOfPlayer2));
    Achievements::ReportLeaderboard(difficulty, score);
    Achievements::Report(Achievements::ForScore(craft, score));
  }
  // Read after UpdateScore, so a new record shows at once. The lower limit of 0 keeps a minus sign
  // away from WithDigitGroups.
  _highscore->text = WithDigitGroups(std::max(ScoreManager::Instance()->GetHighscore(difficulty), 0));

  stage_clear_reward = StageManager::GetStageClear();
  // Three cleared stages give 30 gems and light the first three marks.
  dia0 = GEMS_PER_STAGE * stage_clear_reward;
  for (int i = 0; i < std::ssize(_dia_clear); ++i) _dia_clear[i]->active(i < stage_clear_reward);
  // Filling the page again finds Due or Paid here, so the stages are not paid for twice.
  if (dia_point == Payment::NoneDue) dia_point = Payment::Due;
  _reward->text = std::to_string(dia0);
}

void ContinuePopup::AdvertGameover() {
  if (isLeaving()) return;
  _reward_gameover->usable = false;
  DiaManager::AddDia(ADVERT_GEMS_PER_STAGE * stage_clear_reward);
  // The label shows the sum of both rewards, while only the advert's share is added above: for
  // three stages 90 gems are added and 120 shown, as OnFrame pays the other 30.
  _reward->text = std::to_string((GEMS_PER_STAGE + ADVERT_GEMS_PER_STAGE) * stage_clear_reward);
  Quorm::AdmobManager::Instance()->ShowRewardAd();
}

void ContinuePopup::Leave(bool isRetry) {
  // Only the first press starts the routine; later ones find isLeaving true.
  if (!isLeaving()) leaving = Start(IELeave(isRetry));
}

rt::Routine ContinuePopup::IELeave(bool isRetry) {
  // Lives as long as the routine, and so spans the advert break as well as the change of screen.
  const ScreenManager::Decision decision;
  co_await LeavingStage::AdvertBreak();
  if (isRetry) LeavingStage::ResetForRetry();
  decision.ChangeScreen(isRetry ? ScreenData::Screen::jiki_select : ScreenData::Screen::Main);
}

void ContinuePopup::Share() const { QX::SupportTools::ShareThisGame(); }

void ContinuePopup::OpenReview() const { ScreenManager::SetActive(false, ScreenData::Screen::Review); }
