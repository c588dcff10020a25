/*
 * Runs the craft choice for two players and the two ways out, to the stage or back to the main
 * screen. Load resets the choices, Init lets the camera move, and CallEndAnimation opens the input
 * that OnFrame reads. Taps and pads both end in InSelect, which keeps choice, cursor and highlight
 * in step. While `starting` is set, input is ignored; IELeave then changes the screen or, if its
 * decision is let go, clears the flag.
 */
#include "frontend/menus/JikiSelectManager.h"

#include "core/framework/Common.h"
#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/dialogs/GemShortage.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/Difficulty.h"
#include "frontend/menus/Leaving.h"
#include "frontend/menus/PauseMenu.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Text.h"
#include "services/ads/AdmobManager.h"

namespace {

using Craft = JikiSelectManager::Craft;

constexpr int CRAFT_COUNT = JikiSelectManager::selectPCList.size();
constexpr Craft FIRST_CHOICE = Craft::apache;
constexpr int SELECT_MUSIC = 7;
constexpr float LEAVE_DELAY = 0.4F;
constexpr float FADE_SPEED = 1;

/// In gems, by difficulty. A value that the game does not play costs as the one below it.
int FullPowerPrice() {
  constexpr std::array PRICES{30, 50, 70, 100};
  // Difficulty 4 gives index 2 and costs 70, and so does 5. The clamp keeps values outside the
  // range at the first or last price.
  return PRICES[std::clamp<int>(PlayerInfo::difficulty() / Difficulty::STEP, 0, PRICES.size() - 1)];
}

// Case does not matter. The name of an object that is no craft gives NONE, which OnTapCraft
// ignores.
Craft CraftNamed(std::string_view name) {
  const std::string lower = rt::ToLower(name);
  if (lower == "apache") return Craft::apache;
  if (lower == "comanche") return Craft::comanche;
  return lower == "hokum" ? Craft::hokum : Craft::NONE;
}

}  // namespace

void JikiSelectManager::Describe(rt::Type<JikiSelectManager>& type) {
  type.Extends<ScreenBase>();
  RT_FIELDS(type, laycastCamera, selectView, cameraMoveAnimator, windowObj, window2Obj, Dia, joinHint);
  RT_OPERATIONS(type, CallEndAnimation, OnTapCraft, OnTapStandupButton, OnTapStartButton, SelectOK,
                SelectCancel);
}
RT_REGISTER(JikiSelectManager);

bool JikiSelectManager::IsComplete() const {
  return Require(laycastCamera && cameraMoveAnimator, "laycastCamera or cameraMoveAnimator") &&
         Require(windowObj && window2Obj && Dia, "windowObj, window2Obj or Dia") &&
         Require(selectView.size() == 2 * CRAFT_COUNT, "selectView", "not six objects");
}

// Arriving and leaving

void JikiSelectManager::Load() {
  ScreenBase::Load();
  // The lines below use the label, the windows and the animator without testing them again.
  if (!IsComplete()) return;
  starting = false;
  PlayerInfo::InitOptionSetting();
  SoundManager::CallBGM(SELECT_MUSIC);
  PlayerUI::stageLNumber = PlayerUI::stageRNumber = 1;
  Dia->text = std::to_string(-FullPowerPrice());

  for (const bool isPlayer2 : {false, true}) {
    InSelect(Craft::NONE, isPlayer2);
    // The player who started the game may choose at once. The other counts as confirmed without a
    // craft, so its pad moves nothing until a cancel makes it join.
    player(isPlayer2).isOK = isPlayer2 != PlayerInfo::isStartClickPlayer2;
  }
  InSelect(FIRST_CHOICE, PlayerInfo::isStartClickPlayer2);

  // The camera waits at the start of its move until the splash lifts.
  cameraMoveAnimator->Evaluate();
  cameraMoveAnimator->enabled(false);
}

void JikiSelectManager::Init() {
  if (cameraMoveAnimator) cameraMoveAnimator->enabled(true);
}

/// A start under way ends with the screen.
void JikiSelectManager::Close() { StopRoutines(); }

