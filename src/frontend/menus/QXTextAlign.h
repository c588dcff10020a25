#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.h"
#include "runtime/ui/Handlers.h"

namespace rt {
class RectTransform;
}

/// A box that scrolls any number of paragraphs through three labels, with inertia and a spring at both ends.
/// A refill needs room: with more than three paragraphs, each must be well taller than the view.
/// Positions are the box's anchored y: 0 shows the top, and more shows what lies further down.
class QXTextAlign : public rt::Component, public rt::PressHandler, public rt::DragHandler {
 public:
  static constexpr int LABEL_COUNT = 3;
  /// How far past a label's edge the box must be for a refill.
  static constexpr float SCROLL_SHIFT_OFFSET = 50;

  static void Describe(rt::Type<QXTextAlign>& type);

  bool _isSpring = true;    ///< Otherwise the box stops dead at the ends.
  float _springValue = 50;  ///< Units a frame.
  rt::Ref<rt::RectTransform> _viewPort;
  std::vector<rt::Ref<rt::RectTransform>> _txtLabels;  ///< From the top down, each with a Text.
  std::vector<std::string> _texts;                     ///< At least one for each label.

  /// Fills the labels and stacks them.
  void resetTextBox() const;

  void OnPointerDown(const rt::PointerEvent& /*event*/) override { Grab(); }
  void OnPointerUp(const rt::PointerEvent& /*event*/) override { _isDrag = false; }
  void OnDrag(const rt::PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override { StopRoutines(); }
  void Verify() override { IsComplete(); }

 private:
  bool IsComplete() const;
  float LabelHeight(int index) const;
  /// The position that shows the bottom.
  float Limit() const;

  void Grab();
  rt::Routine IEScroll();
  // The steps of a frame. Each takes the position and answers the new one.
  float Coast(float pos);
  float EndSpring(float pos);
  float ChooseParagraphs(float pos);
  float Refill(float pos);
  float HoldAtEnds(float pos);

  rt::Ref<rt::RectTransform> _content;  ///< Its own.
  bool _isSpringBackZero = false;
  bool _isSpringBackMax = false;
  bool _isDrag = false;
  int _applyIndex = 0;  ///< The paragraph in the first label.
  int _realIndex = 0;   ///< The one that the position asks for.
  int _maxIndex = 0;
  float _deltaValue = 0;  ///< Units a frame.
};
