#pragma once

#include <functional>
#include <vector>

#include "core/screens/GameClock.h"
#include "frontend/results/ContinueChoice.h"
#include "runtime/scene/Object.h"

namespace rt {
class Button;
class Text;
}  // namespace rt
class ContinueDiaDisplay;
class FrameInOut;

/// Opens when the last life is lost: a page that sells continues, then one with the game's result.
class ContinuePopup : public rt::Component {
 public:
  using SELECTOR = ContinueChoice::SELECTOR;
  enum class Page { Hidden, Continue, GameOver };

  static void Describe(rt::Type<ContinuePopup>& type);

  rt::Ref<FrameInOut> _frameInOutCotinue;
  rt::Ref<rt::Object> gameOverUI, continueUI;
  rt::Ref<rt::Object> buttonPause;
  rt::Ref<ContinueDiaDisplay> diaDisplay;
  rt::Ref<rt::Text> _difficulty, _score, _highscore, _reward;
  rt::Ref<rt::Button> _reward_continue, _reward_gameover;
  std::vector<rt::Ref<rt::Object>> _dia_clear;  ///< One gem for each cleared stage.

  std::function<void()> clickActOK, clickActNG;

  Page page() const;

  /// The continue page for a credit above 0, else the game-over page.
  void OpenUI(int credit);
  void OpenContinue();
  void OpenGameOver();
  void CloseUI();

  // The continue page
  void OnTapButtonYes() { BuyContinue(false); }
  void OnTapButtonFullpowerYes() { BuyContinue(true); }
  void OnTapButtonNo();
  void AdvertContinue();
  void ClickConfirmYes() const;

  // The game-over page
  void AdvertGameover();
  void ReturnTitle() { Leave(false); }
  void Retry() { Leave(true); }
  void Share() const;
  void OpenReview() const;

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  enum class Payment { NoneDue, Due, Paid };

  /// Whether the continue page is shown and has not been answered.
  bool isAsking() const;
  /// Once a way out is under way, its own or another's, the popup answers nothing more.
  bool isLeaving() const;
  void BuyContinue(bool isFullpower);
  rt::Routine IEDecline();
  void SetResult();
  void Leave(bool isRetry);
  rt::Routine IELeave(bool isRetry);

  bool isOpened = false;
  bool isContinue = false;
  bool isResultOfPlayer2 = false;  ///< Player 1 is not in the game.
  int stage_clear_reward = 0;      ///< Stages cleared in this game.
  int dia0 = 0;                    ///< The gems that they pay.
  Payment dia_point = Payment::NoneDue;
  ContinueChoice selector{"continue/Frame_In_Out/ButtonYes", "continue/Frame_In_Out/ButtonNo"};
  ClockStop clockStop;  ///< Held while the continue page asks.
  rt::RoutineHandle declining, leaving;
};
