#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/InputType.h"
#include "core/screens/GameClock.h"
#include "runtime/host/SystemLanguage.h"
#include "runtime/scene/Object.h"

namespace rt {
class Text;
}
class MenuOptionSelect;
class MenuOptionSelectContinue;
class MenuOptionSelectGauge;
class MenuOptionSelectGaugeFloat;
class MenuOptionSelectLanguage;
class MenuOptionSelectNumber;
class MenuOptionText;
class OptionGroup;

/// The overlay with the pages of options. It stops the clock, and its background is the image on its object.
///
/// Volumes and the filter apply at once. Changed rules of the game are saved only by returning to the title.
class OptionMenu : public rt::Component {
 public:
  static constexpr int MAIN_PAGE = 0;
  static constexpr int CONTROLLER_PAGE = 4;
  static constexpr int BUTTONS_PAGE = 5;  ///< Reached from the controller page, whose rows it keeps.

  /// By the language row's index.
  static constexpr std::array Languages{rt::SystemLanguage::Japanese, rt::SystemLanguage::English,
                                        rt::SystemLanguage::Korean};

  static void Describe(rt::Type<OptionMenu>& type);

  rt::Ref<MenuOptionText> menuFirst;  ///< Selected on opening; optional.
  std::vector<rt::Ref<OptionGroup>> groups;
  rt::Ref<rt::Text> title;
  rt::Ref<rt::Text> windowText;  ///< The selected row's help line.
  rt::Ref<MenuOptionSelect> filter;
  rt::Ref<MenuOptionSelectGauge> se, bgm;
  rt::Ref<MenuOptionSelectNumber> ownMachine, optionAttack;
  rt::Ref<MenuOptionSelectContinue> continueNum;
  rt::Ref<MenuOptionSelectLanguage> language;
  rt::Color clearColor;  ///< The background while the filter row is selected, so that the filter shows.
  rt::Ref<rt::Object> popupObject;
  rt::Ref<rt::Text> popupText;
  rt::Ref<MenuOptionSelectGaugeFloat> sensitivity;
  rt::Ref<MenuOptionSelect> controllerType, turnReverse, vibration;

  static rt::Ref<OptionMenu> Instance() { return instance; }
  /// False without a menu.
  static bool isShown() { return instance && instance->object().active(); }

  /// English for a language that the row does not list.
  static int LanguageIdToIndex(int id);
  static int DefaultLanguageIndex();

  /// Does nothing without a menu, or on a scene that has no options.
  static void Open();
  void Close() { Leave(Way::Resume); }
  void ToTitle() { Leave(Way::Title); }
  /// One step back: no to a question, else out of the page, else out of the menu.
  void Back();

  void ChangeGroup(int index);
  rt::Routine ShowControllerPopup();
  void OnCloseControllerSetting();

  // Each asks first.
  void OnInitDisplay();
  void OnInitSound();
  void OnInitGame();
  void OnInitScore();
  void OnInitController();
  void OnInitAll();

  void SetWindowMessage(std::string_view key) const;
  void OnPopupButton(bool result);
  /// A question is shown, or about to be.
  bool isAsking() const { return popupCallback != nullptr; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void Verify() override { IsComplete(); }

 private:
  enum class Way { Resume, Title };

  bool IsComplete() const;
  void LoadRows();
  void LoadGameRows() const;
  void LoadControllerRows() const;
  void BindRows() const;
  void RememberSelection() const;
  void ReadPad();
  void Confirm(rt::Ref<MenuOptionText> row);

  /// Asks the text of a key. No returns to the page unless `onNo` says otherwise.
  void Ask(std::string messageKey, std::function<void()> onYes, std::function<void()> onNo = {});
  void AskToReset(std::string messageKey, void (OptionMenu::*reset)());
  rt::Routine ShowPopup(std::string messageKey);

  void ResetDisplay();
  void ResetSound();
  void ResetGame();
  void ResetController();

  bool HasGameChanges() const;
  void Leave(Way way);
  void SaveConfigData() const;
  void SaveConfigDataWithoutGameSetting() const;
  void Finish(Way way);

  static inline rt::Ref<OptionMenu> instance;

  int currentGroup = MAIN_PAGE;
  ClockStop timeScale;
  std::function<void(bool)> popupCallback;

  // What the controller page has confirmed so far.
  bool bufferVibration = false;
  bool bufferTurnReverse = false;
  float bufferSensitivity = 1;
  InputType bufferControllerType = InputType::TypeC;
};
