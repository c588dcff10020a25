#pragma once

#include <memory>
#include <string_view>

#include "runtime/assets/Asset.h"
#include "runtime/math/Math.h"

namespace rt {

class Texture;

/// A picture for the interface. Its resource path is that of the picture file.
class Sprite : public Asset {
 public:
  /// Sprites are drawn at twice their size on the canvas, which keeps them sharp in large windows.
  static constexpr float PIXELS_PER_UNIT = 2;

  static std::shared_ptr<Sprite> Open(std::string_view path);
  /// Wraps a picture that came from elsewhere, such as the web. None for none.
  static std::shared_ptr<Sprite> From(std::shared_ptr<const Texture> texture);

  const std::shared_ptr<const Texture>& texture() const { return _texture; }
  Vec2 pixelSize() const;
  /// In canvas units.
  Vec2 nativeSize() const { return pixelSize() / PIXELS_PER_UNIT; }

 private:
  std::shared_ptr<const Texture> _texture;
};

}  // namespace rt
