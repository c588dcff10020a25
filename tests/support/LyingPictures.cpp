#include "support/LyingPictures.h"

#include <array>
#include <cstdint>
#include <cstdio>  // Before jpeglib.h, which uses FILE.
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace {

constexpr int SIDE = LyingPicture::SIDE;
constexpr std::size_t SIGNATURE_BYTES = 8;

std::string BigEndian32(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16 & 0xFF), char(value >> 8 & 0xFF), char(value & 0xFF)};
}

/// The checksum of a PNG chunk: CRC-32 of its type and data.
std::uint32_t ChunkCrc(std::string_view bytes) {
  constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
  std::uint32_t crc = UINT32_MAX;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
  }
  return ~crc;
}

std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian32(data.size()) + type + data + BigEndian32(ChunkCrc(type + data));
}

/// Grey all over, which compresses to little.
std::string GreyPng() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = SIDE;
  image.height = SIDE;
  image.format = PNG_FORMAT_GRAY;
  const std::vector<std::uint8_t> pixels(std::size_t(SIDE) * SIDE, 0x80);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
    throw std::runtime_error(image.message);
  bytes.resize(size);
  return bytes;
}

std::string GreyJpeg() {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = SIDE;
  info.image_height = SIDE;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(SIDE, 0x80);
  for (JSAMPROW rows = row.data(); info.next_scanline < info.image_height;)
    jpeg_write_scanlines(&info, &rows, 1);
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

/// A reader of the header takes the bytes after the signature for the header chunk's length and type, and the
/// next eight for its sides.
std::string WithPrivateChunkFirst(const std::string& png) {
  const std::string sides =
      BigEndian32(LyingPicture::DECLARED_SIDE) + BigEndian32(LyingPicture::DECLARED_SIDE);
  return png.substr(0, SIGNATURE_BYTES) + Chunk("prIv", sides) + png.substr(SIGNATURE_BYTES);
}

/// A temporary marker has no length, so a reader that expects one takes the next segment's marker, FF E1, for
/// it and lands on a frame header inside that segment, which a decoder skips.
std::string WithMarkerWithoutLengthFirst(const std::string& jpeg) {
  constexpr std::size_t START_BYTES = 2;
  constexpr std::size_t MARKER_BYTES = 2;
  const std::string temporary = "\xFF\x01";
  const std::string applicationMarker = "\xFF\xE1";
  const std::size_t falseFrameAt = START_BYTES + MARKER_BYTES + 0xFFE1;
  const std::size_t payloadAt = START_BYTES + temporary.size() + MARKER_BYTES + 2;

  const std::string side = {char(LyingPicture::DECLARED_SIDE >> 8), char(LyingPicture::DECLARED_SIDE & 0xFF)};
  const std::string falseFrame =
      std::string("\xFF\xC0\x00\x0B\x08", 5) + side + side + std::string("\x01\x01\x11\x00", 4);
  std::string payload(UINT16_MAX - 2, '\0');
  payload.replace(falseFrameAt - payloadAt, falseFrame.size(), falseFrame);
  const std::string length = {char(UINT16_MAX >> 8), char(UINT16_MAX & 0xFF)};
  return jpeg.substr(0, START_BYTES) + temporary + applicationMarker + length + payload +
         jpeg.substr(START_BYTES);
}

}  // namespace

const std::vector<LyingPicture>& LyingPictures() {
  static const std::vector<LyingPicture> pictures = [] {
    const std::string png = GreyPng();
    return std::vector<LyingPicture>{
        {.name = "private chunk before the header",
         .bytes = WithPrivateChunkFirst(png),
         .declaredSide = LyingPicture::DECLARED_SIDE},
        {.name = "segment without length",
         .bytes = WithMarkerWithoutLengthFirst(GreyJpeg()),
         .declaredSide = LyingPicture::DECLARED_SIDE},
        {.name = "true and compressed", .bytes = png, .declaredSide = SIDE},
    };
  }();
  return pictures;
}
