#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ui/Text.h"
#include "runtime/ui/text/GlyphAtlas.h"
#include "runtime/ui/text/TextLayout.h"

namespace rt {

/// Measures and draws one text. It shapes again only when the text changes, and sets the glyphs again only
/// when the style, the rectangle's size or the screen's scale does.
class TextBlock {
 public:
  /// At the style's full size, wrapped to `width` unless that is 0.
  Vec2 Measure(std::string_view text, const TextStyle& style, float width);
  void Paint(Painter& painter, std::string_view text, const TextStyle& style, const Rect& area, Color color);

 private:
  /// What the glyphs were set for.
  struct Setting {
    TextStyle style;
    Vec2 room;
    float scale = 1;

    bool operator==(const Setting&) const = default;
  };

  /// A glyph's picture, with its area in canvas units from the rectangle's bottom left.
  struct Mark {
    GlyphAtlas::Entry picture;
    std::optional<Color> color;
  };

  void Shape(std::string_view text, const TextStyle& style);
  void Fit();
  void SetGlyphs(std::vector<Mark>& marks, float outline) const;

  std::string source;
  std::optional<TextLayout::Style> shapedAs;
  TextLayout layout;
  std::optional<Setting> setting;
  float fittedSize = 0;
  std::vector<Mark> letters;
  std::vector<Mark> outlines;
};

}  // namespace rt
