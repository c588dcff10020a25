#include "platform/posix/Pictures.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <fmt/core.h>

#include "support/Allocations.h"
#include "support/LyingPictures.h"

namespace {

using platform::DecodePicture;
using namespace test_pictures;

constexpr int BOUND = 2048;
constexpr std::size_t DECODED_BYTES = LyingPicture::DECODED_BYTES;
constexpr std::size_t MIB = std::size_t{1} << 20;
/// Far less than the decoded picture, and far more than a decoder needs for its header and a few rows.
constexpr std::size_t MOST_FOR_A_REFUSAL = MIB;
constexpr int BOUNDS[] = {512, 2048, 8192};

/// The decoder's own reading of a file decides, before it allocates: a picture over the bound costs no memory
/// for its pixels, whatever its header told a reader, while the same file decodes whole within a bound that
/// fits it. Decoding first and checking the size afterwards would fill the decoded size at its peak.
TEST(PicturesTest, APictureOverTheBoundIsRefusedBeforeItsPixelsAreAllocated) {
  for (const LyingPicture& lying : LyingPictures()) {
    SCOPED_TRACE(lying.name);
    rt::WebPicture refused;
    EXPECT_LT(PeakMemoryGrowth([&] { refused = DecodePicture(lying.bytes, BOUND); }), MOST_FOR_A_REFUSAL);
    EXPECT_EQ(refused.width, LyingPicture::SIDE);
    EXPECT_EQ(refused.height, LyingPicture::SIDE);
    EXPECT_TRUE(refused.pixels.empty());

    // The pixels are the one large allocation.
    rt::WebPicture whole;
    const std::size_t growth =
        PeakMemoryGrowth([&] { whole = DecodePicture(lying.bytes, LyingPicture::SIDE); });
    EXPECT_GE(growth, DECODED_BYTES);
    EXPECT_LT(growth, DECODED_BYTES + MIB);
    EXPECT_EQ(whole.pixels.size(), DECODED_BYTES);
    EXPECT_EQ(whole.pixels[DECODED_BYTES - 4], 0x80);  // The last pixel is grey, and opaque.
    EXPECT_EQ(whole.pixels[DECODED_BYTES - 1], 0xFF);
  }
}

/// A whole picture is taken whatever its markers, interlacing or coding, with the pixels of the whole: the
/// far corner of the pattern is yellow.
TEST(PicturesTest, AWholePictureIsTakenWhateverItsCoding) {
  const struct {
    const char* name;
    std::string bytes;
    int tolerance;  ///< For lossy coding.
  } cases[] = {
      {"png", Png(), 0},
      {"interlaced png", Png(true), 0},
      {"baseline jpeg", Jpeg(), 8},
      {"progressive jpeg", Jpeg(JpegCoding::Progressive), 8},
      {"arithmetic-coded jpeg", Jpeg(JpegCoding::Arithmetic), 8},
      {"jpeg with fill bytes", WithFillBytes(Jpeg()), 8},
      {"lossy webp", Webp(false), 8},
      {"lossless webp", Webp(true), 0},
  };
  for (const auto& [name, bytes, tolerance] : cases) {
    SCOPED_TRACE(name);
    const rt::WebPicture picture = DecodePicture(bytes, SMALL_SIDE);
    ASSERT_EQ(picture.pixels.size(), std::size_t{SMALL_SIDE} * SMALL_SIDE * 4);
    EXPECT_TRUE(platform::IsWholePicture(bytes, SMALL_SIDE));
    const std::uint8_t* corner = &picture.pixels[picture.pixels.size() - 4];
    EXPECT_NEAR(corner[0], 255, tolerance);
    EXPECT_NEAR(corner[1], 255, tolerance);
    EXPECT_NEAR(corner[2], 0, tolerance);
    EXPECT_EQ(corner[3], 255);

    const rt::WebPicture over = DecodePicture(bytes, SMALL_SIDE - 1);
    EXPECT_EQ(over.width, SMALL_SIDE);
    EXPECT_TRUE(over.pixels.empty());
  }
}

/// Each kind of chunk that libpng would read into memory, declaring 2³¹ − 1 bytes in a file of a few hundred,
/// before the image data or after it: refused at every bound, for less than 1 MiB.
TEST(PicturesTest, AChunkThatDeclaresMoreThanTheFileHoldsIsRefusedBeforeAnythingIsAllocatedForIt) {
  const std::string png = Png();
  for (const char* type : {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "pCAL", "sCAL", "prIv", "eXIf"}) {
    for (const bool isAfterImageData : {false, true}) {
      const std::string lying = WithChunk(png, type, std::string("key\0\0x", 6), INT32_MAX, isAfterImageData);
      for (const int bound : BOUNDS) {
        SCOPED_TRACE(
            fmt::format("{} {} the image data, at {}", type, isAfterImageData ? "after" : "before", bound));
        rt::WebPicture picture;
        EXPECT_LT(PeakMemoryGrowth([&] { picture = DecodePicture(lying, bound); }), MOST_FOR_A_REFUSAL);
        EXPECT_TRUE(picture.pixels.empty());
      }
    }
  }
}

/// Metadata that is true but vast once inflated costs nothing: the decoder keeps none, and the picture is
/// taken.
TEST(PicturesTest, MetadataThatInflatesToMegabytesIsSkippedUnread) {
  std::string zeros(16 * MIB, '\0');
  uLongf size = compressBound(zeros.size());
  std::string deflated(size, '\0');
  compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
           zeros.size());
  deflated.resize(size);
  const std::string png = Png();
  for (const char* type : {"zTXt", "iCCP"}) {
    SCOPED_TRACE(type);
    const std::string data = std::string("key\0\0", 5) + deflated;
    const std::string inflating = WithChunk(png, type, data, data.size());
    rt::WebPicture picture;
    EXPECT_LT(PeakMemoryGrowth([&] { picture = DecodePicture(inflating, BOUND); }),
              std::size_t{SMALL_SIDE} * SMALL_SIDE * 4 + MIB);
    EXPECT_FALSE(picture.pixels.empty());
  }
}

