#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/math/Math.h"
#include "runtime/ui/text/FontLibrary.h"
#include "runtime/ui/text/Markup.h"

namespace rt {

/// A text turned into glyphs and broken into lines. Lengths are in ems, so one shaping serves every size.
class TextLayout {
 public:
  struct Style {
    bool bold = false;
    float tracking = 0;  ///< Added between letters, in the scripts that can be spaced out.
    HanStyle han = HanStyle::Japanese;

    bool operator==(const Style&) const = default;
  };

  struct Glyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;      ///< 0 when no font has the character.
    std::uint32_t source = 0;  ///< The first byte, in the plain text, of the characters it belongs to.
    float advance = 0;
    Vec2 offset;
    bool mayStartLine = false;
  };

  struct Line {
    std::uint32_t first = 0;  ///< Index of its first glyph.
    std::uint32_t count = 0;  ///< Blanks at the end are left out.
    float width = 0;
  };

  void Shape(std::string_view source, const Style& style);
  /// Breaks the shaped text into lines no longer than `limit`, which may be infinite.
  void Wrap(float limit);

  std::span<const Line> lines() const { return _lines; }
  std::span<const Glyph> GlyphsOf(const Line& line) const { return {glyphs.data() + line.first, line.count}; }
  const Markup& markup() const { return _markup; }
  float width() const { return _width; }
  /// A word was too long for a line of its own.
  bool splitsAWord() const { return _splitsAWord; }

 private:
  struct Run;

  const FontFace* MainFace() const;
  const FontFace* FaceFor(char32_t character, const FontFace* main, const FontFace* previous) const;
  void ShapeRun(const Run& run);
  void FindBreaks();
  std::uint32_t LineEnd(std::uint32_t first, float limit);
  void AddLine(std::uint32_t first, std::uint32_t end);
  char CharacterOf(std::uint32_t glyph) const { return _markup.plain()[glyphs[glyph].source]; }

  Style style;
  Markup _markup;
  std::vector<Glyph> glyphs;
  std::vector<Line> _lines;
  float _width = 0;
  bool _splitsAWord = false;
  bool knowsBreaks = false;
};

}  // namespace rt
