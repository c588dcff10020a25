/*
 * Runs the title menu for taps and the pad: difficulty, start, ranking, reward and the option
 * page. SelectMenu passes an entry to OnEnterMenu, swaps the pages and has ShowSelection mark the
 * current choice. A start goes from StartGame through SelectMenu to IEJikiSelectScene, which runs
 * on ScreenManager, while isStartClick and isNextScene turn a second start away. OnFrame turns pad
 * input into moves, a confirm or a cancel, and stands back while the ranking, the pause menu or a
 * screen change has control.
 */
#include "frontend/title/TitleMenu.h"

#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/localisation/QuormLocalize.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/menus/Difficulty.h"
#include "frontend/menus/Leaving.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/RankingManager.h"
#include "frontend/title/TitleMenuTexts.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Sprite.h"
#include "services/ads/AdmobManager.h"
#include "services/support/SupportTools.h"

namespace {

// These paths start at the menu's own transform and must match the names of the window's objects.
// IsComplete checks controls beneath both pages, which lets SelectMenu use the pages without a
// test of its own.
constexpr std::string_view MAIN_PAGE = "MenuWindow/Base/Main";
constexpr std::string_view RANKING_BUTTON = "MenuWindow/Base/Main/Ranking";
constexpr std::string_view OPTION_PAGE = "MenuWindow/Base/Option";
constexpr std::string_view SPEED_SLIDER = "MenuWindow/Base/Option/Speedfactor/Slider";
constexpr std::string_view ROTATE_SLIDER = "MenuWindow/Base/Option/Rotatefactor/Slider";
constexpr std::string_view BACK_BUTTON = "MenuWindow/Base/Option/Back";

using Difficulty::HARD;
using Difficulty::VERY_HARD;

// A held direction moves a slider by this much a frame, so 30 frames change it by 0.3.
constexpr float SLIDE_PER_FRAME = 0.01F;
constexpr float FADE_SPEED = 1;
constexpr int REWARD_GEMS = 30;
constexpr float REWARD_DELAY = 0.4F;

// A stored 1 means locked. Difficulties other than these two are open.
bool IsLocked(int difficulty) {
  return (difficulty == HARD && SaveUser::LockHard() == 1) ||
         (difficulty == VERY_HARD && SaveUser::LockVeryhard() == 1);
}

/// Initialize also takes the lives and continues from the options.
void BeginNewGame() {
  PlayerInfo::Initialize();
  ScreenManager::Instance->StageDetermination();
}

rt::Routine IECreditReward() {
  co_await rt::Seconds(REWARD_DELAY);
  DiaManager::AddDia(REWARD_GEMS);
}

}  // namespace

void TitleMenu::Describe(rt::Type<TitleMenu>& type) {
  RT_FIELDS(type, underText, _lockHard, _lockVeryhard, _reward, _moregames, difficultNum, canvasGroup,
            _clearNormal, _clearHard, startMark);
  RT_OPERATIONS(type, OnEnterMenu, SelectDifficulty, OnClickStart, ShowPage);
}
RT_REGISTER(TitleMenu);

// Searches anew on each call and gives null when the path leads nowhere.
template <class T>
rt::Ref<T> TitleMenu::Part(std::string_view path) const {
  const rt::Ref<rt::Transform> found = transform().Find(path);
  return found ? found->object().Get<T>() : nullptr;
}

bool TitleMenu::IsComplete() const {
  return Require(underText && canvasGroup, "underText or canvasGroup") &&
         Require(_lockHard && _lockVeryhard && _reward && _moregames, "a lock icon or a button") &&
         Require(Part<rt::Button>(RANKING_BUTTON) && Part<rt::Button>(BACK_BUTTON) &&
                     Part<rt::Slider>(SPEED_SLIDER) && Part<rt::Slider>(ROTATE_SLIDER),
                 "a control of the window", "missing");
}

