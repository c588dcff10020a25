/*
 * Makes textures from blank pixels, decoded pixels or the undecoded bytes of a file, and holds
 * each to the size limit before it is built.
 */
#include "runtime/render/Texture.h"

#include <stdexcept>

#include "runtime/assets/Content.h"
#include "runtime/host/Ports.h"
#include "runtime/math/Math.h"

namespace rt {
namespace {

constexpr int DOT_SIDE = 64;
constexpr std::size_t RGBA_BYTES = 4;

std::shared_ptr<Texture> MakeSoftDot() {
  auto dot = Texture::Blank(DOT_SIDE, DOT_SIDE);
  auto pixel = dot->EditPixels().begin();
  for (int y = 0; y < DOT_SIDE; ++y) {
    for (int x = 0; x < DOT_SIDE; ++x) {
      // Maps pixel 0 to -1 and pixel 63 to 1, so the dot's middle is at (0, 0).
      const Vec2 place = Vec2(x, y) * (2.F / (DOT_SIDE - 1)) - 1.F;
      // Zero from the circle's edge outwards, which leaves the corners clear. Halfway out, at
      // (0.5, 0), it is 0.75, and its cube gives an alpha of 107.
      const float inside = Clamp01(1 - glm::dot(place, place));
      pixel = std::fill_n(pixel, 3, UINT8_MAX);
      *pixel++ = static_cast<std::uint8_t>(inside * inside * inside * UINT8_MAX);
    }
  }
  return dot;
}

}  // namespace

std::shared_ptr<Texture> Texture::Blank(int width, int height, Format format) {
  auto texture = std::make_shared<Texture>();
  texture->_width = std::clamp(width, 1, MAX_SIDE);
  texture->_height = std::clamp(height, 1, MAX_SIDE);
  texture->_format = format;
  // The new bytes are zero, hence transparent. Sides are clamped first, so a width of 0 becomes 1
  // and the largest product, 8192 × 8192 × 4, still fits an int.
  texture->_pixels.resize(texture->_width * texture->_height * (format == Format::Rgba ? 4 : 1));
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  // The sides are checked before the casts, since a negative one would turn into a huge unsigned
  // number.
  if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE ||
      pixels.size() != std::size_t(width) * std::size_t(height) * RGBA_BYTES) {
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->_width = width;
  texture->_height = height;
  texture->_pixels = std::move(pixels);
  return texture;
}

std::shared_ptr<Texture> Texture::FromFileBytes(std::string bytes, int maxSide) {
  const PicturePort* pictures = ports().pictures;
  // Without a picture port nothing can be measured, so every file is turned down.
  const std::optional<Size> size = pictures ? pictures->Measure(bytes) : std::nullopt;
  const int side = std::min(maxSide, MAX_SIDE);
  if (!size || std::max(size->width, size->height) > side) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->_width = size->width;
  texture->_height = size->height;
  texture->_fileBytes = std::move(bytes);
  texture->_maxSide = side;
  return texture;
}

std::shared_ptr<Texture> Texture::Open(std::string_view path) {
  std::optional<std::string> bytes = Content::Read(std::string(path) + ".png");
  // No bytes gives null, while bytes that are no acceptable picture throw.
  if (!bytes) return nullptr;
  auto texture = FromFileBytes(std::move(*bytes));
  if (!texture) throw std::runtime_error("it is not a usable picture");
  return texture;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
  static const auto dot = MakeSoftDot();
  return dot;
}

std::span<std::uint8_t> Texture::EditPixels() {
  // The revision advances at the call, not at the write, so a span kept for later changes does not
  // announce them.
  _revision.Advance();
  return _pixels;
}

}  // namespace rt
