/*
 * Picks a language from the options, reads that language's table into a list of rows, and hands
 * out texts by row number. GetText gives empty strings until Load has filled the list. The sprite
 * paths do not use the list: they follow the options at the time of the call, while the texts stay
 * in the language of the last Load.
 */
#include "core/localisation/Localize.h"

#include "core/framework/OwnInstance.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "runtime/assets/Content.h"
#include "runtime/host/Strings.h"

namespace {

struct ShortName {
  rt::SystemLanguage language;
  std::string_view name;
};

constexpr std::string_view FALLBACK_LANGUAGE = "en";
constexpr ShortName langs[] = {{rt::SystemLanguage::Japanese, "jp"}, {rt::SystemLanguage::English, "en"}};

}  // namespace

RT_REGISTER(Localize);

void Localize::OnCreate() { Orlenta::AcceptFirstInstance(instance, *this); }

std::string_view Localize::Language() {
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  for (const ShortName& entry : langs) {
    if (options && options->language == static_cast<int>(entry.language)) return entry.name;
  }
  return FALLBACK_LANGUAGE;
}

void Localize::Load() {
  // Comes first because Language, used for the file name below, reads the options.
  SaveUser::loadLocalUserSaveData();
  const std::optional<std::string> text = rt::Content::Read(fmt::format("{}{}.json", FilePath, Language()));
  const std::optional<JsonRecordMapper::Map> table = JsonRecordMapper::ToDictionary(text.value_or(""));
  // A table that cannot be read leaves the previous list in place, whereas one without a
  // "mainParam" array clears it.
  if (!table) return;
  const JsonRecordMapper::Value* rows = table->Find("mainParam");
  list = rows && rows->isArray() ? std::optional(rows->items) : std::nullopt;
}

std::string Localize::GetText(std::string_view key) const {
  const std::optional<int> id = rt::ParseInt(key);
  if (!list || !id) return "";
  // Rows are numbered from 0. Only a number outside the list is logged; a key that is not a number
  // has already returned an empty text silently.
  if (*id < 0 || *id >= std::ssize(*list)) {
    rt::LogError("id [{0}] is not exist", key);
    return "";
  }
  const JsonRecordMapper::Value* text = (*list)[static_cast<std::size_t>(*id)].Find("key_tips");
  return text ? text->text : "";
}

std::string Localize::GetManualSpritePath(int page) { return fmt::format(ManualFile, Language(), page); }

std::string Localize::GetSplashSpritePath(int page) { return fmt::format(SplashFile, Language(), page); }

std::string Localize::GetSpriteFilePath(std::string_view name) {
  return fmt::format(SpriteFile, Language(), name);
}
