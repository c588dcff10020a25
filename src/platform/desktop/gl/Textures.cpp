/*
 * Binds a runtime texture for drawing, using a device copy that the cache looks up by the
 * texture's revision. A copy is filled in one of three ways: a picture file is decoded and given
 * mipmaps, a coverage map goes up as a single channel, and other pixels are copied and multiplied
 * by their alpha. The uploads act on the bound texture, so the copy is bound before them.
 */
#include "platform/desktop/gl/Textures.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "platform/posix/Pictures.h"
#include "runtime/assets/Node.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Texture.h"

namespace platform::gl {
namespace {

/// Multiplies the colours by their alpha where they lie, since a picture can be large.
void UploadColors(int width, int height, std::uint8_t* pixels) {
  constexpr std::ptrdiff_t ALPHA = 3;
  const std::uint8_t* end = pixels + std::ptrdiff_t{width} * height * (ALPHA + 1);
  for (std::uint8_t* pixel = pixels; pixel != end; pixel += ALPHA + 1) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100, and at
    // alpha 255 a colour keeps its value.
    for (int i = 0; i < ALPHA; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[ALPHA] + 127) / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadCoverage(const rt::Texture& texture) {
  // These rows are packed at one byte a pixel, while GL by default starts each row on a multiple
  // of four bytes and would step 8 bytes for a row 5 wide.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

/// The decoder keeps the bound that the file was accepted with. Only the header has been read so far, and the
/// rest may be damaged.
void UploadFile(const rt::Texture& texture) {
  rt::WebPicture picture = DecodePicture(texture.fileBytes(), texture.maxSide());
  if (!picture.pixels.empty()) {
    UploadColors(picture.width, picture.height, picture.pixels.data());
  } else {
    // A failed decoding leaves the pixels empty but keeps the size if the header gave one, which
    // tells the two causes apart.
    const bool isOver = std::max(picture.width, picture.height) > texture.maxSide();
    const std::string why = isOver ? fmt::format("it is {}×{} pixels, over the {} allowed either way",
                                                 picture.width, picture.height, texture.maxSide())
                                   : "it is no whole picture";
    rt::Report(
        rt::ContentError(fmt::format("The picture \"{}\" cannot be decoded: {}", texture.assetPath(), why)));
    UploadColors(1, 1, rt::ColorBytes{}.data());
  }
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Upload(const rt::Texture& texture) {
  const bool isFile = !texture.fileBytes().empty();
  if (isFile) {
    UploadFile(texture);
  } else if (texture.format() == rt::Texture::Format::Alpha) {
    UploadCoverage(texture);
  } else {
    std::vector<std::uint8_t> pixels(texture.pixels().begin(), texture.pixels().end());
    UploadColors(texture.width(), texture.height(), pixels.data());
  }
  // Blending two mipmaps would double the cost of every textured pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isFile ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace

void Textures::Bind(const rt::Texture& texture, Edge edge) {
  glBindTexture(GL_TEXTURE_2D, cache.Get(texture.revision(), [&](const Texture& copy) {
    glBindTexture(GL_TEXTURE_2D, copy);
    Upload(texture);
  }));
  const GLint wrap = edge == Edge::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // Wrapping is state of the texture and not of the binding, so it is set at each bind in case the
  // last one wanted the other edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform::gl
