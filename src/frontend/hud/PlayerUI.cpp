/*
 * Runs the HUD for two players: it stores the values that play pushes in, steps both panels, draws
 * them, and decides what follows when a craft is lost. The static setters only store limited
 * numbers; OnFrame steps the panels before it draws. On a lost last life OpenGameOverUI flags the
 * panel and then lets play go on, stops the clock or opens the popup. The popup's answer returns
 * through Answer as a flag, which the panel uses up in its later steps.
 */
#include "frontend/hud/PlayerUI.h"

#include <algorithm>

#include "core/framework/Common.h"
#include "core/screens/GameClock.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "frontend/hud/Digits.h"
#include "frontend/hud/RestView.h"
#include "frontend/hud/ScorePopupManager.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/ContinuePopup.h"
#include "runtime/ui/Image.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/timeline/PlayField.h"
#include "stage/timeline/StageManager.h"

namespace {

using ViewType = PlayerUI::Player::ViewType;

// Lasts only until DrawPanel writes the real number.
constexpr int LIVES_AT_START_UP = 6;

/// Whether the game is at a point where no craft may enter.
bool IsEntryBlocked() {
  // Empty when the current screen is no StageManager; then only the other two conditions count.
  const rt::Ref<StageManager> stage = ScreenManager::GetCurrentScreen().As<StageManager>();
  return ScreenManager::isChanging() || (stage && stage->GetSeek() == StageManager::StageSeek::Clear) ||
         PlayField::IsSealed();
}

}  // namespace

void PlayerUI::Describe(rt::Type<PlayerUI>& type) {
  RT_FIELDS(type, numberSprites, bombRedSprite, bombBlueSprite, p1, p2, _scorePopup, _gameOver,
            stageNumberLeft, stageNumberRight);
  RT_OPERATIONS(type, OpenPauseMenu, OnContinueButton, ChangeResult, OpenGameOverUI);
}
RT_REGISTER(PlayerUI);

void PlayerUI::Verify() {
  Require(numberSprites.size() == 10, "numberSprites", "not ten sprites");
  Require(static_cast<bool>(_gameOver), "_gameOver");
  // A panel picks its pad, its craft and its PlayerInfo entries by this flag, so two equal flags
  // would make both panels act for one player.
  Require(!p1.isPlayer2 && p2.isPlayer2, "isPlayer2", "not set on p2 alone");
}

void PlayerUI::OnFirstFrame() {
  for (Player* player : {&p1, &p2}) {
    player->Init(0, 0, LIVES_AT_START_UP, numberSprites, bombBlueSprite);
    // Must follow Init. For player 1 without a craft, Init enters PRESS_START and calls
    // GameOverAct; with both panels still in their default view, CheckGameover would open the
    // game-over page at start-up.
    player->GameOverAct = CheckGameover;
  }
  stageLNumber = stageRNumber = 1;
  _gameOver->clickActOK = GameOverContinueOK;
  _gameOver->clickActNG = GameOverContinueNG;
}

void PlayerUI::Initialize() {
  if (!Instance) return;
  stageLNumber = stageRNumber = 1;
  for (const bool isPlayer2 : {false, true}) {
    Instance->panel(isPlayer2).Clear();
    ShowValues(isPlayer2, 0, 0, 0);
  }
  // With the flags down, isCreatePlayer answers true for each player until Init has run for that
  // player.
  Instance->isInitP1 = Instance->isInitP2 = false;
  Instance->_gameOver->object().active(false);
}

void PlayerUI::Init(bool isPlayer2) {
  if (!Instance) return;
  rt::LogInfo("Init 2P UI");
  const int score = PlayerInfo::score(isPlayer2);
  const int bomb = PlayerInfo::bomb(isPlayer2);
  const int stamina = PlayerInfo::stamina(isPlayer2);
  Instance->panel(isPlayer2).Init(score, bomb, stamina, Instance->numberSprites, Instance->bombBlueSprite);
  // The values are stored as well as drawn, because DrawPanel paints from the stored ones and
  // would bring the old numbers back.
  ShowValues(isPlayer2, score, bomb, stamina);
  (isPlayer2 ? Instance->isInitP2 : Instance->isInitP1) = true;
}

