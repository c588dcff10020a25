#pragma once

#include <string>

#include "core/screens/ScreenBase.h"

namespace rt {
class Image;
}

namespace QX {

/// One button of a view that shows what MoreManager has fetched.
class MoreButton : public rt::Component {
 public:
  enum class MOREBUTTON_TYPE { GAME, MORE, START };

  static void Describe(rt::Type<MoreButton>& type);

  MOREBUTTON_TYPE _type = MOREBUTTON_TYPE::GAME;
  std::string packageInfo;  ///< The promoted game's package identifier.
  rt::Ref<rt::Image> _imgShadow;
  rt::Ref<rt::Image> _imgIcon;
  rt::Ref<rt::Image> _imgGotIt;

  void OnClick();
};

/// The screen of such a view.
class UIMoregames : public ScreenBase {};

}  // namespace QX
