#pragma once

#include <string>

#include "runtime/scene/Component.h"

namespace rt {
class Image;
}

/// Shows the sprite of the option language, each time that it is activated.
class LocalizeImage : public rt::Component {
 public:
  static void Describe(rt::Type<LocalizeImage>& type);

  std::string key;           ///< The sprite's name.
  rt::Ref<rt::Image> image;  ///< Left out, the one on this object.

 protected:
  void OnActivate() override;
};
