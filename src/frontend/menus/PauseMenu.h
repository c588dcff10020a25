#pragma once

#include <string_view>
#include <vector>

#include "core/screens/GameClock.h"
#include "runtime/scene/Object.h"

namespace rt {
class Image;
}
class FrameInOut;

/// The overlay that pauses a stage: three settings that are saved at once, and the ways to go on or leave.
class PauseMenu : public rt::Component {
 public:
  static void Describe(rt::Type<PauseMenu>& type);

  rt::Ref<FrameInOut> _frameInOut;
  rt::Ref<rt::Image> _sound_on, _sound_off;
  rt::Ref<rt::Image> _right, _left;       ///< The side of the on-screen buttons.
  std::vector<rt::Ref<rt::Image>> _type;  ///< One for each control type.

  static rt::Ref<PauseMenu> Instance() { return instance; }
  /// False without a menu.
  static bool isShown() { return instance && instance->object().active(); }
  /// Whether there is a menu and the active scene is one that it opens on.
  static bool CanOpen();

  void Open();
  /// Slides the menu out, then lets the game go on.
  void Close();

  void OnClickContinue() { Close(); }
  void OnClickSound();
  void OnClickButton();
  void OnClickOperationType();
  void OnClickMenu();
  void OnClickRetry();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  enum class Way { Continue, Title, Retry };

  void ShowSettings() const;
  void AskToLeave(std::string_view question, Way way);
  rt::Routine IEClose(Way way);

  static inline rt::Ref<PauseMenu> instance;

  ClockStop timeScale;
  rt::RoutineHandle closing;
};
