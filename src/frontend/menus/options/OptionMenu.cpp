/*
 * Shows the option pages, turns pad input into moves between rows, and writes the chosen values
 * back to the settings. Opening fills the rows from OptionSetting and binds their callbacks; Leave
 * saves the rows and hides the menu through Finish. Controller options take a detour through the
 * buffer members, which fill their rows and receive the rows' values once the page is confirmed.
 * Questions go through Ask, which stores a callback, and OnPopupButton, which takes it out and
 * calls it. While that callback is set, isAsking keeps the pad away from the rows.
 */
#include "frontend/menus/options/OptionMenu.h"

#include "core/framework/OwnInstance.h"
#include "core/input/InputApp.h"
#include "core/input/InputUpdater.h"
#include "core/input/JoystickSelection.h"
#include "core/localisation/Localize.h"
#include "core/save/ScoreManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "core/sound/SoundManager.h"
#include "frontend/menus/options/MenuOptionSelect.h"
#include "frontend/menus/options/MenuOptionSelectGauge.h"
#include "frontend/menus/options/OptionGroup.h"
#include "frontend/results/RankingManager.h"
#include "runtime/host/Device.h"
#include "runtime/scene/Scenes.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "stage/effects/ScreenFilter.h"

namespace {

// The keys of the questions.
constexpr auto RESET_ALL = "65";
constexpr auto RESET_DISPLAY = "70";
constexpr auto RESET_SCORES = "74";
constexpr auto RESET_GAME = "75";
constexpr auto RESET_SOUND = "79";
constexpr auto SAVE_AND_GO_TO_TITLE = "99";
constexpr auto DROP_GAME_CHANGES = "100";
constexpr auto RESET_CONTROLLER = "119";

constexpr std::array<std::string_view, 3> SCENES_WITHOUT_OPTIONS{"Empty", "ending", "UI_"};

/// The index of "on" in a row of off and on.
constexpr int ON = 1;

// Assumes that the settings exist; Open checks for them before it shows the menu.
OptionSetting& Options() { return *OptionSetting::Instance(); }

// A scene may have no filter. Then nothing is switched, and the row's index still reaches the
// settings on saving.
void ShowFilter(bool isOn) {
  if (ScreenFilter::instance) ScreenFilter::instance->SetFilter(isOn);
}

// Null when nothing is selected or the selected object has no T, so the type asked for tells a row
// from an answer button.
template <class T>
rt::Ref<T> Selected() {
  const rt::Ref<rt::Object> selected = rt::EventSystem::selected();
  return selected ? selected->Get<T>() : nullptr;
}

// Takes the member to write, so one function serves both gauges: with &OptionSetting::bgmVolume, a
// slider set to 7 stores 7 there. The value must be stored before UpdateVolume, which is not
// passed any.
std::function<void(int)> VolumeSetter(int OptionSetting::*volume) {
  return [volume](int value) {
    Options().*volume = value;
    SoundManager::UpdateVolume();
  };
}

}  // namespace

void OptionMenu::Describe(rt::Type<OptionMenu>& type) {
  RT_FIELDS(type, menuFirst, groups, title, windowText, filter, se, bgm, ownMachine, optionAttack,
            continueNum, language, clearColor, popupObject, popupText, sensitivity, controllerType,
            turnReverse, vibration);
  RT_OPERATIONS(type, Open, Close, ToTitle, Back, ChangeGroup, ShowControllerPopup, OnCloseControllerSetting,
                OnInitDisplay, OnInitSound, OnInitGame, OnInitScore, OnInitController, OnInitAll,
                OnPopupButton);
}
RT_REGISTER(OptionMenu);

// Pages are reached by fixed index, so the list needs at least CONTROLLER_PAGE + 1 = 5 entries,
// none of them empty. A missing BUTTONS_PAGE passes, since ChangeGroup refuses an index past the
// end.
bool OptionMenu::IsComplete() const {
  const auto exists = [](rt::Ref<OptionGroup> page) { return bool(page); };
  return Require(groups.size() > CONTROLLER_PAGE && std::ranges::all_of(groups, exists), "groups",
                 "incomplete") &&
         Require(title && windowText && popupObject && popupText, "title, windowText or the popup") &&
         Require(filter && se && bgm && ownMachine && optionAttack && continueNum && language &&
                     sensitivity && controllerType && turnReverse && vibration,
                 "one of the rows");
}

int OptionMenu::LanguageIdToIndex(int id) {
  auto found = std::ranges::find(Languages, static_cast<rt::SystemLanguage>(id));
  // English is in the list, so this second search succeeds and the result is a valid index:
  // Japanese gives 0, Korean 2, and French falls back to 1.
  if (found == Languages.end()) found = std::ranges::find(Languages, rt::SystemLanguage::English);
  return found - Languages.begin();
}

