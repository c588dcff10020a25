/*
 * Wraps a loaded or ready-made texture as a sprite; a null texture gives a null sprite, while one
 * made without a texture measures zero.
 */
#include "runtime/ui/Sprite.h"

#include "runtime/assets/Resources.h"
#include "runtime/render/Texture.h"

namespace rt {

std::shared_ptr<Sprite> Sprite::Open(std::string_view path) { return From(Resources::Load<Texture>(path)); }

std::shared_ptr<Sprite> Sprite::From(std::shared_ptr<const Texture> texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->_texture = std::move(texture);
  return sprite;
}

Vec2 Sprite::pixelSize() const { return _texture ? Vec2(_texture->width(), _texture->height()) : Vec2(); }

}  // namespace rt
