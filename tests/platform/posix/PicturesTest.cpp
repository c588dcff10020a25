#include "platform/posix/Pictures.h"

#include <gmock/gmock.h>

#include "runtime/render/Texture.h"
#include "support/Allocations.h"
#include "support/LyingPictures.h"

namespace {

using platform::DecodePicture;

constexpr int BOUND = 2048;
constexpr std::size_t DECODED_BYTES = LyingPicture::DECODED_BYTES;
/// Far less than the decoded picture, and far more than a decoder needs for its header and a few rows.
constexpr std::size_t MOST_FOR_A_REFUSAL = DECODED_BYTES / 8;

/// The decoder's own reading of a file decides, before it allocates: a picture over the bound costs no memory
/// for its pixels, whatever its header told a reader, while the same file decodes whole within a bound that
/// fits it. Decoding first and checking the size afterwards would fill the decoded size at its peak.
TEST(PicturesTest, APictureOverTheBoundIsRefusedBeforeItsPixelsAreAllocated) {
  for (const LyingPicture& lying : LyingPictures()) {
    SCOPED_TRACE(lying.name);
    const std::optional<rt::Texture::Size> declared = rt::Texture::FileSize(lying.bytes);
    ASSERT_TRUE(declared);
    EXPECT_EQ(declared->width, lying.declaredSide);

    rt::WebPicture refused;
    EXPECT_LT(PeakMemoryGrowth([&] { refused = DecodePicture(lying.bytes, BOUND); }), MOST_FOR_A_REFUSAL);
    EXPECT_EQ(refused.width, LyingPicture::SIDE);
    EXPECT_EQ(refused.height, LyingPicture::SIDE);
    EXPECT_TRUE(refused.pixels.empty());

    rt::WebPicture whole;
    EXPECT_GT(PeakMemoryGrowth([&] { whole = DecodePicture(lying.bytes, LyingPicture::SIDE); }),
              DECODED_BYTES / 2);
    EXPECT_EQ(whole.pixels.size(), DECODED_BYTES);
    EXPECT_EQ(whole.pixels[DECODED_BYTES - 4], 0x80);  // The last pixel is grey, and opaque.
    EXPECT_EQ(whole.pixels[DECODED_BYTES - 1], 0xFF);
  }
}

TEST(PicturesTest, BytesThatAreNoWholePictureGiveNoPixels) {
  const std::string& png = LyingPictures().back().bytes;
  const std::string& jpeg = LyingPictures()[1].bytes;
  for (const std::string& bytes : {std::string("<html>"), std::string("RIFF"), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, jpeg.size() / 2)}) {
    SCOPED_TRACE(bytes.substr(0, 8));
    const rt::WebPicture picture = DecodePicture(bytes, LyingPicture::SIDE);
    EXPECT_TRUE(picture.pixels.empty());
  }
}

}  // namespace
