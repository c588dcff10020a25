#pragma once

#include "core/screens/ScreenBase.h"

/// The privacy notice. All that it shows and does is in its scene.
class GdprSceneManager : public ScreenBase {
 public:
  static void Describe(rt::Type<GdprSceneManager>& type);
};

/// The two pages of the privacy notice.
class OptionGdprPopup : public rt::Component {
 public:
  static void Describe(rt::Type<OptionGdprPopup>& type);

  rt::Ref<rt::Object> _panel01;
  rt::Ref<rt::Object> _panel02;
};
