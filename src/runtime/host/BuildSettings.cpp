/*
 * Holds the one shared settings object, obtained on first use.
 */
#include "runtime/host/BuildSettings.h"

#include "runtime/host/Static.h"

namespace rt {

BuildSettings& buildSettings() {
  static auto& settings = Static<BuildSettings>();
  return settings;
}

}  // namespace rt
