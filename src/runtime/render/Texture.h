#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"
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

  /// A transparent picture to be filled through `EditPixels`.
  static std::shared_ptr<Texture> Blank(int width, int height, Format format = Format::Rgba);

  /// The picture in the bytes of such a file; none when they are no picture, cut off or absurdly large.
  static std::shared_ptr<Texture> FromFileBytes(std::string bytes);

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
  const Revision& revision() const { return _revision; }

 private:
  int _width = 0;
  int _height = 0;
  Format _format = Format::Rgba;
  std::vector<std::uint8_t> _pixels;
  std::string _fileBytes;
  Revision _revision;
};

}  // namespace rt
