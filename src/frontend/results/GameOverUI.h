#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/screens/GameClock.h"
#include "frontend/results/ContinueChoice.h"
#include "runtime/scene/Object.h"

namespace rt {
class Text;
}
class ContinueDiaDisplay;
class Scriptableobject_Advice;

/// The continue popup in its arcade form, with a count-down and a scrolling line of advice. The HUD uses
/// ContinuePopup; this one is shown by Scene/Dev/GameOver.
class GameOverUI : public rt::Component {
 public:
  using SELECTOR = ContinueChoice::SELECTOR;

  static void Describe(rt::Type<GameOverUI>& type);

  rt::Ref<rt::Object> gameOverUI, continueUI;
  rt::Ref<rt::Text> textAdvice;
  float moveSpeedAdvice = 1;  ///< Canvas units a frame.
  std::shared_ptr<Scriptableobject_Advice> adviceData;
  rt::Ref<rt::Object> buttonPause;
  std::vector<rt::Ref<rt::Object>> continueCounter;  ///< A digit for each second, from 0 up.
  rt::Ref<ContinueDiaDisplay> diaDisplay;
  rt::Ref<rt::Object> shopConfirm;  ///< Its own question for a shortage of gems.

  std::function<void()> clickActOK, clickActNG;

  void OpenUI();
  void CloseUI();
  void OnTapButtonYes();
  void OnTapButtonNo();
  void ClickConfirmYes();
  void ClickConfirmNo() { ShowShopConfirm(false); }
  void ReturnTitle();

 protected:
  void OnFrame() override;
  void OnDeactivate() override;
  void OnAppPause(bool isPaused) override;

 private:
  bool isAsking() const;
  rt::Routine IECountDown();
  void ShowSecondsLeft() const;
  void OpenGameOver();
  void ShowShopConfirm(bool isShown);
  void SetAdvice() const;
  /// A tap or a press of B.
  void Hurry();

  ClockStop tmpTimeScale;
  float continueLimitTimer = 0;  ///< Seconds left.
  bool isContinue = false;
  bool counterLock = false;  ///< Holds the count-down for one frame.
  bool confirmLock = false;  ///< Holds it while the shortage question is shown.
  ContinueChoice selector{"Continue/ButtonYes", "Continue/ButtonNo"};
  rt::RoutineHandle countDown;
};
