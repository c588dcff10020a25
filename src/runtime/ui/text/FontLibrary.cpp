/*
 * Chooses a font for a family or a character and keeps every opened face until the library is
 * destroyed. A lookup goes through a cache by family or by character to a Fontconfig match, and
 * from there to a cache by file, so several lookups can share one face. Failures are cached as
 * null too, so they are neither searched for nor logged again on each use. Callers get plain
 * pointers that the library owns.
 */
#include "runtime/ui/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "runtime/host/Log.h"
#include "runtime/ui/text/FontFace.h"

namespace rt {
namespace {

constexpr std::string_view DISPLAY_FAMILY = "Play";
constexpr std::string_view PLAIN_FAMILY = "Noto Sans";
// Indexed by HanStyle, so the order must match that enum.
constexpr std::string_view HAN_FAMILIES[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                             "Noto Sans CJK TC"};

std::string_view PreferredFamily(char32_t character, HanStyle han) {
  if (uscript_hasScript(character, USCRIPT_THAI)) return "Noto Sans Thai";
  if (uscript_hasScript(character, USCRIPT_DEVANAGARI)) return "Noto Sans Devanagari";
  const int width = u_getIntPropertyValue(character, UCHAR_EAST_ASIAN_WIDTH);
  // Width stands in for script here: kanji, kana and hangul are wide, and the narrow katakana
  // forms count as halfwidth. The rest goes to the plain family.
  const bool eastAsian = width == U_EA_WIDE || width == U_EA_FULLWIDTH || width == U_EA_HALFWIDTH;
  return eastAsian ? HAN_FAMILIES[static_cast<int>(han)] : PLAIN_FAMILY;
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

Pattern Wanted(std::string_view family, bool bold, char32_t character) {
  Pattern wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
  FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
  if (character != 0) {
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, character);
    // The pattern keeps its own hold on the set, so the local one can be released.
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    FcCharSetDestroy(characters);
  }
  // The user's own substitutions are left out, so that layouts measure the same on every machine.
  FcDefaultSubstitute(wanted.get());
  return wanted;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() : catalogue(FcInitLoadConfigAndFonts()) {
  // Without a rasteriser every match returns null instead of a face.
  if (FT_Init_FreeType(&rasteriser) != 0) rasteriser = nullptr;
}

FontLibrary::~FontLibrary() {
  // Faces must go first: closing FreeType frees any that remain, and their destructors would then
  // release them a second time.
  byFile.clear();
  if (rasteriser) FT_Done_FreeType(rasteriser);
  if (catalogue) FcConfigDestroy(catalogue);
}

const FontFace* FontLibrary::Display(bool bold) { return Family(DISPLAY_FAMILY, bold); }

const FontFace* FontLibrary::Fallback(char32_t character, bool bold, HanStyle han) {
  const FontFace* preferred = Family(PreferredFamily(character, han), bold);
  if (preferred && preferred->Has(character)) return preferred;

  // The key leaves out the Han style because this second search does not depend on it; it starts
  // from the plain family.
  const auto [entry, isNew] = byCharacter.try_emplace({character, bold});
  if (isNew) {
    const FontFace* any = Match(PLAIN_FAMILY, bold, character);
    // Fontconfig returns the nearest font even if it lacks the character, so the face itself is
    // asked.
    if (any && any->Has(character)) entry->second = any;
  }
  return entry->second;
}

const FontFace* FontLibrary::Family(std::string_view family, bool bold) {
  // The key is a view that copies no text, so the family name must outlive the library, as the
  // constants above do.
  const auto [entry, isNew] = byFamily.try_emplace({family, bold});
  if (isNew) entry->second = Match(family, bold, 0);
  return entry->second;
}

/// The nearest font; `character`, unless 0, counts for more than the family.
const FontFace* FontLibrary::Match(std::string_view family, bool bold, char32_t character) {
  FcResult result = FcResultNoMatch;
  const Pattern found(
      catalogue ? FcFontMatch(catalogue, Wanted(family, bold, character).get(), &result) : nullptr,
      FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!rasteriser || !found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
    // A search for a character may fail quietly; only a missing family is logged.
    if (character == 0) LogError("The font '{}' is missing, and no other can stand in", family);
    return nullptr;
  }
  FcChar8* name = nullptr;
  FcPatternGetString(found.get(), FC_FAMILY, 0, &name);
  if (character == 0 && name && family != reinterpret_cast<const char*>(name)) {
    LogError("The font '{}' is missing; '{}' stands in", family, reinterpret_cast<const char*>(name));
  }

  int index = 0;
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
  const std::string path = reinterpret_cast<const char*>(file);
  // The index picks a face within a collection file, so it is part of the key.
  const auto [entry, isNew] = byFile.try_emplace({path, index});
  if (isNew) {
    entry->second = FontFace::Open(rasteriser, path, index);
    if (!entry->second) LogError("The font file {} cannot be read", path);
  }
  return entry->second.get();
}

}  // namespace rt