int OptionMenu::DefaultLanguageIndex() {
  return LanguageIdToIndex(static_cast<int>(rt::Device::systemLanguage()));
}

// Opening

void OptionMenu::OnCreate() {
  // IsComplete comes first, so an incomplete menu does not offer itself as the instance. The
  // object is hidden in either case and waits for Open.
  if (IsComplete() && Orlenta::AcceptFirstInstance(instance, *this)) object().KeepAcrossScenes();
  object().active(false);
}

void OptionMenu::Open() {
  if (!instance || !OptionSetting::Instance() || ScreenManager::isChanging()) return;
  if (std::ranges::count(SCENES_WITHOUT_OPTIONS, rt::Scenes::active().name) > 0) return;
  instance->object().active(true);
}

void OptionMenu::OnActivate() {
  popupObject->active(false);
  timeScale.Hold();
  Overlays::Open(object(), Overlays::Layer::Options);
  LoadRows();
  BindRows();
  // Replaces what the main page remembers, so an opening starts at menuFirst even if that page
  // keeps its history.
  if (menuFirst) groups[MAIN_PAGE]->lastSelected = menuFirst;
  ChangeGroup(MAIN_PAGE);
}

void OptionMenu::OnDeactivate() {
  timeScale.Release();
  Overlays::Close(object());
  // Drops an open question without running either answer. Otherwise isAsking would still hold at
  // the next opening.
  popupCallback = nullptr;
  rt::EventSystem::Select(nullptr);
  for (const rt::Ref<OptionGroup> page : groups) {
    // OnCreate hides an incomplete menu too, and its list may have empty entries.
    if (page) page->object().active(false);
  }
}

void OptionMenu::LoadRows() {
  const OptionSetting& options = Options();
  filter->Index(options.screenFileter ? ON : 0);
  se->Value(options.seVolume);
  bgm->Value(options.bgmVolume);
  LoadGameRows();
  language->Index(LanguageIdToIndex(options.language));

  // The controller options stop at the buffers here; ShowControllerPopup copies them into the rows
  // when their page opens.
  bufferVibration = options.Vibration;
  bufferControllerType = options.ControllerType;
  bufferTurnReverse = options.TurnReverse;
  bufferSensitivity = options.Sensitivity;
}

// Also serves Leave, to put the saved rules back into the rows when changes are dropped.
void OptionMenu::LoadGameRows() const {
  ownMachine->Value(Options().ownMachine);
  optionAttack->Value(Options().optionAttack);
  continueNum->Value(Options().continueNum);
}

// Assigning replaces the callbacks, so reopening the menu does not stack them. The filter's
// callback only switches the display, while those of the volumes write to the settings as well.
void OptionMenu::BindRows() const {
  filter->onChange = [](int index) { ShowFilter(index == ON); };
  bgm->onChange = VolumeSetter(&OptionSetting::bgmVolume);
  se->onChange = VolumeSetter(&OptionSetting::seVolume);
}

// Pages

void OptionMenu::ChangeGroup(int index) {
  if (!Require(index >= 0 && index < std::ssize(groups), "the page", "out of range")) return;
  currentGroup = index;
  // A page that is already active is not hidden in between, so it keeps its lastSelected. Pages
  // that get hidden forget theirs unless isSaveHistory is set.
  for (int i = 0; i < std::ssize(groups); ++i) groups[i]->object().active(i == index);
  title->text = MenuOptionText::TextOf(groups[index]->titleTextKey);
  // Cleared before a row is selected, because the row's OnSelect writes its own help line.
  SetWindowMessage("");
  rt::EventSystem::Select(nullptr);
  groups[index]->SetFirstSelect();
}

void OptionMenu::SetWindowMessage(std::string_view key) const {
  windowText->text = MenuOptionText::TextOf(key);
}

rt::Routine OptionMenu::ShowControllerPopup() {
  co_await rt::NextFrame();
  // A question may have come up during the awaited frame, and the page beneath it must not change.
  if (isAsking()) co_return;
  LoadControllerRows();
  ChangeGroup(CONTROLLER_PAGE);
}

void OptionMenu::LoadControllerRows() const {
  vibration->Index(bufferVibration ? ON : 0);
  controllerType->Index(static_cast<int>(bufferControllerType));
  turnReverse->Index(bufferTurnReverse ? ON : 0);
  sensitivity->Value(bufferSensitivity);
}

// Confirms the controller page. Saving reads the buffers alone, so edits that do not pass through
// here are not saved. The row's indices have to match the values of InputType for the cast to
// hold.
void OptionMenu::OnCloseControllerSetting() {
  bufferVibration = vibration->Index() == ON;
  bufferControllerType = static_cast<InputType>(controllerType->Index());
  bufferTurnReverse = turnReverse->Index() == ON;
  bufferSensitivity = sensitivity->Value();
  rt::LogInfo("Sensitivity: {}", bufferSensitivity);
  ChangeGroup(MAIN_PAGE);
}

