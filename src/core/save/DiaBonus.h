#pragma once

#include <memory>

#include "core/save/DateTime.h"
#include "runtime/scene/Component.h"

namespace rt {
class Button;
class Sprite;
class Text;
}  // namespace rt
class DiaDisplay;

/// The button for the free gems, with the countdown to the next ones.
class DiaBonus : public rt::Component {
 public:
  static void Describe(rt::Type<DiaBonus>& type);

  rt::Ref<rt::Button> mButton;
  int mValue = 30;
  rt::Ref<rt::Text> mDisplay;
  rt::Ref<DiaDisplay> mDiaDisplay;      ///< Optional.
  std::shared_ptr<rt::Sprite> _getdia;  ///< Shown when the bonus is taken.

  void ClickButton();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// One for all buttons, so that the title's and the shop's do not both pay.
  static inline DateTime& mBonusTime = rt::Static<DateTime>();
};
