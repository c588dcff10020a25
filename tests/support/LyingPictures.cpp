/*
 * Makes picture files in memory for tests of image decoders: some plain, some with misleading
 * headers, some damaged in one chosen way. libpng, libjpeg and libwebp encode a grey or patterned
 * image, and functions working on the file's bytes then insert, cut or rewrite parts at offsets
 * that the format fixes. These expect input of the matching format, such as the encoding functions
 * here return.
 */
#include "support/LyingPictures.h"

#include <array>
#include <cstdint>
#include <cstdio>  // Before jpeglib.h, which uses FILE.
#include <functional>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

namespace {

constexpr int SIDE = LyingPicture::SIDE;
constexpr std::size_t SIGNATURE_BYTES = 8;

std::string BigEndian32(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16 & 0xFF), char(value >> 8 & 0xFF), char(value & 0xFF)};
}

/// The checksum of a PNG chunk: CRC-32 of its type and data.
std::uint32_t ChunkCrc(std::string_view bytes) {
  constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
  // Starts with all bits set and is inverted at the end, as PNG demands. Bits are taken lowest
  // first, so the register shifts right.
  std::uint32_t crc = UINT32_MAX;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
  }
  return ~crc;
}

// The length counts the data alone, while the checksum covers the type too. Chunk("IEND", "")
// gives 12 bytes: four zeros, the four letters and AE 42 60 82.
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
  // Without a buffer this call just works out the size; the second call writes the file and sets
  // `size` to what it used.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0)
    throw std::runtime_error(image.message);
  bytes.resize(size);
  return bytes;
}

/// `rowAt` gives each row of `side` pixels of `components` bytes.
std::string EncodeJpeg(int side, int components, test_pictures::JpegCoding coding,
                       const std::function<JSAMPROW(JDIMENSION)>& rowAt) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer itself, as none is given, and leaves it to the caller: destroying
  // the compressor does not release it, so it is freed separately below.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = side;
  info.image_height = side;
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // Needs the input colour space set above, and resets the coding choices, so progressive and
  // arithmetic coding have to be chosen after it.
  jpeg_set_defaults(&info);
  if (coding == test_pictures::JpegCoding::Progressive) jpeg_simple_progression(&info);
  info.arith_code = coding == test_pictures::JpegCoding::Arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = rowAt(info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

std::string GreyJpeg() {
  std::vector<JSAMPLE> row(SIDE, 0x80);
  return EncodeJpeg(SIDE, 1, test_pictures::JpegCoding::Baseline, [&](JDIMENSION) { return row.data(); });
}

/// A reader of the header takes the bytes after the signature for the header chunk's length and type, and the
/// next eight for its sides.
std::string WithPrivateChunkFirst(const std::string& png) {
  // The data of the chunk starts at offset 16, where the width stands in a PNG that begins with
  // IHDR: 8 bytes of signature, 4 of length, 4 of type.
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
  // A length counts its own two bytes. Read from offset 4, FF E1 is 65505, so such a reader looks
  // for the next marker at 4 + 65505 = 65509.
  const std::size_t falseFrameAt = START_BYTES + MARKER_BYTES + 0xFFE1;
  // The real segment's data starts at 2 + 2 + 2 + 2 = 8, so the 13 bytes of the false frame go to
  // index 65501 of the payload.
  const std::size_t payloadAt = START_BYTES + temporary.size() + MARKER_BYTES + 2;

  const std::string side = {char(LyingPicture::DECLARED_SIDE >> 8), char(LyingPicture::DECLARED_SIDE & 0xFF)};
  const std::string falseFrame =
      std::string("\xFF\xC0\x00\x0B\x08", 5) + side + side + std::string("\x01\x01\x11\x00", 4);
  // The largest segment there is, 65535 less the two bytes of the length field, which leaves room
  // for the false frame near its end.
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

namespace test_pictures {
namespace {

constexpr int SMALL = SMALL_SIDE;
constexpr std::string_view PNG_SIGNATURE_TEXT = "\x89PNG\r\n\x1A\n";
constexpr std::size_t IEND_CHUNK_BYTES = 12;

/// Red across, green down, and blue in squares of 16 pixels.
std::vector<std::uint8_t> Pattern(int channels, int side = SMALL) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Red and green wrap round at 256. At x = 20, y = 5 the squares are 1 and 0, an odd sum, so
      // blue is 255.
      const std::uint8_t rgb[] = {std::uint8_t(x), std::uint8_t(y),
                                  std::uint8_t((x / 16 + y / 16) % 2 * 255)};
      pixels.insert(pixels.end(), rgb, rgb + 3);
      if (channels == 4) pixels.push_back(0xFF);
    }
  }
  return pixels;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | std::uint8_t(bytes.at(i));
  return value;
}

// Gives the chunk's start, its length field, four bytes before the type found. It searches the raw
// bytes, so the type's letters must not occur earlier in the file.
std::size_t FirstChunkAt(const std::string& png, std::string_view type) {
  const std::size_t at = png.find(type);
  if (at == std::string::npos) throw std::runtime_error("the picture has no such chunk");
  return at - 4;
}

}  // namespace