void JikiSelectManager::AndroidBack() {
  // The exchange tests and sets the flag in one step, so a second press does nothing. It comes
  // after the test for a change, so that a refused press leaves the flag alone.
  if (ScreenManager::isChanging() || std::exchange(starting, true)) return;
  Quorm::AdmobManager::Instance()->ShowInterstitial();
  Start(IELeave(ScreenData::Screen::Main));
}

void JikiSelectManager::OnTapStartButton() {
  if (starting || ScreenManager::isChanging()) return;
  SelectOK(false);
  OnTapStandupButton(false);
}

void JikiSelectManager::OnTapStandupButton(bool isFullpower) {
  if (starting || ScreenManager::isChanging()) return;
  PlayerInfo::playChara_p1(choice(false));
  PlayerInfo::playChara_p2(choice(true));
  PlayerInfo::stageUnderWay = 0;
  if (PlayerUI::Instance) PlayerUI::Instance->continueCount = 0;
  // A failed purchase returns before `starting` is set, so the screen stays open for another try.
  if (isFullpower && !BuyFullPower()) return GemShortage::AskToVisitShop();

  isOK_Player1 = starting = true;
  SoundManager::StopBGM();
  SoundManager::CallSE("SELECT_PLAYER");
  if (SaveUser::GuidReview() == 0) Quorm::AdmobManager::Instance()->ShowInterstitial();
  Start(IELeave(ScreenData::Screen::Stage));
}

bool JikiSelectManager::BuyFullPower() const {
  // The balance is tested before anything is taken, so false means that no gems were spent. A
  // balance equal to the price is enough.
  if (DiaManager::GetDia() < FullPowerPrice()) return false;
  DiaManager::AddDia(-FullPowerPrice());
  PlayerInfo::fullpower = true;
  // It is player 1's, unless player 2 flies alone.
  const bool isPlayer2 = thisSelectID_p1 == Craft::NONE;
  PlayerInfo::shot_level(isPlayer2) = Common::DAT_PLAYER_POWLEVEL_MAX;
  PlayerInfo::bomb(isPlayer2, PlayerInfo::bomb_max(isPlayer2));
  return true;
}

rt::Routine JikiSelectManager::IELeave(int screen) {
  // With nowhere to go, letting the decision go brings the screen back rather than leaving it black.
  const ScreenManager::Decision decision([manager = rt::Ref<JikiSelectManager>(this)] {
    // The manager is held by reference and tested, as it may be gone by the time the decision is
    // let go.
    if (manager) manager->starting = false;
  });
  co_await rt::Seconds(LEAVE_DELAY);
  co_await WaitUntilFreeToLeave();
  ScreenManager::CallFadeIn(FADE_SPEED);
  while (ScreenManager::isFade()) co_await rt::NextFrame();
  co_await rt::NextFrame();
  // The wait is repeated because the fade took time, in which the screen may have stopped being
  // free to leave.
  co_await WaitUntilFreeToLeave();
  decision.ChangeScreen(screen);
}

// Choosing

void JikiSelectManager::InSelect(Craft selectID, bool isPlayer2) {
  const Player own = player(isPlayer2);
  own.thisSelectID = selectID;
  // NONE is not in the list, so for it the cursor stays here and all the player's highlights go
  // out.
  own.cursorId = NO_CURSOR;
  for (int place = 0; place < CRAFT_COUNT; ++place) {
    const bool isChosen = selectPCList[place] == selectID;
    if (isChosen) own.cursorId = place;
    if (const auto highlight = Highlight(selectPCList[place], isPlayer2)) highlight->active(isChosen);
  }
  (isPlayer2 ? window2Obj : windowObj)->active(selectID != Craft::NONE);
}

rt::Ref<rt::Object> JikiSelectManager::Highlight(Craft craft, bool isPlayer2) const {
  // Craft value 2 is index 1 for player 1 and 1 + 3 = 4 for player 2. Values below 1 are held at
  // the player's first entry, and an index past the list gives null. This order is not the
  // left-to-right order of `selectPCList`.
  const size_t index = std::max(static_cast<int>(craft) - 1, 0) + (isPlayer2 ? CRAFT_COUNT : 0);
  return index < selectView.size() ? selectView[index] : nullptr;
}