void TitleMenu::OnActivate() {
  // Later code dereferences these parts without a test, so an incomplete menu is switched off
  // before anything else happens.
  if (!IsComplete()) return enabled(false);
  Quorm::AdmobManager::Instance()->BannerView(true);
  _reward->object().active(true);
  // Asked afresh on activation, which can make the button usable again after OfferReward has
  // switched it off.
  _reward->usable = Quorm::AdmobManager::Instance()->IsRewardReady();
  _moregames->object().active(true);
  _lockHard->active(IsLocked(HARD));
  _lockVeryhard->active(IsLocked(VERY_HARD));

  // OnEnterMenu returns at once while isNextScene is set, so the flags are cleared before that
  // call.
  isNextScene = isStartClick = false;
  OnEnterMenu(NO_ENTRY);
}

void TitleMenu::OnFirstFrame() {
  canvasGroup->alpha = 1;
  SelectMenu(NO_ENTRY, MainID::MainMenu, false);
}

void TitleMenu::OnDeactivate() { Quorm::AdmobManager::Instance()->BannerView(false); }

// Entries

void TitleMenu::OnEnterMenu(int index) {
  if (isNextScene || ScreenManager::isChanging()) return;
  switch (index) {
    // The change owns the start, so that nothing done to the menu meanwhile can end it.
    case START_ENTRY:
      if (ScreenManager::Instance)
        ScreenManager::Instance->Start("IEJikiSelectScene", IEJikiSelectScene(*this));
      break;
    case REWARD_ENTRY: OfferReward(); break;
    case SHARE_ENTRY: QX::SupportTools::ShareThisGame(); break;
    // Entries without a case of their own just change the line of text: message 1 for the options,
    // 0 for the rest.
    default: underText->SetMessage(index == OPTION_ENTRY ? 1 : 0);
  }
}

// During a screen change OnEnterMenu refuses the entry, yet the page and the selection are still
// set here. ShowPage and StartGame therefore test for a change before they call this.
void TitleMenu::SelectMenu(int menuID, MainID page, bool isCallSE) {
  OnEnterMenu(menuID);
  mainID = page;
  transform().Find(MAIN_PAGE)->object().active(page != MainID::Option);
  transform().Find(OPTION_PAGE)->object().active(page == MainID::Option);
  ShowSelection();
  if (isCallSE) SoundManager::CallSE("CURSOR_SELECT");
}

void TitleMenu::ShowPage(MainID page) {
  if (ScreenManager::isChanging()) return;
  SelectMenu(page == MainID::Option ? OPTION_ENTRY : NO_ENTRY, page, true);
}

// True tells the caller to stop. HARD is answered with _clearNormal and VERY_HARD with _clearHard;
// without a ConfirmManager the refusal is silent.
bool TitleMenu::RefuseIfLocked(int difficulty) const {
  if (!IsLocked(difficulty)) return false;
  if (ConfirmManager::Instance)
    ConfirmManager::Instance->Result(difficulty == HARD ? _clearNormal : _clearHard);
  return true;
}

void TitleMenu::SelectDifficulty(int index) const {
  if (!Require(index >= 0 && index < difficultNum, "the difficulty", "out of range")) return;
  if (isNextScene || ScreenManager::isChanging() || RefuseIfLocked(index)) return;
  PlayerInfo::difficulty(index);
  PlayerInfo::entrydifficulty(index);
}

void TitleMenu::OnClickStart() {
  if (!RefuseIfLocked(PlayerInfo::difficulty())) StartGame(false);
}

void TitleMenu::StartGame(bool isPlayer2) {
  // Input is paused while the option menu's return to the title fades out.
  if (isStartClick || isNextScene || InputUpdater::isPause() || ScreenManager::isChanging()) return;
  // Set before SelectMenu, whose START_ENTRY begins the change, so that another press in the
  // meantime is turned away above.
  isStartClick = true;
  PlayerInfo::isStartClickPlayer2 = isPlayer2;
  SelectMenu(START_ENTRY, MainID::MainMenu, false);
}

