#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "core/screens/GameClock.h"

namespace rt {
class Sprite;
}
class ConfirmSceneManager;

/// Fills the game's one dialog with a question or a notice, and shows it.
class ConfirmManager : public Orlenta::Singleton<ConfirmManager> {
 public:
  using Action = std::function<void()>;

  static void Describe(rt::Type<ConfirmManager>& type);

  rt::Ref<ConfirmSceneManager> _scenemanager;
  rt::Ref<rt::Object> _no, _yes, _close;

  /// A question. On yes the dialog closes and then `method` runs.
  void Display(std::string text, Action method);
  /// A question that stops the clock. On yes `method` runs with the dialog still open, and closes it itself.
  void DisplayIngame(std::string text, Action method);
  /// A notice with a close button.
  void Result(std::string text);
  void Result(std::shared_ptr<rt::Sprite> image);

  void Callback() const;
  bool getActive() const;
  void AndroidBack() const;

  /// The scale at which play goes on after the open in-play question; 0 when there is none.
  float getTimescale() const { return timeScale.isHeld() ? GameClock::scale() : 0; }
  /// Lets go of the clock.
  void resetTimescale() { timeScale.Release(); }
  bool isIngame() const { return _isIngame; }

 private:
  enum class Kind { Notice, Question, IngameQuestion };

  void Show(Kind kind, std::string text, std::shared_ptr<rt::Sprite> image = nullptr);

  Action callback;
  ClockStop timeScale;
  bool _isIngame = false;
};