// The values shown

void PlayerUI::ShowValues(bool isPlayer2, int score, int bomb, int stamina) {
  Score(isPlayer2, score);
  Bomb(isPlayer2, bomb);
  Stamina(isPlayer2, stamina);
  OptionBult(isPlayer2, 0);
}

void PlayerUI::Score(bool isPlayer2, int value) {
  if (Instance) Instance->shown(isPlayer2).score = std::clamp(value, 0, Common::DAT_SCORE_COUNTER_STOP);
}

// A bomb_max below 0 gives 0 here, whereas std::clamp is undefined when its upper bound lies under
// the lower one.
void PlayerUI::Bomb(bool isPlayer2, int value) {
  if (Instance)
    Instance->shown(isPlayer2).bomb = std::max(0, std::min(value, PlayerInfo::bomb_max(isPlayer2)));
}

void PlayerUI::Stamina(bool isPlayer2, int value) {
  if (Instance) Instance->shown(isPlayer2).stamina = std::max(value, 0);
}

void PlayerUI::OptionBult(bool isPlayer2, int value) {
  if (Instance) Instance->shown(isPlayer2).optionbult = std::max(value, 0);
}

void PlayerUI::Bomb_Cool(bool isPlayer2, bool value) {
  if (Instance) (isPlayer2 ? Instance->P2_Bomb_Cool : Instance->P1_Bomb_Cool) = value;
}

// The frame

void PlayerUI::OnFrame() {
  StepPanels();
  Digits::Show(*stageNumberLeft, stageLNumber, numberSprites);
  Digits::Show(*stageNumberRight, stageRNumber, numberSprites);
  DrawPanel(false);
  DrawPanel(true);
}

void PlayerUI::StepPanels() {
  // While the screen changes the panels take no more players, answers and entries.
  if (ScreenManager::isChanging()) return;
  // With both players in a timer view and the clock stopped, input must get through, since
  // EnterPlay is what starts the clock again. This overrides even the pause menu.
  const bool isWaitingForBoth = p1.isTimerViewType() && p2.isTimerViewType() && rt::Time::scale() == 0;
  const bool isBlocked = IsEntryBlocked() && !isPopupShown();
  const bool hasPad = Overlays::HasPad(object());
  for (Player* player : {&p1, &p2}) {
    // A blocked entry holds back only timer views: a RANKING count-down stands still and
    // JikiSELECT takes no choice. PRESS_START and the popup's answers do not depend on `isInput`
    // and still go through.
    const bool isHeldBack = PauseMenu::isShown() || (isBlocked && player->isTimerViewType());
    player->Update(isWaitingForBoth || !isHeldBack, hasPad);
  }
}

void PlayerUI::DrawPanel(bool isPlayer2) {
  const Player& player = panel(isPlayer2);
  const Shown values = shown(isPlayer2);
  // Without a craft the panel shows zeros, but the stored values stay, so the getters still return
  // them.
  const bool hasCraft = static_cast<bool>(ObjectPlayer::Of(isPlayer2));
  const bool isCooling = isPlayer2 ? P2_Bomb_Cool : P1_Bomb_Cool;
  player.DrawScore(hasCraft ? values.score : 0, numberSprites);
  player.DrawBomb(hasCraft ? values.bomb : 0, isCooling ? bombRedSprite : bombBlueSprite);
  player.rest->SetRest(hasCraft ? values.stamina : 0);
  player.DrawOptionBullets(hasCraft ? values.optionbult : 0, numberSprites);
}

// Game over

