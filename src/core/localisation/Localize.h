#pragma once

#include <string>
#include <string_view>

#include "core/data/JsonRecordMapper.h"
#include "runtime/scene/Component.h"

/// The texts and sprites of the option screens, in the language that the options name.
class Localize : public rt::Component {
 public:
  static constexpr std::string_view FilePath = "Table/Option/OptionString_";
  static constexpr std::string_view ManualFile = "Sprite/{0}/manual{1:02}";
  static constexpr std::string_view SplashFile = "Sprite/{0}/s_manual{1:02}";
  static constexpr std::string_view SpriteFile = "Sprite/{0}/{1}";

  static rt::Ref<Localize> Instance() { return instance; }

  /// "jp" or "en".
  static std::string_view Language();

  /// Applies the saved user record again, then reads the text table of its language.
  void Load();
  /// The text of the row whose number `key` is; empty when there is none.
  std::string GetText(std::string_view key) const;

  static std::string GetManualSpritePath(int page);
  static std::string GetSplashSpritePath(int page);
  static std::string GetSpriteFilePath(std::string_view name);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { Load(); }

 private:
  static inline rt::Ref<Localize> instance;

  std::optional<JsonRecordMapper::List> list;
};
