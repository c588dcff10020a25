#include "platform/posix/Pictures.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // Before jpeglib.h, which uses FILE.
#include <cstring>
#include <vector>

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

/// How far a reading goes.
enum class Depth {
  Size,    ///< The header alone.
  Proof,   ///< Every row, each decoded into the same small buffer and dropped.
  Pixels,  ///< Every row, into the picture's pixels.
};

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
std::size_t PixelBytes(const rt::WebPicture& picture) { return RowBytes(picture) * picture.height; }

// PNG

/// libpng allocates the length that a chunk declares before it reads the chunk, for those that it keeps, and
/// its limits come only after some of them. So each chunk must lie within the file, up to the end chunk, or
/// up to the image data for a reading of the header alone.
bool ChunksLieWithinFile(std::string_view bytes, bool isHeaderAlone) {
  constexpr std::size_t FRAME_BYTES = 12;  // Length, type and checksum.
  constexpr std::size_t TYPE_AT = 4;
  std::size_t at = PNG_SIGNATURE.size();
  while (bytes.size() - at >= FRAME_BYTES) {
    const std::string_view type = bytes.substr(at + TYPE_AT, 4);
    if (isHeaderAlone && type == "IDAT") return true;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) length = length << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    if (length > PNG_UINT_31_MAX || length > bytes.size() - at - FRAME_BYTES) return false;
    at += FRAME_BYTES + length;
    if (type == "IEND") return true;
  }
  return false;
}

/// The one ancillary chunk that the pixels need; libpng skips all others unread, so that none costs memory.
constexpr std::array<png_byte, 5> TRANSPARENCY_CHUNK = {'t', 'R', 'N', 'S', '\0'};
/// libpng refuses a file with a longer chunk, the image data aside. Those that it keeps, the header, the
/// palette and the transparency, are far shorter; one that it skips costs nothing however long it is.
constexpr png_alloc_size_t MOST_CHUNK_BYTES = 1 << 20;
/// Of the chunks that libpng would keep in memory: text, and unknown ones. It keeps none of them here.
constexpr png_uint_32 MOST_KEPT_CHUNKS = 16;

struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string_view whole;
  const png_byte* next = nullptr;
  std::size_t left = 0;
  std::vector<png_byte> row;  ///< For a proof.
};

void ReadPngBytes(png_structp png, png_bytep into, std::size_t count) {
  auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
  if (count > reader.left) png_error(png, "the file ends early");
  std::memcpy(into, reader.next, count);
  reader.next += count;
  reader.left -= count;
}

[[noreturn]] void EscapePngError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void IgnorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// Sets the reading up on the handle. An error jumps back to the `setjmp` here, past the library's frames, so
/// this frame holds nothing to destroy.
bool ReadPng(PngReader& reader, int maxSide, Depth depth, rt::WebPicture& picture) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &reader, ReadPngBytes);
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // The bound is checked here, by the size.
  png_set_chunk_malloc_max(png, MOST_CHUNK_BYTES);
  png_set_chunk_cache_max(png, MOST_KEPT_CHUNKS);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);  // Every ancillary chunk, known too.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, TRANSPARENCY_CHUNK.data(), 1);
  png_read_info(png, info);
  picture = Measured(png_get_image_width(png, info), png_get_image_height(png, info));
  if (depth == Depth::Size) return true;
  if (!Fits(picture, maxSide) || !ChunksLieWithinFile(reader.whole, false)) return false;

  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != RowBytes(picture)) return false;

  const bool isProof = depth == Depth::Proof;
  if (isProof) {
    reader.row.resize(RowBytes(picture));
  } else {
    picture.pixels.resize(PixelBytes(picture));
  }
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.height; ++y) {
      png_read_row(png, isProof ? reader.row.data() : picture.pixels.data() + RowBytes(picture) * y, nullptr);
    }
  }
  if (isProof) png_read_end(png, nullptr);  // Through the chunks after the pixels, to the end chunk.
  return true;
}

bool ReadPng(std::string_view bytes, int maxSide, Depth depth, rt::WebPicture& picture) {
  if (!ChunksLieWithinFile(bytes, true)) return false;
  PngReader reader{
      .whole = bytes, .next = reinterpret_cast<const png_byte*>(bytes.data()), .left = bytes.size()};
  reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, EscapePngError, IgnorePngWarning);
  if (reader.png == nullptr) return false;
  reader.info = png_create_info_struct(reader.png);
  const bool isRead = reader.info != nullptr && ReadPng(reader, maxSide, depth, picture);
  png_destroy_read_struct(&reader.png, &reader.info, nullptr);
  return isRead;
}

// JPEG

/// The library reports a broken file by calling `error_exit`, which must not return.
struct JpegReader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf escape{};
  std::vector<JSAMPLE> row;  ///< For a proof.
};

[[noreturn]] void EscapeJpegError(j_common_ptr info) {
  std::longjmp(static_cast<JpegReader*>(info->client_data)->escape, 1);
}

/// A warning tells of damage: data that ends early, a scan cut short by a marker, codes that mean nothing.
/// The library would go on and fill the rest with grey. Only an unknown version of a header is harmless.
void FailOnWarning(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_ADOBE_XFORM) EscapeJpegError(info);
}