// The pad

void OptionMenu::OnFrame() {
  // During a question the selection is an answer or nothing. RememberSelection would take that for
  // a lost row and select one on the page.
  if (!isAsking()) RememberSelection();
  if (Overlays::HasPad(object())) ReadPad();
  if (rt::Image* background = object().As<rt::Image>()) {
    background->color = Selected<MenuOptionSelect>() == filter ? clearColor : rt::BLACK;
  }
}

void OptionMenu::RememberSelection() const {
  OptionGroup& page = *groups[currentGroup];
  if (const auto row = Selected<MenuOptionText>()) {
    page.lastSelected = row;
  } else {
    // A tap beside the rows clears the selection, and the pad would have nothing to move from.
    page.SetFirstSelect();
  }
}

void OptionMenu::ReadPad() {
  // Without a row, directions do nothing here during a question, while A and B still reach it. If
  // up and down arrive in the same frame, down wins, being assigned last.
  const rt::Ref<MenuOptionText> row = isAsking() ? nullptr : Selected<MenuOptionText>();
  if (InputApp::isAllSelect(rt::PadButton::A)) return Confirm(row);
  if (InputApp::isAllSelect(rt::PadButton::B)) return Back();
  if (!row) return;

  rt::Ref<MenuOptionText> next;
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Up, rt::ANY_PAD)) next = row->onUpText;
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Down, rt::ANY_PAD)) next = row->onDownText;
  if (next) next->Select();
}

void OptionMenu::Confirm(rt::Ref<MenuOptionText> row) {
  // A row with no calls ignores A without a sound, and so does a question whose popup is not shown
  // yet.
  if (row ? row->onClick.calls().empty() : !popupObject->active()) return;
  SoundManager::CallSE("CURSOR");
  if (row) return row->Click();
  const auto answer = Selected<MenuOptionPopupButton>();
  // ShowPopup leaves no answer selected, so A pressed straight away counts as yes.
  answer ? answer->Click() : OnPopupButton(true);
}

void OptionMenu::Back() {
  // B is ignored in the frames between Ask and the popup's appearance.
  if (isAsking() && !popupObject->active()) return;
  SoundManager::CallSE("CURSOR");
  if (isAsking()) return OnPopupButton(false);
  if (currentGroup == MAIN_PAGE) return Close();
  // Only the buttons page hands the controller rows to the buffers on the way back. Leaving the
  // controller page by this route keeps the buffers as they were, and the next ShowControllerPopup
  // refills the rows from them.
  currentGroup == BUTTONS_PAGE ? OnCloseControllerSetting() : ChangeGroup(MAIN_PAGE);
}

// Questions

void OptionMenu::Ask(std::string messageKey, std::function<void()> onYes, std::function<void()> onNo) {
  // A second question is dropped, not queued.
  if (isAsking()) return;
  // ShowPopup clears the selection, so a plain no shows the current page again to get its row
  // back.
  if (!onNo) onNo = [this] { ChangeGroup(currentGroup); };
  // Set now and not when the popup appears, so that isAsking also covers the wait in ShowPopup.
  popupCallback = [onYes, onNo](bool isYes) { isYes ? onYes() : onNo(); };
  Start(ShowPopup(std::move(messageKey)));
}

rt::Routine OptionMenu::ShowPopup(std::string messageKey) {
  // The gap sets a question apart from the one before it.
  co_await rt::NextFrame();
  co_await rt::NextFrame();
  popupText->text = MenuOptionText::TextOf(messageKey);
  popupObject->active(true);
  rt::EventSystem::Select(nullptr);
}

void OptionMenu::OnPopupButton(bool result) {
  if (!popupObject->active()) return;
  popupObject->active(false);
  // Cleared before it runs, because an answer may ask again: in Leave, no leads to a second Ask,
  // which would be dropped while isAsking still held.
  if (const auto answer = std::exchange(popupCallback, nullptr)) answer(result);
}

// Resets

void OptionMenu::AskToReset(std::string messageKey, void (OptionMenu::*reset)()) {
  Ask(std::move(messageKey), [this, reset] {
    (this->*reset)();
    ChangeGroup(currentGroup);
  });
}

void OptionMenu::OnInitDisplay() { AskToReset(RESET_DISPLAY, &OptionMenu::ResetDisplay); }

void OptionMenu::OnInitSound() { AskToReset(RESET_SOUND, &OptionMenu::ResetSound); }

void OptionMenu::OnInitGame() { AskToReset(RESET_GAME, &OptionMenu::ResetGame); }

