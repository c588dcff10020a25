#pragma once

#include "platform/desktop/gl/Name.h"

namespace platform::gl {

/// Makes the water shader's map of the slopes of wind waves, which tiles without a seam.
Texture MakeWaveMap();

}  // namespace platform::gl
