#pragma once

#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Component.h"

namespace rt {
class Image;
}

/// An overlay that pages through the instruction pictures in the options' language.
class HowToPlay : public rt::Component {
 public:
  static void Describe(rt::Type<HowToPlay>& type);

  rt::Ref<rt::Transform> panelParent;  ///< Holds the pages side by side.
  int maxPage = 4;
  rt::EventList callback;  ///< For going on from the last page.
  std::vector<rt::Ref<rt::Image>> panels;
  float pageWidth = 800;

  int currentPage = 0;

  /// What button A does.
  void NextPage();
  /// Slides to `currentPage`.
  void ChangePage() const;

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
};
