#include "platform/desktop/gl/Textures.h"

#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "runtime/host/Log.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Texture.h"

namespace platform::gl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void UploadColors(int width, int height, const void* source) {
  std::vector<rt::ColorBytes> pixels(static_cast<std::size_t>(width * height));
  std::memcpy(pixels.data(), source, pixels.size() * sizeof(rt::ColorBytes));
  for (rt::ColorBytes& pixel : pixels) {
    for (std::size_t i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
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
  const Surface decoded(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
      SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (rgba) {
    UploadColors(rgba->w, rgba->h, rgba->pixels);
  } else {
    rt::LogError("The picture \"{}\" cannot be decoded: {}", texture.assetPath(), IMG_GetError());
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
    UploadColors(texture.width(), texture.height(), texture.pixels().data());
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
