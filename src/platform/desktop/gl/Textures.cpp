#include "platform/desktop/gl/Textures.h"

#include <SDL_image.h>

#include <vector>

#include <fmt/core.h>

#include "runtime/assets/Node.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Texture.h"

namespace platform::gl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Multiplies the colours by their alpha where they lie, since a picture can be large.
void UploadColors(int width, int height, std::uint8_t* pixels) {
  constexpr std::ptrdiff_t ALPHA = 3;
  const std::uint8_t* end = pixels + std::ptrdiff_t{width} * height * (ALPHA + 1);
  for (std::uint8_t* pixel = pixels; pixel != end; pixel += ALPHA + 1) {
    for (int i = 0; i < ALPHA; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[ALPHA] + 127) / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadCoverage(const rt::Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void UploadFile(const rt::Texture& texture) {
  const std::string_view bytes = texture.fileBytes();
  Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
               SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (rgba) {
    UploadColors(rgba->w, rgba->h, static_cast<std::uint8_t*>(rgba->pixels));
  } else {
    rt::Report(rt::ContentError(
        fmt::format("The picture \"{}\" cannot be decoded: {}", texture.assetPath(), IMG_GetError())));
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
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace platform::gl
