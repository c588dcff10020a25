#include "runtime/render/Texture.h"

#include <stdexcept>

#include "runtime/assets/Content.h"
#include "runtime/math/Math.h"

namespace rt {
namespace {

constexpr int DOT_SIDE = 64;

/// Bytes beyond the end count as zero.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::int64_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }
  return value;
}

std::int64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::int64_t value = 0;
  for (std::size_t i = at + count; i-- > at;) value = value << 8 | BigEndian(bytes, i, 1);
  return value;
}

struct Size {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

constexpr std::size_t RGBA_BYTES = 4;

Size PngSize(std::string_view bytes) {
  constexpr std::size_t WIDTH_AT = 16;
  constexpr std::size_t HEIGHT_AT = 20;
  return {BigEndian(bytes, WIDTH_AT, 4), BigEndian(bytes, HEIGHT_AT, 4)};
}

/// A JPEG file is a row of segments, each a marker and a length; the one that starts the frame has the size.
Size JpegSize(std::string_view bytes) {
  constexpr std::int64_t BASELINE_FRAME = 0xFFC0;
  constexpr std::int64_t PROGRESSIVE_FRAME = 0xFFC2;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::int64_t marker = BigEndian(bytes, at, 2);
    if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME) {
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
  }
  return {};
}

/// The first chunk of a WebP file is lossy, lossless or extended, and each kind packs the size its own way.
Size WebpSize(std::string_view bytes) {
  constexpr std::size_t LENGTH_AT = 4;
  constexpr std::size_t FORM_AT = 8;
  constexpr std::int64_t SIDE_MASK = 0x3FFF;
  if (std::ssize(bytes) - std::int64_t{FORM_AT} < LittleEndian(bytes, LENGTH_AT, 4)) return {};
  const std::string_view form = bytes.substr(FORM_AT);
  if (form.starts_with("WEBPVP8X")) return {LittleEndian(bytes, 24, 3) + 1, LittleEndian(bytes, 27, 3) + 1};
  if (form.starts_with("WEBPVP8 ")) {
    return {LittleEndian(bytes, 26, 2) & SIDE_MASK, LittleEndian(bytes, 28, 2) & SIDE_MASK};
  }
  if (!form.starts_with("WEBPVP8L")) return {};
  const std::int64_t sides = LittleEndian(bytes, 21, 4);
  return {(sides & SIDE_MASK) + 1, (sides >> 14 & SIDE_MASK) + 1};
}

/// No size for a file that is cut off before its closing mark.
Size ImageSize(std::string_view bytes) {
  const auto isClosedBy = [&](std::string_view mark) { return bytes.rfind(mark) != std::string_view::npos; };
  if (bytes.starts_with("\x89PNG\r\n\x1A\n") && isClosedBy("IEND")) return PngSize(bytes);
  if (bytes.starts_with("\xFF\xD8") && isClosedBy("\xFF\xD9")) return JpegSize(bytes);
  if (bytes.starts_with("RIFF")) return WebpSize(bytes);
  return {};
}

std::shared_ptr<Texture> MakeSoftDot() {
  auto dot = Texture::Blank(DOT_SIDE, DOT_SIDE);
  auto pixel = dot->EditPixels().begin();
  for (int y = 0; y < DOT_SIDE; ++y) {
    for (int x = 0; x < DOT_SIDE; ++x) {
      const Vec2 place = Vec2(x, y) * (2.F / (DOT_SIDE - 1)) - 1.F;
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
  texture->_pixels.resize(texture->_width * texture->_height * (format == Format::Rgba ? 4 : 1));
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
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
  const std::optional<Size> size = FileSize(bytes);
  const int side = std::min(maxSide, MAX_SIDE);
  if (!size || std::max(size->width, size->height) > side) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->_width = size->width;
  texture->_height = size->height;
  texture->_fileBytes = std::move(bytes);
  texture->_maxSide = side;
  return texture;
}

std::optional<Texture::Size> Texture::FileSize(std::string_view bytes) {
  const auto [width, height] = ImageSize(bytes);
  if (std::min(width, height) < 1) return std::nullopt;
  // A declared side may not fit an int, and is too large either way.
  const auto side = [](std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, INT32_MAX));
  };
  return Size{.width = side(width), .height = side(height)};
}

std::shared_ptr<Texture> Texture::Open(std::string_view path) {
  std::optional<std::string> bytes = Content::Read(std::string(path) + ".png");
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
  _revision.Advance();
  return _pixels;
}

}  // namespace rt
