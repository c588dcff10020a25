/*
 * Hands the string, style and rectangle to a text block on every measure and paint, so edits to
 * the fields need no notification.
 */
#include "runtime/ui/Text.h"

#include "runtime/ui/RectTransform.h"
#include "runtime/ui/text/TextBlock.h"

namespace rt {

void Text::Describe(Type<Text>& type) {
  type.Extends<Graphic>();
  RT_FIELDS(type, text, size, align, fit, bold, tracking, lineHeight, outline, outlineColor, shadow);
}
RT_REGISTER(Text);

Text::Text() : block(std::make_unique<TextBlock>()) { solid = false; }

// Defined here because destroying the block needs its complete type, which the header only
// declares.
Text::~Text() = default;

float Text::PreferredHeight() const {
  return block->Measure(text, *this, RectTransform::AreaOf(object()).width).y;
}

void Text::Paint(Painter& painter, const Rect& bounds) { block->Paint(painter, text, *this, bounds, color); }

}  // namespace rt
