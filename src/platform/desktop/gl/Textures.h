#pragma once

#include "platform/desktop/gl/DeviceCache.h"
#include "platform/desktop/gl/Name.h"

namespace rt {
class Texture;
}

namespace platform::gl {

/// Decodes the runtime's textures and keeps them on the device, their colours multiplied by their alpha.
class Textures {
 public:
  enum class Edge { Clamp, Repeat };

  /// Makes `texture` the one that shaders read. A corrupt file is logged once and shows nothing.
  void Bind(const rt::Texture& texture, Edge edge);

  void FreeUnused(float time) { cache.FreeUnused(time); }

 private:
  DeviceCache<Texture> cache;
};

}  // namespace platform::gl