// Works through a ref because the routine belongs to ScreenManager and can outlive the menu.
rt::Routine TitleMenu::IEJikiSelectScene(rt::Ref<TitleMenu> menu) {
  const ScreenManager::Decision decision([menu] {
    if (menu) menu->isNextScene = menu->isStartClick = false;
  });
  menu->isNextScene = true;
  SoundManager::CallSE("PUSH_START");
  ScreenManager::CallFadeIn(FADE_SPEED);
  BeginNewGame();
  co_await WaitUntilFreeToLeave();
  // Frames may have passed during the wait, so the menu may be gone and the ref is tested again.
  if (menu) menu->isStartClick = false;

  if (decision.ChangeScreen(ScreenData::Screen::jiki_select)) co_return;
  rt::LogError("Error! Don't select [Empty] scene!");
  rt::LogError("       Now select [jiki_select] scene.");
  // Letting the decision go fades back in and frees the menu.
}

void TitleMenu::OfferReward() const {
  if (!ConfirmManager::Instance || !QuormLocalize::Instance()) return;
  ConfirmManager::Instance->Display(QuormLocalize::TranslateText("Get \"30 dia\" by watching Ads!"),
                                    [button = _reward] {
                                      // The dialog may be answered after the menu has gone, so the
                                      // callback holds a ref to the button and tests it.
                                      if (button) button->usable = false;
                                      Quorm::AdmobManager::Instance()->ShowRewardAd();
                                      // Not the menu's own routine, which closing the menu would end.
                                      if (DiaManager::Instance) DiaManager::Instance->Start(IECreditReward());
                                    });
}

// The pad

TitleMenu::Pad TitleMenu::Pad::Read() {
  using enum InputUpdater::AxisButton;
  // Left and right are read in two ways: the down state steps the difficulty, and the held state
  // keeps a slider moving.
  return {.isLeft = InputUpdater::GetDownAxis(Left, rt::ANY_PAD),
          .isRight = InputUpdater::GetDownAxis(Right, rt::ANY_PAD),
          .isUp = InputUpdater::GetDownAxis(Up, rt::ANY_PAD),
          .isDown = InputUpdater::GetDownAxis(Down, rt::ANY_PAD),
          .isELEFT = InputUpdater::GetStateAxis(Left, rt::ANY_PAD),
          .isERIGHT = InputUpdater::GetStateAxis(Right, rt::ANY_PAD),
          .isOK = InputApp::isAllSelect(rt::PadButton::A),
          .isCansel = InputApp::isAllSelect(rt::PadButton::B)};
}

void TitleMenu::OnFrame() {
  const rt::Ref<RankingManager> ranking = RankingManager::Instance();
  if (!ranking || ranking->isCallTitle || PauseMenu::isShown() || isNextScene) return;
  // The screen takes no input from a change's decision to the end of its reveal.
  if (ScreenManager::isChanging()) return;
  if (!Overlays::HasPad(object())) return;

  const Pad pad = Pad::Read();
  // Moves come before the confirm, so when both arrive in one frame the confirm acts on the entry
  // just reached.
  Navigate(pad);
  // A tap or an overlay may have taken the selection away from the pad's entry.
  if (mainID == MainID::MainMenu) ShowSelection();
  // The ranking has just handed control back. Without this return, the press that closed it could
  // also start a game or close the menu in the same frame.
  if (isRankingBack) return;
  if (pad.isOK) {
    Confirm();
  } else if (pad.isCansel) {
    Cancel();
  }
}

void TitleMenu::OnAfterFrame() {
  // Reads and clears the flag in one step, which ends the block on confirm and cancel, and shows
  // the menu that Confirm had made transparent.
  if (std::exchange(isRankingBack, false)) canvasGroup->alpha = 1;
}

void TitleMenu::Navigate(const Pad& pad) {
  const bool isOnSlider = mainID == MainID::Option && optionID != OptionID::Back;
  const bool isOnDifficulty = mainID == MainID::MainMenu && m_menuID == MainMenuID::Difficult;
  if (isOnSlider && (pad.isELEFT || pad.isERIGHT)) {
    rt::Slider& slider = *Part<rt::Slider>(optionID == OptionID::Speed ? SPEED_SLIDER : ROTATE_SLIDER);
    // Left wins when both directions are held.
    slider.value(slider.value() + (pad.isELEFT ? -SLIDE_PER_FRAME : SLIDE_PER_FRAME));
  } else if (isOnDifficulty && (pad.isLeft || pad.isRight)) {
    StepDifficulty(pad.isLeft ? -1 : 1);
    SoundManager::CallSE("CURSOR");
  } else if (pad.isUp || pad.isDown) {
    // The back entry moves on silently.
    const bool isOnBack = mainID == MainID::Option && optionID == OptionID::Back;
    // This call changes optionID, so isOnBack has to be read before it. Read afterwards, the
    // silence would fall on the move onto the back entry instead of the move away from it.
    UpdateSelect(pad.isUp);
    if (!isOnBack) SoundManager::CallSE("CURSOR");
  }
}