void OptionMenu::OnInitController() {
  Ask(RESET_CONTROLLER, [this] {
    ResetController();
    // Forgetting the remembered row makes the page start again at its firstSelect.
    groups[currentGroup]->lastSelected = nullptr;
    groups[currentGroup]->SetFirstSelect();
  });
}

void OptionMenu::OnInitScore() {
  Ask(RESET_SCORES, [this] {
    RankingManager::ResetRanking();
    ScoreManager::Instance()->ResetScore();
    ScoreManager::Instance()->Save();
    Finish(Way::Title);
  });
}

void OptionMenu::OnInitAll() {
  Ask(RESET_ALL, [this] {
    ResetDisplay();
    ResetSound();
    ResetGame();
    ResetController();
    // Saves directly, since Leave would ask once more about the changed rules.
    SaveConfigData();
    Finish(Way::Title);
  });
}

void OptionMenu::ResetDisplay() {
  filter->Index(0);
  ShowFilter(false);
}

// The gauges pass the values they are given to onChange, so the defaults are stored and applied at
// once.
void OptionMenu::ResetSound() {
  se->Value(OptionSetting::DefaultSeVolume);
  bgm->Value(OptionSetting::DefaultBgmVolume);
}

// Changes only the rows; the settings follow on saving, so Leave may still ask about the rules
// afterwards. The language goes back to that of the device, not to a fixed default.
void OptionMenu::ResetGame() {
  ownMachine->Value(OptionSetting::DefaultOwnMachine);
  optionAttack->Value(OptionSetting::DefaultOptionAttack);
  continueNum->Value(OptionSetting::DefaultContinueNum);
  language->Index(DefaultLanguageIndex());
}

// Sets the buffers first and the rows from them, so the reset counts even if the page is not
// confirmed.
void OptionMenu::ResetController() {
  bufferVibration = OptionSetting::DefaultVibration;
  bufferTurnReverse = OptionSetting::DefaultTurnReverse;
  bufferSensitivity = OptionSetting::DefaultSensitivity;
  bufferControllerType = OptionSetting::DefaultControllerType;
  LoadControllerRows();
}

// Leaving

bool OptionMenu::HasGameChanges() const {
  const OptionSetting& options = Options();
  // The language is not compared, although ResetGame sets it, so changing it alone raises no
  // question.
  return ownMachine->Value() != options.ownMachine || optionAttack->Value() != options.optionAttack ||
         continueNum->Value() != options.continueNum;
}

// Say 3 continues are saved, the row shows 5 and Close is called. Yes saves 5 and goes to the
// title, although Close asked to resume. No and then yes puts 3 back, saves the other options and
// resumes. No to both stays on the page.
void OptionMenu::Leave(Way way) {
  const auto saveAndGo = [this](Way goal) {
    SaveConfigData();
    Finish(goal);
  };
  if (!HasGameChanges()) return saveAndGo(way);

  // Captures by value, because the answers run after Leave has returned.
  const auto dropAndGo = [this, way] {
    LoadGameRows();
    SaveConfigDataWithoutGameSetting();
    Finish(way);
  };
  Ask(
      SAVE_AND_GO_TO_TITLE, [saveAndGo] { saveAndGo(Way::Title); },
      [this, dropAndGo] { Ask(DROP_GAME_CHANGES, dropAndGo); });
}

void OptionMenu::SaveConfigData() const {
  OptionSetting& options = Options();
  options.ownMachine = ownMachine->Value();
  options.optionAttack = optionAttack->Value();
  options.continueNum = continueNum->Value();
  SaveConfigDataWithoutGameSetting();
}

void OptionMenu::SaveConfigDataWithoutGameSetting() const {
  OptionSetting& options = Options();
  options.screenFileter = filter->Index() == ON;
  options.seVolume = se->Value();
  options.bgmVolume = bgm->Value();
  // The row's index has to stay within Languages, as at() throws for one outside it.
  options.language = static_cast<int>(Languages.at(language->Index()));
  options.Vibration = bufferVibration;
  options.ControllerType = bufferControllerType;
  options.TurnReverse = bufferTurnReverse;
  options.Sensitivity = bufferSensitivity;
  OptionSetting::Save();

  PlayerInfo::inputType(bufferControllerType);
  if (JoystickSelection::Instance) JoystickSelection::Instance->UpdateDisplay();
}

void OptionMenu::Finish(Way way) {
  // The saved language may have changed, so the texts are loaded again.
  if (Localize::Instance()) Localize::Instance()->Load();
  SoundManager::UpdateVolume();
  // Runs OnDeactivate, which releases the hold on the clock before the scale is set to 1 below.
  object().active(false);
  if (way == Way::Resume) return;

  const ScreenManager::Decision leaving;
  Overlays::DismissAll();
  InputUpdater::flgPause = true;
  GameClock::scale(1);
  leaving.ChangeScreen(ScreenData::Screen::Main);
}
