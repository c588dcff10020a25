#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Image;
}

/// The manual within the option menu: a strip of pictures that left and right page through.
class MenuOptionManual : public rt::Component {
 public:
  static void Describe(rt::Type<MenuOptionManual>& type);

  rt::Ref<rt::Transform> panelParent;  ///< The strip.
  int maxPage = 4;
  std::vector<rt::Ref<rt::Image>> panels;  ///< They get the pages in the options' language.
  float pageWidth = 1280;

  /// -1 or 1.
  void TurnPage(int direction);

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override { Rewind(); }

 private:
  void Rewind();

  int currentPage = 0;
};
