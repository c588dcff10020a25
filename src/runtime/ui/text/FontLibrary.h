#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

struct FT_LibraryRec_;
struct _FcConfig;

namespace rt {

class FontFace;

/// Chinese, Japanese and Korean share characters but draw them differently.
enum class HanStyle { Japanese, Korean, Simplified, Traditional };

/// Finds and opens the system's fonts, each on first use. It holds no state of the game, so one serves
/// the whole process.
class FontLibrary {
 public:
  static FontLibrary& Shared();

  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  /// The game's own face. None only when the system has no font at all.
  const FontFace* Display(bool bold);
  /// A face that has the character; none when no font has it.
  const FontFace* Fallback(char32_t character, bool bold, HanStyle han);

 private:
  const FontFace* Family(std::string_view family, bool bold);
  const FontFace* Match(std::string_view family, bool bold, char32_t character);

  FT_LibraryRec_* rasteriser = nullptr;
  _FcConfig* catalogue = nullptr;
  std::map<std::tuple<std::string, int>, std::unique_ptr<FontFace>> byFile;
  std::map<std::tuple<std::string_view, bool>, const FontFace*> byFamily;
  std::map<std::tuple<char32_t, bool>, const FontFace*> byCharacter;
};

}  // namespace rt
