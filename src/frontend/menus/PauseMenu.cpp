/*
 * Runs the pause overlay by switching its object on and off: activation holds the clock and
 * registers the overlay, deactivation undoes both. The setting clicks write to the user save,
 * store it and redraw the images from it, so the save is the state they share. The ways out go
 * through IEClose, whose handle, closing, is checked by Close and AskToLeave before they act.
 * Leaving for the title or a retry first asks through ConfirmManager.
 */
#include "frontend/menus/PauseMenu.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/framework/OwnInstance.h"
#include "core/input/InputApp.h"
#include "core/input/JoystickSelection.h"
#include "core/localisation/Localize.h"
#include "core/localisation/QuormLocalize.h"
#include "core/save/SaveUser.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/menus/FrameInOut.h"
#include "frontend/results/LeavingStage.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

constexpr std::array<std::string_view, 6> SCENES_WITHOUT_PAUSE{"Main",  "jiki_select", "ranking",
                                                               "Empty", "ending",      "UI_"};
/// By the user record's operation type.
constexpr std::array INPUT_TYPES{InputType::TypeC, InputType::TypeA, InputType::TypeD};

/// Player 1 keeps the craft, and so does a player 2 who flies alone.
void ResetKeepingCraft() {
  // Both are read before the reset and put back after it; player 2's is put back just when player
  // 1 has none.
  const PlayerInfo::selectIDs first = PlayerInfo::playChara_p1();
  const PlayerInfo::selectIDs second = PlayerInfo::playChara_p2();
  LeavingStage::ResetForRetry();
  PlayerInfo::playChara_p1(first);
  if (first == PlayerInfo::selectIDs::NONE) PlayerInfo::playChara_p2(second);
}

}  // namespace

void PauseMenu::Describe(rt::Type<PauseMenu>& type) {
  RT_FIELDS(type, _frameInOut, _sound_on, _sound_off, _right, _left, _type);
  RT_OPERATIONS(type, Open, Close, OnClickContinue, OnClickSound, OnClickButton, OnClickOperationType,
                OnClickMenu, OnClickRetry);
}
RT_REGISTER(PauseMenu);

void PauseMenu::OnCreate() {
  Orlenta::KeepFirstInstance(instance, *this);
  object().active(false);
}

bool PauseMenu::CanOpen() {
  return instance && !ScreenManager::isChanging() &&
         std::ranges::none_of(SCENES_WITHOUT_PAUSE,
                              [](std::string_view name) { return name == rt::Scenes::active().name; });
}

void PauseMenu::Open() {
  if (CanOpen()) object().active(true);
}

void PauseMenu::OnActivate() {
  timeScale.Hold();
  Overlays::Open(object(), Overlays::Layer::Pause);
  ShowSettings();
}

void PauseMenu::OnFrame() {
  if (Overlays::HasPad(object()) && InputApp::isAllSelect(rt::PadButton::B)) Close();
}

void PauseMenu::OnDeactivate() {
  timeScale.Release();
  Overlays::Close(object());
  rt::EventSystem::Select(nullptr);
}

// The settings

void PauseMenu::ShowSettings() const {
  _sound_on->object().active(SaveUser::SoundOnOff() == 1);
  _sound_off->object().active(SaveUser::SoundOnOff() != 1);
  _left->object().active(SaveUser::IsLeft() == 1);
  _right->object().active(SaveUser::IsLeft() != 1);
  // A stored type outside the list's range matches no index, and then no image is shown.
  for (int i = 0; i < std::ssize(_type); ++i) _type[i]->object().active(i == SaveUser::OperationType());
}

void PauseMenu::OnClickSound() {
  SaveUser::SoundOnOff(SaveUser::SoundOnOff() == 1 ? 0 : 1);
  SaveUser::saveLocalUserSaveData();
  ShowSettings();
}

void PauseMenu::OnClickButton() {
  SaveUser::IsLeft(SaveUser::IsLeft() == 1 ? 0 : 1);
  SaveUser::saveLocalUserSaveData();
  ShowSettings();
}

void PauseMenu::OnClickOperationType() {
  // A stored type may be any number.
  const size_t next = (static_cast<size_t>(SaveUser::OperationType()) + 1) % INPUT_TYPES.size();
  // Type 2 wraps to (2 + 1) % 3 = 0; a stored -1 becomes the largest size_t, whose increment is 0
  // as well.
  SaveUser::OperationType(static_cast<int>(next));
  SaveUser::saveLocalUserSaveData();
  PlayerInfo::inputType(INPUT_TYPES[next]);
  ShowSettings();
}

// The ways out

void PauseMenu::Close() {
  // Repeated presses during the slide-out are dropped, or a second routine would run beside the
  // first.
  if (!closing.isRunning()) closing = Start(IEClose(Way::Continue));
}

void PauseMenu::OnClickMenu() { AskToLeave("Exit to main menu?", Way::Title); }

void PauseMenu::OnClickRetry() { AskToLeave("Do you want to play again ?", Way::Retry); }

void PauseMenu::AskToLeave(std::string_view question, Way way) {
  if (closing.isRunning() || !ConfirmManager::Instance || !QuormLocalize::Instance()) return;
  ConfirmManager::Instance->Display(QuormLocalize::TranslateText(question), [way] {
    // The answer may come after the menu is gone, so the callback captures just the way and looks
    // the instance up again.
    if (instance) instance->closing = instance->Start(instance->IEClose(way));
  });
}

rt::Routine PauseMenu::IEClose(Way way) {
  std::optional<ScreenManager::Decision> leaving;
  // Leaving takes its Decision before the first wait and keeps it in the routine until the screen
  // changes; going on needs none, and the optional stays empty.
  if (way != Way::Continue) {
    leaving.emplace();
    // The hold ends here, ahead of the awaits, and OnDeactivate releases it again once the object
    // hides.
    timeScale.Release();
    co_await LeavingStage::AdvertBreak();
  }
  co_await FrameInOut::SlideOut(_frameInOut);

  if (Localize::Instance()) Localize::Instance()->Load();
  SoundManager::UpdateVolume();
  if (JoystickSelection::Instance) JoystickSelection::Instance->UpdateDisplay();
  // Hiding runs OnDeactivate, which for Continue is what lets the clock go on, so it comes after
  // the slide-out.
  object().active(false);
  if (way == Way::Continue) co_return;

  // Nothing that lies over the stage outlives it.
  Overlays::DismissAll();
  GameClock::scale(1);
  if (way == Way::Retry) ResetKeepingCraft();
  leaving->ChangeScreen(way == Way::Retry ? ScreenData::Screen::Stage : ScreenData::Screen::Main);
}