/// A damaged picture gives no pixels, never a part of them over grey, and costs no memory for them: the
/// pictures here would take 4 MiB. A progressive JPEG holds its coefficients until its last scan has been
/// read, two bytes for each pixel of each of its three colours.
TEST(PicturesTest, ADamagedPictureGivesNoPixelsAndTakesNoMemoryForThem) {
  constexpr int SIDE = 1024;
  constexpr std::size_t COEFFICIENT_BYTES = std::size_t{SIDE} * SIDE * 3 * 2;
  const std::string png = Png(false, SIDE);
  const struct {
    const char* name;
    std::string bytes;
    std::size_t most = MOST_FOR_A_REFUSAL;
  } cases[] = {
      {"jpeg cut in its scan, with its end marker", CutInScan(Jpeg(JpegCoding::Baseline, SIDE))},
      {"jpeg that ends in its scan", Jpeg(JpegCoding::Baseline, SIDE).substr(0, 5000)},
      {"progressive jpeg cut in a scan", CutInScan(Jpeg(JpegCoding::Progressive, SIDE)),
       COEFFICIENT_BYTES + MOST_FOR_A_REFUSAL},
      {"png with half of its image data", WithShortImageData(png)},
      {"png without its end", png.substr(0, png.size() - 12)},
      {"cut lossy webp", CutWebp(Webp(false, SIDE))},
      {"cut lossless webp", CutWebp(Webp(true, SIDE))},
  };
  for (const auto& [name, bytes, most] : cases) {
    SCOPED_TRACE(name);
    rt::WebPicture picture;
    EXPECT_LT(PeakMemoryGrowth([&] { picture = DecodePicture(bytes, BOUND); }), most);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_FALSE(platform::IsWholePicture(bytes, BOUND));
  }
}

/// Beside the pixels a decoder may hold no more than its working memory: a progressive JPEG keeps two bytes
/// of coefficients for each pixel of each colour, and a lossless WebP four bytes for each pixel. A picture
/// that would need more is refused before that memory is taken.
TEST(PicturesTest, APictureWhoseDecoderWouldNeedMoreThanItsWorkingMemoryIsRefused) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"progressive jpeg", Jpeg(JpegCoding::Progressive, 4800)},  // Colour at a quarter: 3 bytes a pixel.
      {"lossless webp", Webp(true, 4096)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    rt::WebPicture picture;
    EXPECT_LT(PeakMemoryGrowth([&] { picture = DecodePicture(bytes, BOUNDS[2]); }), MIB);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_GT(picture.width, 0);
  }
}

TEST(PicturesTest, BytesThatAreNoPictureGiveNoPixelsAndNoSize) {
  for (const std::string& bytes : {std::string("<html>"), std::string("RIFF"), Png().substr(0, 30)}) {
    SCOPED_TRACE(bytes.substr(0, 8));
    EXPECT_TRUE(DecodePicture(bytes, BOUND).pixels.empty());
    EXPECT_FALSE(platform::MeasurePicture(bytes));
  }
}

}  // namespace
