/*
 * Moves a text box once a frame in the IEScroll routine, which passes the position through
 * coasting, the spring's stop, the choice of paragraphs, a refill and the hold at the ends. The
 * pointer handlers run beside it: they set the drag flag and leave the last drag step in
 * _deltaValue, which becomes the speed on release. A refill is due when _realIndex and _applyIndex
 * differ.
 */
#include "frontend/menus/QXTextAlign.h"

#include "runtime/input/Input.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace {

constexpr float START_DELAY = 0.1F;
constexpr float MARGIN = 5;
constexpr float SPEED_KEPT_PER_FRAME = 0.98F;

}  // namespace

void QXTextAlign::Describe(rt::Type<QXTextAlign>& type) {
  RT_FIELDS(type, _isSpring, _springValue, _viewPort, _txtLabels, _texts);
}
RT_REGISTER(QXTextAlign);

bool QXTextAlign::IsComplete() const {
  const auto isLabel = [](rt::Ref<rt::RectTransform> label) {
    return label && label->object().As<rt::Text>();
  };
  return Require(_viewPort && object().As<rt::RectTransform>(), "_viewPort or its own rectangle") &&
         Require(_txtLabels.size() == LABEL_COUNT && std::ranges::all_of(_txtLabels, isLabel), "_txtLabels",
                 "not three texts") &&
         Require(_texts.size() >= LABEL_COUNT, "_texts", "fewer than three");
}

void QXTextAlign::OnActivate() {
  // A failed check returns before _content is set, which is why resetTextBox and OnDrag test it
  // for null.
  if (!IsComplete()) return;
  _content = object().Get<rt::RectTransform>();
  _maxIndex = std::ssize(_texts) - LABEL_COUNT;
  Start(IEScroll());
}

void QXTextAlign::resetTextBox() const {
  if (!_content) return;
  float depth = 0;
  for (int i = 0; i < LABEL_COUNT; ++i) {
    rt::RectTransform& label = *_txtLabels[i];
    rt::Text& text = *label.object().Get<rt::Text>();
    label.at({MARGIN, -depth});
    // The text goes in before PreferredHeight is read, since the height depends on it and places
    // the next label.
    text.text = _texts[_realIndex + i];
    label.size = {0, text.PreferredHeight()};
    depth += label.size.y;
  }
  _content->size = {MARGIN, depth};
}

float QXTextAlign::LabelHeight(int index) const { return _txtLabels[index]->size.y; }

float QXTextAlign::Limit() const { return _content->size.y - _viewPort->area().height; }

void QXTextAlign::Grab() {
  _deltaValue = 0;
  _isDrag = true;
}

void QXTextAlign::OnDrag(const rt::PointerEvent& event) {
  if (!_content) return;
  _deltaValue = event.canvasDelta.y;
  _content->at(_content->at() + rt::Vec2(0, _deltaValue));
}

rt::Routine QXTextAlign::IEScroll() {
  co_await rt::Seconds(START_DELAY);
  resetTextBox();
  while (true) {
    co_await rt::NextFrame();
    float pos = ChooseParagraphs(EndSpring(Coast(_content->at().y)));
    if (_realIndex != _applyIndex) {
      pos = Refill(pos);
      co_await rt::EndOfFrame();
    }
    _content->at({0, HoldAtEnds(pos)});
  }
}

float QXTextAlign::Coast(float pos) {
  if (rt::Input::pointerPressed()) {
    Grab();
  } else if (rt::Input::pointerReleased()) {
    _isDrag = false;
  }
  if (_isDrag) return pos;
  // The position takes the full old speed, and 0.98 of it is kept: 10 units now, 9.8 in the next
  // frame.
  return pos + std::exchange(_deltaValue, _deltaValue * SPEED_KEPT_PER_FRAME);
}

float QXTextAlign::EndSpring(float pos) {
  if (_isSpringBackZero && pos >= 0) {
    _isSpringBackZero = false;
    _deltaValue = pos = 0;
  }
  if (_isSpringBackMax && pos <= Limit()) {
    _isSpringBackMax = false;
    _deltaValue = 0;
    pos = Limit();
  }
  return pos;
}

float QXTextAlign::ChooseParagraphs(float pos) {
  // With labels of 300 the index goes up past 650 and down below 250; the gap keeps it from
  // flipping between the two.
  if (_realIndex < _maxIndex && pos > LabelHeight(0) + LabelHeight(1) + SCROLL_SHIFT_OFFSET) {
    ++_realIndex;
    return pos - LabelHeight(1);
  }
  if (_realIndex >= 1 && pos < LabelHeight(0) - SCROLL_SHIFT_OFFSET) {
    --_realIndex;
    return pos + LabelHeight(1);
  }
  return pos;
}

float QXTextAlign::Refill(float pos) {
  const bool isGoingDown = _realIndex > std::exchange(_applyIndex, _realIndex);
  // Reads the labels at each call, so the heights before the refill are taken off and those after
  // it are added.
  const auto anchor = [&] { return LabelHeight(0) + (isGoingDown ? 0 : LabelHeight(1)); };
  pos += (isGoingDown ? SCROLL_SHIFT_OFFSET : -SCROLL_SHIFT_OFFSET) - anchor();
  resetTextBox();
  return pos + anchor();
}

float QXTextAlign::HoldAtEnds(float pos) {
  if (pos < 0) {
    if (!_isSpring) return 0;
    // From -120 with a spring of 50 the next frames give -70 and -20, then EndSpring turns 30 into
    // 0.
    _isSpringBackZero = true;
    _deltaValue = _springValue;
  } else if (Limit() <= 0) {
    return 0;
  } else if (pos > Limit()) {
    if (!_isSpring) return Limit();
    _isSpringBackMax = true;
    _deltaValue = -_springValue;
  }
  return pos;
}