void JikiSelectManager::PlayCursor(bool isPlayer2, std::string_view state) const {
  const rt::Ref<rt::Object> highlight = Highlight(choice(isPlayer2), isPlayer2);
  if (rt::Animator* animator = highlight ? highlight->As<rt::Animator>() : nullptr) animator->Play(state);
}

void JikiSelectManager::OnTapCraft(Craft selectID) {
  // Taps choose for player 1 only; player 2 chooses by pad.
  if (!starting && !ScreenManager::isChanging() && selectID != Craft::NONE) InSelect(selectID, false);
}

void JikiSelectManager::OnFrame() {
  // The screen takes no input from a change's decision to the end of its reveal.
  if (!isActive || !isEndCall || starting || PauseMenu::isShown() || ScreenManager::isChanging()) return;
  if (rt::Input::pointerPressed()) PickUnderPointer();
  for (const bool isPlayer2 : {false, true}) {
    // The flag is tested again for each player, since player 1's confirmation may just have
    // started the game, and player 2's in the same frame must not start it twice.
    if (!starting && Overlays::HasPad(object())) ReadPad(isPlayer2);
  }
  if (!starting) FollowConnectedPads();
}

void JikiSelectManager::PickUnderPointer() {
  const rt::Vec2 point = rt::Input::pointerPosition();
  // A press on a UI object belongs to that object, so it does not also pick the model behind it.
  if (!rt::EventSystem::ObjectsAt(point).empty()) return;
  if (const auto hit = rt::Physics::CastRay(laycastCamera->RayThrough(point))) {
    OnTapCraft(CraftNamed(hit->collider->object().name()));
  }
}

void JikiSelectManager::ReadPad(bool isPlayer2) {
  const Player own = player(isPlayer2);
  const int pad = isPlayer2 ? 2 : 1;
  const bool hasCraft = own.thisSelectID != Craft::NONE;

  // Cancel takes back a confirmation, or lets a player without a craft join on the first free
  // place. It does nothing for one who is still choosing.
  if (InputApp::isCancel(pad) && (own.isOK || !hasCraft)) {
    own.isOK = false;
    if (!hasCraft) MoveCursor(isPlayer2, 1);
    SelectCancel(isPlayer2);
  }
  // This comes after the cancel, so a player who has just joined can already steer in the same
  // frame.
  if (own.isOK) return;

  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Left, pad)) MoveCursor(isPlayer2, -1);
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Right, pad)) MoveCursor(isPlayer2, 1);
  if (InputApp::isOK(pad)) {
    // One confirmation starts the game for both, without full power. The other player goes along
    // with the craft under its cursor, or with none.
    own.isOK = true;
    SelectOK(isPlayer2);
    OnTapStandupButton(false);
  }
}

void JikiSelectManager::MoveCursor(bool isPlayer2, int direction) {
  int place = player(isPlayer2).cursorId;
  do {
    // Adding the count keeps a step left from place 0 positive: (0 - 1 + 3) % 3 = 2. From
    // NO_CURSOR a step right gives 0.
    place = (place + direction + CRAFT_COUNT) % CRAFT_COUNT;
  } while (place == player(!isPlayer2).cursorId);
  SoundManager::CallSE("SELECT_PLAYER_CURSOR");
  InSelect(selectPCList[place], isPlayer2);
}

void JikiSelectManager::FollowConnectedPads() {
  const bool isRoomForTwo = rt::Input::connectedPads() >= 2;
  if (!isRoomForTwo) {
    isOK_Player1 = isOK_Player2 = false;
    // If player 2 was alone, player 1 takes over, so that no game starts without a craft.
    if (choice(false) == Craft::NONE) InSelect(choice(true), false);
    // Player 2 is cleared only after player 1 could take the craft over; the other way round the
    // choice would be lost.
    InSelect(Craft::NONE, true);
  }
  if (joinHint)
    joinHint->active(isRoomForTwo && (choice(false) == Craft::NONE || choice(true) == Craft::NONE));
}
