/*
 * Loads the project's bindings on the first call of current() and finds them by name for both
 * kinds of named control. The lookups return references, so a miss needs an object that outlives
 * the call.
 */
#include "runtime/input/InputSettings.h"

#include "runtime/assets/Resources.h"
#include "runtime/host/Static.h"

namespace rt {
namespace {

// The first of several bindings with the same name wins.
const InputBinding& Find(const std::vector<InputBinding>& bindings, std::string_view name) {
  static const InputBinding unbound;
  for (const InputBinding& binding : bindings) {
    if (binding.name == name) return binding;
  }
  return unbound;
}

}  // namespace

void StandIn::Describe(Type<StandIn>& type) { RT_FIELDS(type, key, button); }

void InputBinding::Describe(Type<InputBinding>& type) {
  RT_FIELDS(type, name, axis, negative, positive, key, scale);
}

void InputSettings::Describe(Type<InputSettings>& type) {
  RT_FIELDS(type, keysAsPad, buttonsAsKeys, named, virtuals);
}
RT_REGISTER(InputSettings);

const InputSettings& InputSettings::current() {
  static auto& settings = Static<std::shared_ptr<InputSettings>>();
  if (!settings) settings = Resources::Load<InputSettings>("Settings/Input");
  // If loading gave nothing, empty settings are stored in its place, so later calls do not try the
  // file again.
  if (!settings) settings = std::make_shared<InputSettings>();
  return *settings;
}

const InputBinding& InputSettings::Named(std::string_view name) const { return Find(named, name); }
const InputBinding& InputSettings::Virtual(std::string_view name) const { return Find(virtuals, name); }

}  // namespace rt
