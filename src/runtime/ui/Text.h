#pragma once

#include <memory>
#include <string>

#include "runtime/ui/Anchor.h"
#include "runtime/ui/Graphic.h"

namespace rt {

class TextBlock;

/// How a text is set.
struct TextStyle {
  /// What happens to a text that is too large for its rectangle. A side of length 0 sets no limit.
  enum class Fit {
    Shrink,    ///< It wraps, and then gets smaller until it fits.
    Wrap,      ///< It wraps, and may be taller than the rectangle.
    Overflow,  ///< It breaks only where it has a line break.
  };

  float size = 28;  ///< Canvas units to the em.
  Anchor align = Anchor::Center;
  Fit fit = Fit::Shrink;
  bool bold = false;
  float tracking = 0;       ///< Ems added between letters.
  float lineHeight = 1.3F;  ///< Ems.
  float outline = 0;        ///< Canvas units.
  Color outlineColor = BLACK;
  Vec2 shadow;  ///< The shadow's offset; zero is no shadow.

  bool operator==(const TextStyle&) const = default;
};

/// A label or paragraph in any language. Unlike other graphics it is not solid unless it says so.
class Text : public Graphic, public TextStyle {
 public:
  static void Describe(Type<Text>& type);

  Text();
  ~Text() override;

  /// UTF-8. `<color=red>…</color>` takes white, black, red, yellow, #rrggbb or #rrggbbaa.
  /// Setting it to what it already is costs no new layout.
  std::string text;

  /// The height that the text takes at full size, wrapped to its rectangle's width.
  float PreferredHeight() const;

  void Paint(Painter& painter, const Rect& bounds) override;

 private:
  std::unique_ptr<TextBlock> block;
};

}  // namespace rt
