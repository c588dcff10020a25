#pragma once

#include <memory>
#include <string_view>

#include "frontend/title/SelectMenuSystem.h"

namespace rt {
class Button;
class CanvasGroup;
class Sprite;
}  // namespace rt
class TitleMenuUnderText;

/// The window that the title opens: the difficulty, the start and the ranking, and a page that tunes the
/// craft. It finds its pages and their controls below "MenuWindow/Base".
class TitleMenu : public SelectMenuSystemMessageTarget {
 public:
  /// The pages.
  enum class MainID { MIN = -1, MainMenu, Option, MAX };
  /// The pad's entries on the main page; `Option` is the ranking.
  enum class MainMenuID { MIN = -1, Difficult, Option, NUM };
  enum class OptionID { MIN = 0, Speed = 0, Rotate, Back, MAX };

  // What OnEnterMenu takes.
  static constexpr int NO_ENTRY = -1;
  static constexpr int START_ENTRY = 0;
  static constexpr int OPTION_ENTRY = 1;
  static constexpr int REWARD_ENTRY = 4;
  static constexpr int SHARE_ENTRY = 5;

  static void Describe(rt::Type<TitleMenu>& type);

  rt::Ref<TitleMenuUnderText> underText;
  rt::Ref<rt::Object> _lockHard, _lockVeryhard;
  rt::Ref<rt::Button> _reward, _moregames;
  int difficultNum = 7;  ///< Difficulty values, used or not.
  rt::Ref<rt::CanvasGroup> canvasGroup;
  /// The notices that say how to unlock hard and very hard.
  std::shared_ptr<rt::Sprite> _clearNormal, _clearHard;
  rt::Ref<rt::Object> startMark;  ///< Shown while the pad would start the game; optional.

  void OnEnterMenu(int index) override;
  void SelectDifficulty(int index) const;
  void OnClickStart();
  void SelectMenu(int menuID, MainID page, bool isCallSE);
  /// For the buttons that turn the page.
  void ShowPage(MainID page);

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDeactivate() override;
  void Verify() override { IsComplete(); }

 private:
  /// Any pad in this frame. All are presses but the two that say held.
  struct Pad {
    static Pad Read();

    bool isLeft, isRight, isUp, isDown;
    bool isELEFT, isERIGHT;  ///< Held.
    bool isOK, isCansel;
  };

  bool IsComplete() const;
  /// The T at a path below the menu's window, or none.
  template <class T>
  rt::Ref<T> Part(std::string_view path) const;

  void Navigate(const Pad& pad);
  void StepDifficulty(int direction) const;
  void UpdateSelect(bool isUp);
  void ShowSelection() const;
  void Confirm();
  void Cancel();
  void LeaveOptionPage();

  /// Shows the notice of a difficulty that is locked, and answers whether it is.
  bool RefuseIfLocked(int difficulty) const;
  void StartGame(bool isPlayer2);
  static rt::Routine IEJikiSelectScene(rt::Ref<TitleMenu> menu);
  void OfferReward() const;

  MainID mainID = MainID::MainMenu;
  MainMenuID m_menuID = MainMenuID::Difficult;
  OptionID optionID = OptionID::Speed;
  bool isNextScene = false;  ///< A start is under way.
  bool isStartClick = false;
  bool isRankingBack = false;  ///< The ranking view has closed in this frame.
};
