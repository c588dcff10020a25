/*
 * Shapes a tagged text into glyphs measured in ems, then breaks them into lines. Shape parses the
 * tags, chooses a main face and hands stretches of one face and script to ShapeRun, which appends
 * their glyphs. Wrap can then be called repeatedly with other limits, since it rebuilds only the
 * lines: LineEnd picks where each one ends and AddLine measures it. A glyph's byte offset in the
 * plain text ties the steps together, as clusters, newlines, line breaks and colours are all found
 * by it.
 */
#include "runtime/ui/text/TextLayout.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "runtime/ui/text/FontFace.h"

namespace rt {
namespace {

/// A line that was measured to fit exactly must not wrap because of rounding.
constexpr float FIT_TOLERANCE = 1e-3f;

/// Reads one character and steps past it. Broken UTF-8 reads as the replacement character.
char32_t NextCharacter(const std::string& text, std::int32_t& offset) {
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(text.data(), offset, static_cast<std::int32_t>(text.size()), character);
  return character;
}

UScriptCode ScriptOf(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(character, &status);
}

bool IsAlphabet(UScriptCode script) {
  return script == USCRIPT_LATIN || script == USCRIPT_CYRILLIC || script == USCRIPT_GREEK;
}

/// Kana or hangul tell a text's language better than the device's setting does.
HanStyle HanStyleOf(const std::string& text, HanStyle otherwise) {
  for (std::int32_t at = 0; at < std::ssize(text);) {
    const UScriptCode script = ScriptOf(NextCharacter(text, at));
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA) return HanStyle::Japanese;
    if (script == USCRIPT_HANGUL) return HanStyle::Korean;
  }
  return otherwise;
}

/// Korean is written with blanks, and reads best when its words stay whole.
bool IsInsideKoreanWord(const std::string& text, std::int32_t offset) {
  // Between two hangul syllables the answer is true; after a blank it is false, so the next word
  // may move down.
  return offset > 0 && text[offset - 1] != ' ' && ScriptOf(NextCharacter(text, offset)) == USCRIPT_HANGUL;
}

// One buffer serves all runs. The next call empties it, so the shaped glyphs must be copied out
// before then.
hb_buffer_t* EmptyShapingBuffer() {
  static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                 hb_buffer_destroy);
  hb_buffer_clear_contents(buffer.get());
  return buffer.get();
}

/// Unicode's line-breaking rules, with a dictionary for Thai, which has no blanks between its words.
UBreakIterator* LineBreaksOf(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  // The iterator is shared and refers to the bytes of the text, so it must be used before the next
  // call and while the text lives. If the result is null, no glyph may start a line and LineEnd
  // has to cut words.
  static const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status));
  UText view = UTEXT_INITIALIZER;
  utext_openUTF8(&view, text.data(), std::ssize(text), &status);
  if (breaks.isValid()) ubrk_setUText(breaks.getAlias(), &view, &status);
  utext_close(&view);
  return U_SUCCESS(status) ? breaks.getAlias() : nullptr;
}

}  // namespace

/// Bytes of the plain text that share a face and a script.
struct TextLayout::Run {
  const FontFace* face = nullptr;
  UScriptCode script = USCRIPT_COMMON;
  std::int32_t start = 0;
  std::int32_t end = 0;
};

void TextLayout::Shape(std::string_view source, const Style& wanted) {
  _markup.Parse(source);
  const std::string& text = _markup.plain();
  style = wanted;
  style.han = HanStyleOf(text, wanted.han);
  glyphs.clear();
  _lines.clear();
  knowsBreaks = false;
  const FontFace* main = text.empty() ? nullptr : MainFace();
  if (!main) return;

  Run run{main};
  // run.end moves only after each character, so at a change it still marks the end of the previous
  // one, where the new run starts.
  for (std::int32_t next = 0; next < std::ssize(text); run.end = next) {
    const char32_t character = NextCharacter(text, next);
    const FontFace* face = FaceFor(character, main, run.face);
    const UScriptCode script = ScriptOf(character);
    const bool hasScript = script > USCRIPT_INHERITED;
    // Blanks and punctuation have no script of their own and join the run at hand. If one face has
    // all of "Ab, где", the Latin run keeps the comma and the blank, and the next run starts at
    // the first Cyrillic letter.
    if (face != run.face || (hasScript && run.script != USCRIPT_COMMON && script != run.script)) {
      ShapeRun(run);
      run = {face, USCRIPT_COMMON, run.end};
    }
    if (hasScript) run.script = script;
  }
  ShapeRun(run);
}

/// The display face, unless it lacks a letter: two designs within one word look like a misprint.
const FontFace* TextLayout::MainFace() const {
  FontLibrary& fonts = FontLibrary::Shared();
  const FontFace* display = fonts.Display(style.bold);
  const std::string& text = _markup.plain();
  // A missing letter that has no fallback either does not count. Without a display face the result
  // is null, and Shape makes no glyphs.
  for (std::int32_t at = 0; display && at < std::ssize(text);) {
    const char32_t character = NextCharacter(text, at);
    if (!IsAlphabet(ScriptOf(character)) || display->Has(character)) continue;
    if (const FontFace* plain = fonts.Fallback(character, style.bold, style.han)) return plain;
  }
  return display;
}

