#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/host/PicturePort.h"
#include "runtime/render/Revision.h"

namespace rt {

/// A picture: a PNG, JPEG or WebP file, which only the graphics device decodes, or pixels written by code.
/// Rows run from the top down, and uv (0, 0) is the top left corner.
class Texture : public Asset {
 public:
  enum class Format {
    Rgba,   ///< Four bytes a pixel; the colour is not multiplied by the alpha.
    Alpha,  ///< One byte a pixel: the coverage of white, as for glyphs.
  };

  using Size = PictureSize;

  /// The largest side of any picture.
  static constexpr int MAX_SIDE = 8192;

  /// A transparent picture to be filled through `EditPixels`.
  static std::shared_ptr<Texture> Blank(int width, int height, Format format = Format::Rgba);

  /// Pixels decoded elsewhere, four bytes each; none when there are not `width` × `height` of them.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> pixels);

  /// The picture in the bytes of such a file, with the size that the decoder reads from its header; none
  /// when the decoder takes them for no picture, or reads a size larger than `maxSide` either way. Only the
  /// header is read here: the device decodes the rest at the first draw, with `maxSide` as its bound, and
  /// draws a damaged picture as one clear pixel.
  static std::shared_ptr<Texture> FromFileBytes(std::string bytes, int maxSide = MAX_SIDE);

  /// The resource `path`.png.
  static std::shared_ptr<Texture> Open(std::string_view path);

  /// A white dot that fades towards its edge.
  static const std::shared_ptr<Texture>& SoftDot();

  int width() const { return _width; }
  int height() const { return _height; }
  Format format() const { return _format; }

  /// The pixels of a `Blank` picture, to be changed before the frame is drawn. Each call makes the device
  /// fetch the whole picture again.
  std::span<std::uint8_t> EditPixels();

  std::span<const std::uint8_t> pixels() const { return _pixels; }  ///< Empty for a file.
  std::string_view fileBytes() const { return _fileBytes; }         ///< Empty for a `Blank` picture.
  /// The largest side that the file may have as it is decoded: the bound that it was accepted with.
  int maxSide() const { return _maxSide; }
  const Revision& revision() const { return _revision; }

 private:
  int _width = 0;
  int _height = 0;
  Format _format = Format::Rgba;
  std::vector<std::uint8_t> _pixels;
  std::string _fileBytes;
  int _maxSide = MAX_SIDE;
  Revision _revision;
};

}  // namespace rt
