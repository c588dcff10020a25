#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/scene/Component.h"

/// Translates a few fixed texts of the dialogs into the language that the device had at start.
class QuormLocalize : public rt::Component {
 public:
  static constexpr std::array<std::string_view, 21> LanguageCodes{
      "en",    "ko", "ja", "zh-CN", "zh-HK", "zh-TW", "de", "it", "es-ES", "es", "fr",
      "fr-FR", "id", "in", "pt-PT", "pt",    "vi",    "tr", "th", "ru",    "hi"};

  static rt::Ref<QuormLocalize> Instance() { return instance; }

  /// The English `text` itself when the table lacks it or there is no instance.
  static std::string TranslateText(std::string_view text);

  /// The position in `LanguageCodes` that serves a device's language code; English when none does.
  static int CodeIdOf(std::string_view code);

 protected:
  void OnCreate() override;

 private:
  static inline rt::Ref<QuormLocalize> instance;

  std::string code;
  int codeid = 0;
};
