/*
 * Leads one player's panel through its views as a state machine. Update moves the view on from
 * presses, popup answers, count-downs or a lost life; if the view differs afterwards, ViewChange
 * applies its effect on the game and then switches the panel's objects on and off. A chosen craft
 * leads to PLAY, a lost last life to CONTINUE and CONTINUE_WAIT, and from there back to PLAY or
 * through RANKING to PRESS_START. The choice is kept in PlayerInfo, where the other panel looks it
 * up to avoid the same craft.
 */
#include <algorithm>

#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/screens/GameClock.h"
#include "enemies/enemies/EnemyParameter.h"
#include "frontend/hud/Digits.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/hud/RestView.h"
#include "frontend/menus/Confine.h"
#include "frontend/results/RankingInput.h"
#include "frontend/results/RankingManager.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/timeline/StageManager.h"

namespace {

using Craft = PlayerInfo::selectIDs;

constexpr int CRAFT_COUNT = 3;
// The count has two images, for tens and units, so 99 is the most that fits.
constexpr int MOST_BULLETS_SHOWN = 99;

void CreateCraft(bool isPlayer2) {
  if (const rt::Ref<StageManager> stage = StageManager::current()) stage->PlayerCreate(isPlayer2, true);
}

}  // namespace

void PlayerUI::Player::Describe(rt::Type<Player>& type) {
  RT_FIELDS(type, isPlayer2, scoreSprite, bombNumSprite, isZeroPadding, bombSlider, bombMaxObj, rest,
            optionBultNum10, optionBultNum1, scoreObj, press_startObj, continueObj, selectObj, jikiSelectObj,
            jikiSelectImg, rankingInput, pauseButton);
}

void PlayerUI::Player::Clear() {
  type = ViewType::PRESS_START;
  selectid = Craft::NONE;
  enForceRanking = isContinueScreenOk = isContinueScreenNg = false;
  // False skips ApplyView, so a reset destroys no craft, leaves the choice in PlayerInfo and does
  // not call GameOverAct.
  ViewChange(false);
  rankingInput->Clear();
}

void PlayerUI::Player::Init(int score, int bomb, int stamina, const Sprites& digits,
                            const std::shared_ptr<rt::Sprite>& bombIcon) {
  const Craft craft = PlayerInfo::playChara(isPlayer2);
  DrawScore(score, digits);
  DrawBomb(bomb, bombIcon);
  rest->Init(craft);
  rest->SetRest(stamina);
  // Without a craft player 2 goes to Pause, while player 1 keeps the present view.
  if (craft != Craft::NONE) {
    type = ViewType::PLAY;
  } else if (isPlayer2) {
    type = ViewType::Pause;
  }
  ViewChange(true);
  isGameOver = isContinueScreenOk = isContinueScreenNg = false;
}

bool PlayerUI::Player::isTimerViewType() const {
  return type == ViewType::JikiSELECT || type == ViewType::RANKING || isContinuing();
}

// Drawing

void PlayerUI::Player::DrawScore(int score, const Sprites& digits) const {
  Digits::ShowUnitsFirst(score, scoreSprite, digits, isZeroPadding);
}

void PlayerUI::Player::DrawBomb(int energy, const std::shared_ptr<rt::Sprite>& icon) const {
  const int cost = PlayerInfo::bomb_cost(isPlayer2);
  // With a cost of 100 and a maximum of 300, energy 250 shows two icons and a half-filled slider.
  // At 300 the remainder is 0, so `isFull` is what keeps the slider full. A cost of 0 or less
  // shows no attacks and avoids the division.
  const bool isFull = cost > 0 && energy >= PlayerInfo::bomb_max(isPlayer2);
  const int attacks = cost > 0 ? energy / cost : 0;
  const float towardsNext = cost > 0 ? static_cast<float>(energy % cost) / static_cast<float>(cost) : 0;

  bombSlider->value(bombSlider->max * (isFull ? 1 : towardsNext));
  bombMaxObj->active(isFull);
  for (int i = 0; i < std::ssize(bombNumSprite); ++i) {
    bombNumSprite[i]->sprite = icon;
    bombNumSprite[i]->object().active(i < attacks);
  }
}

void PlayerUI::Player::DrawOptionBullets(int count, const Sprites& digits) const {
  const int shown = std::clamp(count, 0, MOST_BULLETS_SHOWN);
  // Both images go together: 5 shows as 05, and 0 hides the pair.
  optionBultNum10->object().active(shown > 0);
  optionBultNum1->object().active(shown > 0);
  Digits::Show(*optionBultNum10, shown / 10, digits);
  Digits::Show(*optionBultNum1, shown % 10, digits);
}

// Steps