void PlayerUI::OpenGameOverUI(bool isPlayer2) {
  if (!Instance || ScreenManager::isLeavingStage()) return;

  const Player& other = Instance->panel(!isPlayer2);
  const bool hasCraft = static_cast<bool>(ObjectPlayer::Of(isPlayer2));
  // Makes a panel in PLAY go to CONTINUE in its next Update, which also lowers the flag.
  if (hasCraft) Instance->panel(isPlayer2).isGameOver = true;

  // With two crafts, the clock stops only if the other player cannot play on. If player 1 falls
  // while player 2 plays, the stage continues; if player 2 then falls while player 1 is in
  // CONTINUE, it stops. A lone craft also stops it while the other player is choosing. Otherwise
  // the popup opens with the credits.
  if (hasCraft && ObjectPlayer::Of(!isPlayer2)) {
    if (other.type != ViewType::PLAY || other.isGameOver) GameClock::scale(0);
  } else if (hasCraft && other.type == ViewType::JikiSELECT) {
    GameClock::scale(0);
  } else {
    Instance->_gameOver->OpenUI(PlayerInfo::credit());
  }
}

// Reached through GameOverAct when a panel enters PRESS_START. RANKING counts as out too:
// PRESS_START beside RANKING opens the page, PRESS_START beside CONTINUE does not.
void PlayerUI::CheckGameover() {
  const auto isOut = [](const Player& player) {
    return player.isWaiting() || player.type == ViewType::RANKING;
  };
  if (Instance && isOut(Instance->p1) && isOut(Instance->p2)) Instance->_gameOver->OpenUI(-1);
}

// One popup serves both players, so each panel in a timer view gets the answer. `answer` selects
// which of the two flags is raised.
void PlayerUI::Answer(bool Player::*answer) {
  if (!Instance) return;
  for (Player* player : {&Instance->p1, &Instance->p2}) {
    if (player->isTimerViewType()) player->*answer = true;
  }
}

void PlayerUI::OnContinueButton(int player) {
  // No answer flag is raised here: StepContinueWait takes a missing answer as a yes.
  if (Instance && (player == 0 || player == 1)) Instance->panel(player == 1).type = ViewType::CONTINUE_WAIT;
}

void PlayerUI::ContinueWaitingPlayers() {
  for (const int player : {0, 1}) {
    if (WaitsToContinue(player == 1)) OnContinueButton(player);
  }
}

void PlayerUI::EnForceRanking() {
  const bool hasP1 = static_cast<bool>(ObjectPlayer::Of(false));
  const bool hasP2 = static_cast<bool>(ObjectPlayer::Of(true));
  // Exactly one craft exists here, so `hasP2` also names its owner: true picks player 2, false
  // player 1.
  if (Instance && hasP1 != hasP2) Instance->panel(hasP2).enForceRanking = true;
}

void PlayerUI::ChangeResult() {
  if (isPopupShown()) {
    // isPopupShown is true only with an Instance, so none is checked for here.
    Instance->_gameOver->OnTapButtonNo();
  } else {
    // Two players continue from their panels, and their only way to give up is the pause menu.
    OpenPauseMenu();
  }
}

void PlayerUI::OpenPauseMenu() {
  if (PauseMenu::Instance() && !PauseMenu::isShown()) PauseMenu::Instance()->Open();
}

bool PlayerUI::isCreatePlayer(bool isPlayer2) {
  // Once Init has run, only a player in PLAY gets a craft; one who is still in RANKING, for
  // example, gets none.
  return !Instance || !(isPlayer2 ? Instance->isInitP2 : Instance->isInitP1) || isPlay(isPlayer2);
}

bool PlayerUI::WaitsToContinue(bool isPlayer2) {
  if (!Instance || PlayerInfo::playChara(isPlayer2) == PlayerInfo::selectIDs::NONE) return false;
  const Player& player = Instance->panel(isPlayer2);
  // The second half covers the gap between OpenGameOverUI raising `isGameOver` and the Update that
  // moves the panel to CONTINUE.
  return player.isContinuing() || (player.type == ViewType::PLAY && player.isGameOver);
}

bool PlayerUI::isPopupShown() {
  return Instance && Instance->_gameOver->page() != ContinuePopup::Page::Hidden;
}
