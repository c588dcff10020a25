/*
 * Turns a locale into a language by looking up the part before its first underscore in a table;
 * Chinese is then narrowed by a script or region. Matching is case-sensitive, and an unknown or
 * empty code gives Other.
 */
#include "runtime/host/SystemLanguage.h"

#include <utility>

namespace rt {
namespace {

using enum SystemLanguage;

// Several codes may share a language: "iw" and "in" are older codes for "he" and "id".
constexpr std::pair<std::string_view, SystemLanguage> LANGUAGE_CODES[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},     {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"zh", Chinese},    {"cs", Czech},
    {"da", Danish},        {"nl", Dutch},         {"en", English},    {"et", Estonian},
    {"fo", Faroese},       {"fi", Finnish},       {"fr", French},     {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},     {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian}, {"it", Italian},
    {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},    {"lt", Lithuanian},
    {"no", Norwegian},     {"nb", Norwegian},     {"nn", Norwegian},  {"pl", Polish},
    {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},    {"sr", SerboCroatian},
    {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},     {"sl", Slovenian},
    {"es", Spanish},       {"sv", Swedish},       {"th", Thai},       {"tr", Turkish},
    {"uk", Ukrainian},     {"vi", Vietnamese},    {"hi", Hindi},
};

/// A script comes before the region that only suggests one.
constexpr std::pair<std::string_view, SystemLanguage> CHINESE_MARKS[] = {
    {"_Hans", ChineseSimplified}, {"_Hant", ChineseTraditional}, {"_CN", ChineseSimplified},
    {"_SG", ChineseSimplified},   {"_TW", ChineseTraditional},   {"_HK", ChineseTraditional},
    {"_MO", ChineseTraditional},
};

// The table's order decides, not the position in the locale: "zh_Hans_HK" meets _Hans before _HK
// and is simplified. A bare "zh" stays Chinese.
SystemLanguage ChineseOf(std::string_view locale) {
  for (const auto& [mark, language] : CHINESE_MARKS) {
    if (locale.find(mark) != std::string_view::npos) return language;
  }
  return Chinese;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Without an underscore, find gives npos and substr keeps the whole text, so "ko" works like
  // "ko_KR".
  const std::string_view wanted = locale.substr(0, locale.find('_'));
  for (const auto& [code, language] : LANGUAGE_CODES) {
    if (code == wanted) return language == Chinese ? ChineseOf(locale) : language;
  }
  return Other;
}

}  // namespace rt
