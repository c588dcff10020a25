/*
 * Looks sounds up in the game's lists and logs an error for those that are missing. Components ask
 * about single names or numbers, while VerifyBoundEffects scans the text of YAML content for bound
 * calls. Both ways end in IsListed, which loads the list by its path.
 */
#include "core/sound/SoundChecks.h"

#include "core/data/Scriptableobject_SOUNDLIST.h"
#include "runtime/assets/Content.h"
#include "runtime/assets/Resources.h"
#include "runtime/host/Log.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/Component.h"

namespace SoundChecks {
namespace {

constexpr std::string_view EFFECTS = "Data/Sound/EFFECTS";
constexpr std::string_view MUSIC = "Data/Sound/MUSIC";

constexpr std::string_view BOUND_CALL = "SoundManager.CallSE ";
/// What ends a plain value in YAML.
constexpr std::string_view VALUE_END = ",]}\"'#\n";

template <class Key>
bool IsListed(std::string_view listPath, Key key) {
  // A list that fails to load counts as holding nothing, so a sound looked up in it is reported.
  const auto list = rt::Resources::Load<Scriptableobject_SOUNDLIST>(listPath);
  return list && list->Find(key);
}

template <class Key>
void RequireListed(const rt::Component& user, std::string_view listPath, Key key) {
  if (!IsListed(listPath, key)) user.ReportError(fmt::format("{} has no sound {}", listPath, key));
}

void VerifyBoundEffectsIn(std::string_view file, std::string_view text) {
  for (std::size_t at = 0; (at = text.find(BOUND_CALL)) != std::string_view::npos;) {
    text.remove_prefix(at + BOUND_CALL.size());
    const std::string_view name = rt::Trim(text.substr(0, text.find_first_of(VALUE_END)));
    const bool isParameter = name.starts_with('$');
    if (!isParameter && !IsListed(EFFECTS, name)) rt::LogError("{}: {} has no sound {}", file, EFFECTS, name);
  }
}

}  // namespace

void RequireEffect(const rt::Component& user, std::string_view name) {
  if (!name.empty()) RequireListed(user, EFFECTS, name);
}

// Unlike an empty effect name, an empty music name is looked up too.
void RequireMusic(const rt::Component& user, std::string_view name) { RequireListed(user, MUSIC, name); }
void RequireMusic(const rt::Component& user, int index) { RequireListed(user, MUSIC, index); }

void VerifyBoundEffects() {
  for (const std::string& file : rt::Content::List()) {
    if (file.ends_with(".yaml")) VerifyBoundEffectsIn(file, rt::Content::Read(file).value_or(""));
  }
}

}  // namespace SoundChecks
