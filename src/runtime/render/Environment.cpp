/*
 * Keeps one set of current settings, which an activated component overwrites with its own.
 */
#include "runtime/render/Environment.h"

#include "runtime/render/Material.h"

namespace rt {
namespace {

auto& currentSettings = Static<EnvironmentSettings>();

}  // namespace

void Environment::Describe(Type<Environment>& type) {
  RT_FIELDS(type, fog, fogColor, fogStart, fogEnd, sky, skyAmbient, groundAmbient);
}
RT_REGISTER(Environment);

EnvironmentSettings& Environment::current() { return currentSettings; }

// Copies the settings, so later changes to the component wait for its next activation.
void Environment::OnActivate() { currentSettings = *this; }

}  // namespace rt