const FontFace* TextLayout::FaceFor(char32_t character, const FontFace* main,
                                    const FontFace* previous) const {
  // Combining marks and newlines keep the face before them, so that they do not cut the run.
  const bool needsNoFaceOfItsOwn = u_iscntrl(character) || ScriptOf(character) == USCRIPT_INHERITED;
  if (needsNoFaceOfItsOwn) return previous;
  if (main->Has(character)) return main;
  const FontFace* fallback = FontLibrary::Shared().Fallback(character, style.bold, style.han);
  return fallback ? fallback : main;
}

void TextLayout::ShapeRun(const Run& run) {
  if (run.start == run.end) return;
  const std::string& text = _markup.plain();
  hb_buffer_t* buffer = EmptyShapingBuffer();
  // The whole text is passed along with the run's range, so clusters come out as offsets in the
  // whole text, which CharacterOf and the colour lookup need.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), run.start, run.end - run.start);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Must come before the guess, which fills in only what is still unset and would take the
  // language from the process's locale.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  // A ligature would stay tight among spaced letters, so tracking turns them off.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  const bool joinsLetters = run.script == USCRIPT_DEVANAGARI || run.script == USCRIPT_THAI;
  const float tracking = joinsLetters ? 0 : style.tracking;
  hb_shape(run.face->shaper(), buffer, &noLigatures, tracking != 0 ? 1 : 0);

  unsigned count = 0;
  const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = run.face->emPerUnit();
  for (unsigned i = 0; i < count; ++i) {
    // Only the last glyph of a cluster gets the tracking, so a letter and its mark are not pulled
    // apart.
    const bool endsCluster = i + 1 == count || shaped[i + 1].cluster != shaped[i].cluster;
    glyphs.push_back({.face = run.face,
                      .id = shaped[i].codepoint,
                      .source = shaped[i].cluster,
                      .advance = places[i].x_advance * em + (endsCluster ? tracking : 0),
                      .offset = Vec2(places[i].x_offset, places[i].y_offset) * em});
  }
}

void TextLayout::Wrap(float limit) {
  _lines.clear();
  _width = 0;
  _splitsAWord = false;
  for (std::uint32_t first = 0; !glyphs.empty();) {
    const std::uint32_t end = LineEnd(first, limit + FIT_TOLERANCE);
    AddLine(first, end);
    if (end == glyphs.size()) break;
    // The newline's glyph belongs to no line. A text that ends with one gets an empty last line.
    first = CharacterOf(end) == '\n' ? end + 1 : end;
  }
}

/// The index after the last glyph of the line that begins at `first`.
std::uint32_t TextLayout::LineEnd(std::uint32_t first, float limit) {
  // The tracking after the last letter does not count: three letters of 0.5 with a tracking of 0.1
  // make -0.1 + 3 * 0.6 = 1.7.
  float width = -style.tracking;
  std::uint32_t end = first;
  for (; end < glyphs.size() && CharacterOf(end) != '\n'; ++end) {
    width += glyphs[end].advance;
    // Blanks may run past the limit, as AddLine cuts them off. The first cluster stays however
    // wide it is, so a wrapped line is never empty and Wrap moves on.
    const bool mayMoveDown = CharacterOf(end) != ' ' && glyphs[end].source != glyphs[first].source;
    if (width > limit && mayMoveDown) break;
  }
  if (end == glyphs.size() || CharacterOf(end) == '\n') return end;

  FindBreaks();
  for (std::uint32_t candidate = end; candidate > first; --candidate) {
    if (glyphs[candidate].mayStartLine) return candidate;
  }
  // With no permitted break, the line is cut where it overflowed, moved back to the start of that
  // cluster, whose glyphs must stay together.
  _splitsAWord = true;
  while (glyphs[end - 1].source == glyphs[end].source) --end;
  return end;
}

/// Runs only for a text that is too wide, so most texts never load the rules.
void TextLayout::FindBreaks() {
  // Once per shaping: the flags stay in the glyphs, so later calls of Wrap with other limits reuse
  // them.
  if (std::exchange(knowsBreaks, true)) return;
  const std::string& text = _markup.plain();
  UBreakIterator* breaks = LineBreaksOf(text);
  for (size_t i = 1; breaks && i < glyphs.size(); ++i) {
    const std::int32_t source = glyphs[i].source;
    glyphs[i].mayStartLine = glyphs[i].source != glyphs[i - 1].source && ubrk_isBoundary(breaks, source) &&
                             !IsInsideKoreanWord(text, source);
  }
}

void TextLayout::AddLine(std::uint32_t first, std::uint32_t end) {
  while (end > first && CharacterOf(end - 1) == ' ') --end;
  Line line{first, end - first, end > first ? -style.tracking : 0};
  for (const Glyph& glyph : GlyphsOf(line)) line.width += glyph.advance;
  _width = std::max(_width, line.width);
  _lines.push_back(line);
}

}  // namespace rt
