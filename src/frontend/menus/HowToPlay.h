#pragma once

#include <string>
#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Component.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

/// An overlay that pages through the instruction pictures in the options' language.
class HowToPlay : public rt::Component {
 public:
  static void Describe(rt::Type<HowToPlay>& type);

  rt::Ref<rt::Transform> panelParent;  ///< Holds the pages side by side.
  int maxPage = 4;
  rt::EventList callback;  ///< For going on from the last page.
  std::vector<rt::Ref<rt::Image>> panels;
  float pageWidth = 800;
  /// The label of the button that turns the pages; it names what the next press does, by the rows of
  /// the option texts that say so before the last page and on it.
  rt::Ref<rt::Text> nextLabel;
  std::string nextTextKey, lastTextKey;

  int currentPage = 0;

  /// What button A does.
  void NextPage();
  /// Slides to `currentPage`.
  void ChangePage() const;

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void ShowNextLabel() const;
};
