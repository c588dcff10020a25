/*
 * Turns a styled text into placed glyph pictures and draws them. Measure and Paint both begin with
 * Shape, which leaves the layout alone while the text and its shaping style stay the same. Paint
 * then compares the setting and, if it differs, runs Fit to choose a size and wrap, then
 * SetGlyphs, which reads that size and those lines, so the order matters. Measure may leave the
 * shared layout wrapped to another width, since Paint draws from the stored marks and Fit wraps
 * again before they are rebuilt.
 */
#include "runtime/ui/text/TextBlock.h"

#include <limits>

#include "runtime/host/Device.h"
#include "runtime/ui/Painter.h"

namespace rt {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
constexpr Color SHADOW_COLOR{0, 0, 0, 0.6F};
constexpr float MIN_SIZE = 1;
constexpr float MAX_SIZE = 1000;
constexpr float SHRINK_STEP = 0.95F;
constexpr int MAX_SHRINK_STEPS = 18;  // Down to two fifths.

/// Ems from the middle of a line down to its baseline, which centres the display face's capitals.
constexpr float BASELINE_DROP = 0.33F;

/// Pixels. Larger glyphs are drawn at this size and magnified.
constexpr float MAX_GLYPH_SIZE = 320;
constexpr float MAX_OUTLINE = 64;
/// Below this many pixels to the em, letters that sit on whole pixels look unevenly spaced.
constexpr float FINE_SPACING_SIZE = 40;
constexpr float FINE_SPACING_STEPS = 3;

auto& atlas = Static<GlyphAtlas>();
// Filled by the first Shape; the locale is not read again while this holds a value.
auto& deviceHanStyle = Static<std::optional<HanStyle>>();

// A Chinese locale is Simplified unless it carries one of the marks: zh-CN gives Simplified, zh-TW
// Traditional. Languages other than Korean and Chinese get Japanese.
HanStyle HanStyleOf(std::string_view locale) {
  if (locale.starts_with("ko")) return HanStyle::Korean;
  if (!locale.starts_with("zh")) return HanStyle::Japanese;
  for (const std::string_view mark : {"Hant", "TW", "HK", "MO"}) {
    if (locale.find(mark) != std::string_view::npos) return HanStyle::Traditional;
  }
  return HanStyle::Simplified;
}

float FullSize(const TextStyle& style) { return Clamp(style.size, MIN_SIZE, MAX_SIZE); }

float Limit(float length) { return length > 0 ? length : UNLIMITED; }

float WrapWidth(const TextStyle& style, float width) {
  return style.fit == TextStyle::Fit::Overflow ? UNLIMITED : Limit(width);
}

}  // namespace

Vec2 TextBlock::Measure(std::string_view text, const TextStyle& style, float width) {
  Shape(text, style);
  layout.Wrap(WrapWidth(style, width) / FullSize(style));
  return Vec2(layout.width(), layout.lines().size() * style.lineHeight) * FullSize(style);
}

void TextBlock::Paint(Painter& painter, std::string_view text, const TextStyle& style, const Rect& area,
                      Color color) {
  Shape(text, style);
  if (const Setting wanted{style, area.size(), painter.canvasScale()}; setting != wanted) {
    setting = wanted;
    Fit();
    SetGlyphs(letters, 0);
    outlines.clear();
    if (style.outline > 0) SetGlyphs(outlines, style.outline);
  }

  painter.SnapTo(area.min());
  const auto draw = [&](const Mark& mark, Vec2 offset, Color ink) {
    const Vec2 corner = area.min() + offset + mark.picture.area.min();
    const float alpha = color.a * mark.color.value_or(WHITE).a;
    painter.Draw(mark.picture.page, Between(corner, corner + mark.picture.area.size()), mark.picture.part,
                 ink.WithAlpha(ink.a * alpha));
  };
  if (style.shadow != Vec2()) {
    for (const Mark& mark : outlines.empty() ? letters : outlines) draw(mark, style.shadow, SHADOW_COLOR);
  }
  for (const Mark& mark : outlines) draw(mark, {}, style.outlineColor);
  // The ink's own alpha is taken out because draw multiplies it in already. A text at 0.5 with a
  // tag at 0.5 is drawn at 0.25, not less.
  for (const Mark& mark : letters) draw(mark, {}, mark.color.value_or(color).WithAlpha(1));
}

