#pragma once

#include <vector>

#include "core/data/ScreenData.h"
#include "core/screens/GameClock.h"
#include "runtime/scene/Object.h"

/// Base of every screen, full or overlay. It registers with the ScreenManager under its id.
class ScreenBase : public rt::Component {
 public:
  static void Describe(rt::Type<ScreenBase>& type);

  int screenID = 0;
  bool isInit = false;                       ///< For the derived screen's own use.
  std::vector<rt::Ref<rt::Object>> MainObj;  ///< Shown and hidden with the screen.
  bool isActive = false;

  /// True hides the screen and pops the back-key stack; false shows it and pushes its id.
  virtual void SetActive(bool isHide);
  /// In the frame in which a change shows the screen.
  virtual void Load() {}
  /// When the change's splash has begun to lift.
  virtual void Init() {}
  /// Just before a change hides the screen.
  virtual void Close() {}
  /// The back key, while the screen is on top.
  virtual void AndroidBack() {}
  /// A full screen's controls answer no tap while a change of screen is under way.
  void SetUsable(bool isUsable) const;

  bool getActive() const { return isActive; }
  rt::Object& thisObj() const { return object(); }

 protected:
  void OnCreate() override;

 private:
  void CoverScreenBelow(bool isCovering);

  ClockStop clockStop;
};