void PlayerUI::Player::Update(bool isInput, bool hasPad) {
  const ViewType before = type;
  // The panels also step between stages, unseen, where the presses are meant for some other screen.
  const auto listensOn = [hasPad](rt::Ref<rt::Object> view) { return hasPad && view->activeInScene(); };

  switch (type) {
    case ViewType::PRESS_START:
      if (listensOn(press_startObj) && InputApp::isSelect(rt::PadButton::B, pad()))
        type = ViewType::JikiSELECT;
      break;
    case ViewType::JikiSELECT:
      if (isInput && listensOn(jikiSelectObj)) StepSelect();
      break;
    case ViewType::CONTINUE:
      // The answer flags stay raised here, since StepContinueWait needs them in the next step to
      // tell yes from no. The popup's answers count even when input is held back.
      if ((isInput && listensOn(continueObj) && InputApp::isOK(pad())) || isContinueScreenOk ||
          isContinueScreenNg)
        type = ViewType::CONTINUE_WAIT;
      break;
    case ViewType::PLAY:
      if (isGameOver) type = ViewType::CONTINUE;
      break;
    case ViewType::RANKING:
      if (isInput) StepRanking();
      break;
    case ViewType::CONTINUE_WAIT: StepContinueWait(); break;
    case ViewType::PLEASE_WAIT:
    case ViewType::Pause: break;
  }

  // Comes after the switch, so a forced ranking wins over whatever view the step chose, and works
  // only once.
  if (std::exchange(enForceRanking, false)) type = ViewType::RANKING;
  if (type != before) ViewChange(true);
  // Lowered in every view, so a loss signalled outside PLAY is dropped, not kept for later.
  isGameOver = false;
}

void PlayerUI::Player::StepSelect() {
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Left, pad())) {
    selectID(false);
  } else if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Right, pad())) {
    selectID(true);
  }
  if (!InputApp::isOK(pad())) return;
  // From here on the other panel's selectID passes over this craft.
  PlayerInfo::playChara(isPlayer2, selectid);
  CreateCraft(isPlayer2);
  EnterPlay();
}

void PlayerUI::Player::StepRanking() {
  // Unscaled time keeps the count going while the game clock is stopped. One step takes off at
  // most a second, so a three-second hitch costs one of the ten. Input starts the count afresh.
  countDown -= rt::Clamp01(rt::Time::unscaledDelta());
  if (countDown < 0) rankingInput->Commit(isPlayer2);
  if (rankingInput->_Update(countDown, isPlayer2)) type = ViewType::PRESS_START;
  if (rankingInput->isInput) countDown = maxCount;
}

// Only a raised `isContinueScreenNg` without a yes leads to RANKING; no flag at all means
// continue, as after a pad press. A craft that still exists is revived through OnContinue, a
// missing one is created from the stored choice, and without a choice the panel returns to
// PRESS_START.
void PlayerUI::Player::StepContinueWait() {
  if (std::exchange(isContinueScreenOk, false)) {
    rt::LogInfo("{}", isPlayer2 ? "Continue2p" : "Continue1p");
  } else if (std::exchange(isContinueScreenNg, false)) {
    type = ViewType::RANKING;
    EnemyParameter::OnPlayerDead(isPlayer2 ? 1 : 0);
    return;
  }

  if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2)) {
    craft->OnContinue();
  } else if (PlayerInfo::playChara(isPlayer2) != Craft::NONE) {
    CreateCraft(isPlayer2);
  } else {
    Clear();
    return;
  }
  EnterPlay();
}

void PlayerUI::Player::EnterPlay() {
  type = ViewType::PLAY;
  // Restarts only a stopped clock, such as OpenGameOverUI leaves behind; any other speed is kept.
  if (GameClock::scale() == 0) GameClock::scale(1);
}

// Entering a view

void PlayerUI::Player::ViewChange(bool isSystem) {
  // Must come first: ApplyView may turn RANKING into PRESS_START, and the lines below have to show
  // the view that results.
  if (isSystem) ApplyView();
  if (type == ViewType::JikiSELECT) {
    rankingInput->Clear();
    // This is the id before the first one offered, because selectID(true) steps on from it, passes
    // over the other player's craft and sets the picture.
    selectid = PlayerInfo::playChara(!isPlayer2) == Craft::comanche ? Craft::hokum : Craft::apache;
    selectID(true);
  }
  if (type == ViewType::PLAY) isGameOver = false;
  if (isTimerViewType()) countDown = maxCount;

  const bool isChoosing = type == ViewType::JikiSELECT;
  scoreObj->active(type != ViewType::PRESS_START && type != ViewType::Pause && !isChoosing);
  press_startObj->active(type == ViewType::PRESS_START);
  jikiSelectObj->active(isChoosing);
  selectObj->active(isChoosing);
  continueObj->active(isContinuing());
  if (pauseButton) pauseButton->active(type == ViewType::Pause);
}

void PlayerUI::Player::ApplyView() {
  if (type != ViewType::RANKING) {
    if (!rankingInput->isCommit()) rankingInput->Clear();
  } else if (!RankingManager::EnterUnderStoredName(isPlayer2)) {
    type = ViewType::PRESS_START;
  }
  if (type != ViewType::PRESS_START) return;

  selectid = Craft::NONE;
  PlayerInfo::playChara(isPlayer2, Craft::NONE);
  if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2)) craft->object().Destroy();
  // Comes last: the view is PRESS_START by now, so CheckGameover counts this player as out.
  if (GameOverAct) GameOverAct();
}

// Steps at least once and goes on while it meets the other player's craft: with that on 2, a step
// forward from 1 passes 2 and ends on 3.
void PlayerUI::Player::selectID(bool isForward) {
  do {
    const int next = static_cast<int>(selectid) + (isForward ? 1 : -1);
    selectid = static_cast<Craft>(Confine(next, 1, CRAFT_COUNT, true));
  } while (selectid == PlayerInfo::playChara(!isPlayer2));
  jikiSelectImg->sprite = rest->IconOf(selectid);
}