void TextBlock::Shape(std::string_view text, const TextStyle& style) {
  if (!deviceHanStyle) deviceHanStyle = HanStyleOf(Device::locale());
  const TextLayout::Style wanted{style.bold, style.tracking, *deviceHanStyle};
  if (shapedAs == wanted && source == text) return;
  source = text;
  shapedAs = wanted;
  layout.Shape(text, wanted);
  // The marks belong to the old shaping, so Paint must set them again even for the same style and
  // rectangle.
  setting.reset();
}

/// Chooses the size and breaks the lines for it.
void TextBlock::Fit() {
  const auto& [style, room, scale] = *setting;
  fittedSize = FullSize(style);
  // Without Shrink the first round decides. Otherwise the size falls, from 100 to 95 to 90.25,
  // until the text fits; the last step is taken even if it does not.
  for (int step = 0;; ++step, fittedSize *= SHRINK_STEP) {
    layout.Wrap(WrapWidth(style, room.x) / fittedSize);
    // The space above the first line and below the last may stick out.
    const float height = (1 + (std::ssize(layout.lines()) - 1) * style.lineHeight) * fittedSize;
    const bool fits = height <= Limit(room.y) && !layout.splitsAWord();
    if (fits || style.fit != TextStyle::Fit::Shrink || step == MAX_SHRINK_STEPS) return;
  }
}

/// Works in the pixels that the glyphs are drawn in, so that they land on those of the screen.
void TextBlock::SetGlyphs(std::vector<Mark>& marks, float outline) const {
  const auto& [style, room, screenScale] = *setting;
  // A size of 200 at a screen scale of 2 would need 400 pixels, so the scale falls to 1.6 and the
  // em to 320.
  const float scale = std::min(screenScale, MAX_GLYPH_SIZE / fittedSize);
  const float em = fittedSize * scale;
  const float steps = em < FINE_SPACING_SIZE ? FINE_SPACING_STEPS : 1;
  const float thickening = Clamp(outline * scale, 0, MAX_OUTLINE);
  const Vec2 align = SpanOf(style.align).center();
  const float lineHeight = style.lineHeight * em;
  const float blockHeight = layout.lines().size() * lineHeight;

  marks.clear();
  float baseline = Mix(blockHeight, room.y * scale, align.y) - lineHeight / 2 - BASELINE_DROP * em;
  for (const TextLayout::Line& line : layout.lines()) {
    float pen = (room.x * scale - line.width * em) * align.x;
    for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) {
      // Below 40 pixels x lands on thirds: 10.4 becomes 10 1/3, split into origin 10 and shift
      // 1/3. Rounding the shift once more removes float error, so the atlas is asked for the same
      // few values. The pen itself stays unrounded, so errors do not add up along the line.
      const float x = std::round((pen + glyph.offset.x * em) * steps) / steps;
      const Vec2 origin(std::floor(x), std::round(baseline) + std::round(glyph.offset.y * em));
      const float shift = ToInt(std::round((x - origin.x) * steps)) / steps;
      pen += glyph.advance * em;

      GlyphAtlas::Entry picture = atlas.Find({glyph.face, glyph.id, em, thickening, shift});
      // The pen has moved already, so a glyph without a picture still takes up its width.
      if (!picture.page) continue;
      picture.area = Between((origin + picture.area.min()) / scale, (origin + picture.area.max()) / scale);
      marks.push_back({std::move(picture), layout.markup().ColorAt(glyph.source)});
    }
    baseline -= lineHeight;
  }
}

}  // namespace rt