void TitleMenu::StepDifficulty(int direction) const {
  const int next = PlayerInfo::difficulty() + direction * Difficulty::STEP;
  // Pushing past either end is ordinary on the pad, so it is dropped here before it can reach the
  // Require in SelectDifficulty. The choice does not wrap round.
  if (next >= 0 && next < difficultNum) SelectDifficulty(next);
}

void TitleMenu::UpdateSelect(bool isUp) {
  if (mainID == MainID::Option) {
    constexpr int COUNT = static_cast<int>(OptionID::MAX);
    // Adding COUNT - 1 steps back without going below zero: with a COUNT of 3, up from 0 gives (0
    // + 2) % 3 = 2, and down from 2 gives 0.
    optionID = static_cast<OptionID>((static_cast<int>(optionID) + (isUp ? COUNT - 1 : 1)) % COUNT);
  } else {
    // With two entries, up and down come to the same toggle.
    m_menuID = m_menuID == MainMenuID::Difficult ? MainMenuID::Option : MainMenuID::Difficult;
  }
  ShowSelection();
}

void TitleMenu::ShowSelection() const {
  if (mainID != MainID::Option) {
    const bool isOnStart = m_menuID == MainMenuID::Difficult;
    if (startMark) startMark->active(isOnStart);
    // On the start entry the event system holds no selection, and startMark shows the place
    // instead. MainMenuID::Option stands for the ranking button here.
    return isOnStart ? rt::EventSystem::Select(nullptr) : Part<rt::Button>(RANKING_BUTTON)->Select();
  }

  const std::string_view chosen = optionID == OptionID::Speed    ? SPEED_SLIDER
                                  : optionID == OptionID::Rotate ? ROTATE_SLIDER
                                                                 : BACK_BUTTON;
  for (const std::string_view slider : {SPEED_SLIDER, ROTATE_SLIDER}) {
    // Both sliders are visited so that the one just left loses its highlight. IsComplete does not
    // demand a SliderEX, hence the null test.
    if (const auto highlight = Part<SliderEX>(slider))
      slider == chosen ? highlight->Enter() : highlight->Exit();
  }
  Part<rt::Selectable>(chosen)->Select();
}

void TitleMenu::Confirm() {
  // Confirming on a slider merely restores its selection; its value changes through left and
  // right.
  if (mainID == MainID::Option) return optionID == OptionID::Back ? LeaveOptionPage() : ShowSelection();
  // The result of isOK(2) becomes isPlayer2, which StartGame stores in PlayerInfo.
  if (m_menuID == MainMenuID::Difficult) return StartGame(InputApp::isOK(2));

  // The callback may come after the menu has gone, so it holds a ref. It just sets a flag, and
  // OnAfterFrame brings the menu back.
  const auto onBack = [menu = rt::Ref<TitleMenu>(this)] {
    if (menu) menu->isRankingBack = true;
  };
  // The menu turns transparent only if the ranking accepts the call, since the way back depends on
  // the callback.
  if (RankingManager::T_CallInit(onBack)) canvasGroup->alpha = 0;
  Part<rt::Button>(RANKING_BUTTON)->Click();
  SoundManager::CallSE("SELECT_CURSOR");
}

void TitleMenu::Cancel() {
  // On the main page this closes the menu, and OnDeactivate then takes the banner away.
  mainID == MainID::Option ? LeaveOptionPage() : object().active(false);
  SoundManager::CallSE("CURSOR_BACK");
}

void TitleMenu::LeaveOptionPage() {
  Part<rt::Button>(BACK_BUTTON)->Click();
  ShowPage(MainID::MainMenu);
}
