#pragma once

#include "platform/desktop/gl/Name.h"

namespace platform::gl {

/// Makes the water shader's height map: cells with sharp ridges between them, tiling without a seam.
Texture MakeWaveMap();

}  // namespace platform::gl
