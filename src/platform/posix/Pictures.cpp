#include "platform/posix/Pictures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // Before jpeglib.h, which uses FILE.

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>

#include <jerror.h>  // After jpeglib.h, which it needs.

namespace platform {
namespace {

constexpr std::size_t RGBA_BYTES = 4;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view RIFF_MARK = "RIFF";

/// The size as the decoder read it, with no pixels yet. The sides of a PNG go up to 2³¹ − 1.
rt::WebPicture Measured(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t MAX_INT = INT32_MAX;
  return {.width = static_cast<int>(std::min(width, MAX_INT)),
          .height = static_cast<int>(std::min(height, MAX_INT)),
          .pixels = {}};
}

bool Fits(const rt::WebPicture& picture, int maxSide) {
  return std::max(picture.width, picture.height) <= maxSide;
}

std::size_t RowBytes(const rt::WebPicture& picture) { return std::size_t(picture.width) * RGBA_BYTES; }

/// Beginning a read parses the chunks up to the image data and allocates nothing for the pixels; finishing it
/// decodes into the buffer it is given, on the same handle, so the size checked is the size decoded.
rt::WebPicture DecodePng(std::string_view bytes, int maxSide) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
  rt::WebPicture picture = Measured(image.width, image.height);
  if (!Fits(picture, maxSide)) {
    png_image_free(&image);
    return picture;
  }
  image.format = PNG_FORMAT_RGBA;
  picture.pixels.resize(RowBytes(picture) * picture.height);
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) picture.pixels.clear();
  png_image_free(&image);
  return picture;
}

/// The library reports a broken file by calling `error_exit`, which must not return.
struct JpegReader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf escape{};
};

[[noreturn]] void EscapeJpegError(j_common_ptr info) {
  std::longjmp(static_cast<JpegReader*>(info->client_data)->escape, 1);
}

/// Reads the header and then the pixels on one handle, so the size checked is the size decoded. An error
/// jumps back to the `setjmp` here, past the library's frames, so this frame holds nothing to destroy.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, int maxSide, rt::WebPicture& picture) {
  jpeg_decompress_struct& info = reader.info;
  if (setjmp(reader.escape) != 0) return false;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  picture = Measured(info.image_width, info.image_height);
  if (!Fits(picture, maxSide)) return false;

  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  picture.pixels.resize(RowBytes(picture) * picture.height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.pixels.data() + RowBytes(picture) * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

rt::WebPicture DecodeJpeg(std::string_view bytes, int maxSide) {
  JpegReader reader;
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = EscapeJpegError;
  // A warning, such as for stray bytes, is no failure, but the end of the file before that of the picture is.
  reader.errors.emit_message = [](j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) EscapeJpegError(info);
  };
  reader.info.client_data = &reader;
  rt::WebPicture picture;
  if (!ReadJpeg(reader, bytes, maxSide, picture)) picture.pixels.clear();
  jpeg_destroy_decompress(&reader.info);  // Also after an error, or before the handle was made.
  return picture;
}

/// Decoding into a buffer of ours fails where the picture would not fit it, so the library allocates none.
rt::WebPicture DecodeWebp(std::string_view bytes, int maxSide) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  int width = 0;
  int height = 0;
  if (WebPGetInfo(data, bytes.size(), &width, &height) == 0) return {};
  rt::WebPicture picture{.width = width, .height = height, .pixels = {}};
  if (!Fits(picture, maxSide)) return picture;
  picture.pixels.resize(RowBytes(picture) * height);
  if (WebPDecodeRGBAInto(data, bytes.size(), picture.pixels.data(), picture.pixels.size(),
                         static_cast<int>(RowBytes(picture))) == nullptr) {
    picture.pixels.clear();
  }
  return picture;
}

}  // namespace

rt::WebPicture DecodePicture(std::string_view bytes, int maxSide) {
  if (bytes.starts_with(PNG_SIGNATURE)) return DecodePng(bytes, maxSide);
  if (bytes.starts_with(JPEG_START)) return DecodeJpeg(bytes, maxSide);
  if (bytes.starts_with(RIFF_MARK)) return DecodeWebp(bytes, maxSide);
  return {};
}

}  // namespace platform
