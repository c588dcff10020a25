#pragma once

#include <string_view>

namespace rt {

// clang-format off
/// The languages that a device can be set to. Saved options hold these numbers, so the order is fixed.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Hindi, Other,
};
// clang-format on

/// The language of a locale such as "ko_KR" or "zh_Hant_TW".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace rt
