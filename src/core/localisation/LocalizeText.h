#pragma once

#include <string>

#include "runtime/scene/Component.h"

namespace rt {
class Text;
}

/// Fills a text from the option texts, each time that it is activated.
class LocalizeText : public rt::Component {
 public:
  static void Describe(rt::Type<LocalizeText>& type);

  std::string key;         ///< The number of a row.
  rt::Ref<rt::Text> text;  ///< Left out, the one on this object.

 protected:
  void OnActivate() override;
};