std::string Png(bool isInterlaced, int side) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::string bytes;
  png_set_write_fn(
      png, &bytes,
      [](png_structp writer, png_bytep data, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), count);
      },
      nullptr);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB,
               isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<std::uint8_t> pixels = Pattern(3, side);
  std::vector<png_bytep> rows;
  // libpng keeps these pointers and does not copy the pixels, so both vectors must last until
  // png_write_png returns.
  for (int y = 0; y < side; ++y) rows.push_back(pixels.data() + std::size_t(y) * side * 3);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string PngHeader(int side) {
  const std::string header = BigEndian32(side) + BigEndian32(side) + std::string("\x08\x06\0\0\0", 5);
  return std::string(PNG_SIGNATURE_TEXT) + Chunk("IHDR", header) + Chunk("IDAT", "x") + Chunk("IEND", "");
}

std::string Jpeg(JpegCoding coding, int side) {
  std::vector<std::uint8_t> pixels = Pattern(3, side);
  return EncodeJpeg(side, 3, coding, [&](JDIMENSION y) { return pixels.data() + std::size_t(y) * side * 3; });
}

std::string Webp(bool isLossless, int side) {
  const std::vector<std::uint8_t> pixels = Pattern(4, side);
  std::uint8_t* encoded = nullptr;
  constexpr float QUALITY = 90;
  const std::size_t size = isLossless
                               ? WebPEncodeLosslessRGBA(pixels.data(), side, side, side * 4, &encoded)
                               : WebPEncodeRGBA(pixels.data(), side, side, side * 4, QUALITY, &encoded);
  std::string bytes(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  if (bytes.empty()) throw std::runtime_error("the WebP picture cannot be made");
  return bytes;
}

std::string WithChunk(const std::string& png, const std::string& type, const std::string& data,
                      std::uint32_t declaredLength, bool isAfterImageData) {
  // A chunk after the image data goes before IEND, which must be the file's last 12 bytes.
  const std::size_t at = isAfterImageData ? png.size() - IEND_CHUNK_BYTES : FirstChunkAt(png, "IDAT");
  return png.substr(0, at) + BigEndian32(declaredLength) + type + data + BigEndian32(ChunkCrc(type + data)) +
         png.substr(at);
}

std::string WithFillBytes(const std::string& jpeg) {
  constexpr std::string_view FILL = "\xFF\xFF";
  constexpr char SCAN = '\xDA';
  std::string filled = jpeg.substr(0, 2);
  std::size_t at = 2;
  for (bool isScan = false; !isScan;) {
    isScan = jpeg.at(at + 1) == SCAN;
    // The length counts its own two bytes but not the marker: a segment of length 16 takes 18
    // bytes. The last turn copies the scan's header and leaves `at` on the coded data, which has
    // no length field.
    const std::size_t length = std::uint8_t(jpeg.at(at + 2)) << 8 | std::uint8_t(jpeg.at(at + 3));
    filled += std::string(FILL) + jpeg.substr(at, 2 + length);
    at += 2 + length;
  }
  const std::size_t endAt = jpeg.rfind("\xFF\xD9");
  return filled + jpeg.substr(at, endAt - at) + std::string(FILL) + jpeg.substr(endAt);
}

std::string CutInScan(const std::string& jpeg) {
  const std::size_t scanAt = jpeg.find("\xFF\xDA");
  if (scanAt == std::string::npos) throw std::runtime_error("the picture has no scan");
  // With the scan at 600 in a file of 5600 bytes the cut falls at 3100.
  const std::size_t cutAt = scanAt + (jpeg.size() - scanAt) / 2;
  return jpeg.substr(0, cutAt) + "\xFF\xD9";
}

std::string WithShortImageData(const std::string& png) {
  const std::size_t at = FirstChunkAt(png, "IDAT");
  const std::size_t length = BigEndian(png, at);
  // Length, type and checksum take 12 bytes besides the data. With 1000 data bytes, the first 500
  // are kept and copying resumes at `at` + 1012.
  const std::size_t end = at + 12 + length;
  return png.substr(0, at) + Chunk("IDAT", png.substr(at + 8, length / 2)) + png.substr(end);
}

std::string CutWebp(const std::string& webp) {
  constexpr std::size_t DATA_AT = 8;
  std::string cut = webp.substr(0, webp.size() / 2);
  // RIFF counts the bytes after its first eight, lowest byte first: 1000 bytes are cut to 500, the
  // length is 492, and EC 01 00 00 is written. The input must have at least 16 bytes.
  const auto length = static_cast<std::uint32_t>(cut.size() - DATA_AT);
  for (std::size_t i = 0; i < 4; ++i) cut[4 + i] = char(length >> (8 * i) & 0xFF);
  return cut;
}

}  // namespace test_pictures