/// Reads the header and then the rows on one handle, so the size checked is the size decoded. An error jumps
/// back to the `setjmp` here, past the library's frames, so this frame holds nothing to destroy.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, int maxSide, Depth depth, rt::WebPicture& picture) {
  jpeg_decompress_struct& info = reader.info;
  if (setjmp(reader.escape) != 0) return false;
  jpeg_create_decompress(&info);
  // Beyond this the library would need a file for the coefficients of a progressive picture, and fails.
  info.mem->max_memory_to_use = MOST_WORKING_BYTES;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  picture = Measured(info.image_width, info.image_height);
  if (depth == Depth::Size) return true;
  if (!Fits(picture, maxSide)) return false;

  info.out_color_space = JCS_EXT_RGBA;
  const bool isProof = depth == Depth::Proof;
  if (isProof) {
    // Every block is still read, which is what can fail, but an eighth of each side is drawn.
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
  }
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = std::size_t(info.output_width) * RGBA_BYTES;
  if (isProof) {
    reader.row.resize(rowBytes);
  } else {
    picture.pixels.resize(PixelBytes(picture));
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = isProof ? reader.row.data() : picture.pixels.data() + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);  // Through the rest of the file, to its end marker.
  return true;
}

bool ReadJpeg(std::string_view bytes, int maxSide, Depth depth, rt::WebPicture& picture) {
  JpegReader reader;
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = EscapeJpegError;
  reader.errors.emit_message = FailOnWarning;
  reader.info.client_data = &reader;
  const bool isRead = ReadJpeg(reader, bytes, maxSide, depth, picture);
  jpeg_destroy_decompress(&reader.info);  // Also after an error, or before the handle was made.
  return isRead;
}

// WebP

/// A proof scales the picture down to this either way; every part of it is still decoded.
constexpr int PROOF_SIDE = 8;
constexpr int LOSSLESS_FORMAT = 2;
constexpr std::size_t LOSSLESS_CACHE_ROWS = 17;

/// The file is one chunk, whose length must lie within it: the library would read the header of one that is
/// cut as the start of a picture yet to come.
bool RiffLiesWithinFile(std::string_view bytes) {
  constexpr std::size_t LENGTH_AT = 4;
  constexpr std::size_t DATA_AT = 8;
  if (bytes.size() < DATA_AT) return false;
  std::uint32_t length = 0;
  for (std::size_t i = DATA_AT; i-- > LENGTH_AT;) length = length << 8 | static_cast<std::uint8_t>(bytes[i]);
  return length <= bytes.size() - DATA_AT;
}

bool ReadWebp(std::string_view bytes, int maxSide, Depth depth, rt::WebPicture& picture) {
  if (!RiffLiesWithinFile(bytes)) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPBitstreamFeatures features{};
  if (WebPGetFeatures(data, bytes.size(), &features) != VP8_STATUS_OK) return false;
  picture = {.width = features.width, .height = features.height, .pixels = {}};
  if (depth == Depth::Size) return true;
  if (!Fits(picture, maxSide)) return false;
  // The library decodes a lossless picture whole into a buffer of its own before it converts it, with rows
  // for its cache beside.
  const std::size_t losslessBytes = RowBytes(picture) * (std::size_t(picture.height) + LOSSLESS_CACHE_ROWS);
  if (features.format == LOSSLESS_FORMAT && losslessBytes > MOST_WORKING_BYTES) return false;

  if (depth == Depth::Proof) {
    WebPDecoderConfig config{};
    if (WebPInitDecoderConfig(&config) == 0) return false;
    config.options.use_scaling = 1;
    config.options.scaled_width = std::min(picture.width, PROOF_SIDE);
    config.options.scaled_height = std::min(picture.height, PROOF_SIDE);
    config.output.colorspace = MODE_RGBA;
    const bool isWhole = WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK;
    WebPFreeDecBuffer(&config.output);
    return isWhole;
  }
  // Decoding into a buffer of ours fails where the picture would not fit it, so the library allocates none.
  picture.pixels.resize(PixelBytes(picture));
  return WebPDecodeRGBAInto(data, bytes.size(), picture.pixels.data(), picture.pixels.size(),
                            static_cast<int>(RowBytes(picture))) != nullptr;
}

bool Read(std::string_view bytes, int maxSide, Depth depth, rt::WebPicture& picture) {
  if (bytes.starts_with(PNG_SIGNATURE)) return ReadPng(bytes, maxSide, depth, picture);
  if (bytes.starts_with(JPEG_START)) return ReadJpeg(bytes, maxSide, depth, picture);
  if (bytes.starts_with(RIFF_MARK)) return ReadWebp(bytes, maxSide, depth, picture);
  return false;
}

}  // namespace

rt::WebPicture DecodePicture(std::string_view bytes, int maxSide) {
  rt::WebPicture picture;
  if (!Read(bytes, maxSide, Depth::Proof, picture) || !Read(bytes, maxSide, Depth::Pixels, picture))
    picture.pixels = {};
  return picture;
}

std::optional<rt::PictureSize> MeasurePicture(std::string_view bytes) {
  rt::WebPicture picture;
  if (!Read(bytes, 0, Depth::Size, picture) || std::min(picture.width, picture.height) < 1)
    return std::nullopt;
  return rt::PictureSize{.width = picture.width, .height = picture.height};
}

bool IsWholePicture(std::string_view bytes, int maxSide) {
  rt::WebPicture picture;
  return Read(bytes, maxSide, Depth::Proof, picture);
}

}  // namespace platform
