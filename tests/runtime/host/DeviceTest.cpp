/*
 * Drives locale lookup, links, web requests and asset packs against a simulated platform held by
 * the fixture. A test plants what the platform will answer, calls the runtime, steps frames and
 * then reads the result or what the platform recorded. The step matters, because a request
 * finishes in a later frame even when its answer is already served. The picture tests check the
 * size bound, the error text and the memory used.
 */
#include "runtime/host/Device.h"

#include "runtime/host/AssetPacks.h"
#include "runtime/host/WebRequest.h"
#include "runtime/render/Texture.h"
#include "support/Allocations.h"
#include "support/LyingPictures.h"
#include "support/SceneTest.h"

namespace {

using DeviceTest = SceneTest;

TEST_F(DeviceTest, LocalesBecomeLanguagesWithTheNumbersThatSavesHold) {
  // Region, encoding and modifier drop away, so "de_DE@euro" is "de". Chinese keeps one code but
  // has three numbers: bare "zh" is 6, while a script or region selects 40 or 41, and in
  // "zh-Hans-HK" the script outweighs the region. An empty or "C" locale falls back to English.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"", "en", 10},           {"C.UTF-8", "en", 10},     {"af_ZA", "af", 0},  {"ja_JP.UTF-8", "ja", 22},
      {"ko", "ko", 23},         {"de_DE@euro", "de", 15},  {"in_ID", "in", 20}, {"zh", "zh", 6},
      {"zh-Hans-HK", "zh", 40}, {"zh_TW.UTF-8", "zh", 41}, {"hi_IN", "hi", 42}, {"kok_IN", "kok", 43},
  };
  for (const auto& [locale, code, number] : cases) {
    platform.device.localeName = locale;
    EXPECT_EQ(rt::Device::languageCode(), code) << locale;
    EXPECT_EQ(static_cast<int>(rt::Device::systemLanguage()), number) << locale;
  }
}

TEST_F(DeviceTest, AnAddressWithoutAHostIsNeitherOpenedNorSent) {
  for (const char* url : {"", "https://", "https:///list.json", "https://?id=a", "/list.json", "--help",
                          "file:///etc/passwd", "https://a.example/ b", "https://a.example/\r\nHost: b"}) {
    rt::Device::OpenLink(url);
    // A bad address still yields a request, which reports its failure after a step, so callers
    // need no separate path for it.
    const auto request = rt::WebRequest::Get(url);
    Step();
    EXPECT_TRUE(request->done() && request->failed()) << url;
  }
  // This address has a host, yet its scheme alone keeps it from being sent.
  rt::WebRequest::Get("ftp://a.example/file");
  EXPECT_TRUE(platform.device.openedLinks.empty());
  EXPECT_TRUE(platform.web.sent.empty());

  // A well-formed link is recorded, which shows that the list checked above does fill when it
  // should.
  rt::Device::OpenLink("https://a.example");
  EXPECT_EQ(platform.device.openedLinks.size(), 1U);
}

TEST_F(DeviceTest, ARequestEndsInALaterFrameAndAnErrorStatusFailsIt) {
  platform.web.Serve("https://a.example/list", "games");
  platform.web.Serve("https://a.example/gone", "sorry", 404);
  const auto list = rt::WebRequest::Get("https://a.example/list");
  const auto gone = rt::WebRequest::Get("https://a.example/gone");
  EXPECT_FALSE(list->done());
  Step();
  EXPECT_FALSE(list->failed());
  EXPECT_EQ(list->body(), "games");
  EXPECT_THAT(gone->error(), testing::HasSubstr("404"));
}

TEST_F(DeviceTest, APackAnswersOnceWhenItHasCome) {
  platform.assetPacks.statuses["se"].state = rt::AssetPackState::Pending;
  int answers = 0;
  rt::AssetPacks::Request("se", [&](const rt::AssetPack&) { ++answers; });
  Step(3);
  EXPECT_EQ(answers, 0);
  platform.assetPacks.statuses["se"].state = rt::AssetPackState::Available;
  // Three frames rather than one give a repeated callback the chance to show itself.
  Step(3);
  EXPECT_EQ(answers, 1);
}

/// The port decodes the picture, and the size that its decoder reads is the one that counts.
TEST_F(DeviceTest, APictureFailsOverItsBoundByTheSizeThatItsDecoderReads) {
  constexpr const char* URL = "https://a.example/picture";
  for (const LyingPicture& lying : LyingPictures()) {
    SCOPED_TRACE(lying.name);
    platform.web.Serve(URL, lying.bytes);
    // Both requests wait for the same step and differ only in their bound, so the bound alone
    // decides between a refusal and a full decode of 3000 × 3000 × 4 = 36,000,000 bytes.
    const auto refused = rt::WebRequest::GetPicture(URL, 2048);
    const auto taken = rt::WebRequest::GetPicture(URL, LyingPicture::SIDE);
    Step();
    EXPECT_TRUE(refused->tooLarge() && !refused->picture());
    EXPECT_EQ(refused->error(), "the picture is 3000×3000 pixels, over the 2048 allowed either way");
    ASSERT_TRUE(taken->picture());
    EXPECT_EQ(taken->picture()->pixels().size(), 3000U * 3000 * 4);
  }
}

/// Only the decoder's reading counts: a picture that it reads whole within the bound is taken whatever its
/// markers, one over the bound is refused with the size that it holds, and a lying or damaged one costs no
/// memory beyond its file.
TEST_F(DeviceTest, APictureIsTakenOrRefusedByTheDecodersReadingAlone) {
  using namespace test_pictures;
  constexpr const char* URL = "https://a.example/picture";
  constexpr std::size_t MIB = std::size_t{1} << 20;
  constexpr int CUT_SIDE = 1024;  // Its pixels would take 4 MiB.
  // Steps once before returning, so the caller gets a finished request.
  const auto fetch = [&](const std::string& bytes, int bound) {
    platform.web.Serve(URL, bytes);
    auto request = rt::WebRequest::GetPicture(URL, bound);
    Step();
    return request;
  };
  for (const std::string& bytes : {Jpeg(JpegCoding::Arithmetic), WithFillBytes(Jpeg())}) {
    // The bound is inclusive: a picture 256 pixels wide passes at 256 and fails at 128.
    const auto taken = fetch(bytes, SMALL_SIDE);
    ASSERT_TRUE(taken->picture()) << taken->error();
    EXPECT_EQ(taken->picture()->width(), SMALL_SIDE);
    const auto refused = fetch(bytes, SMALL_SIDE / 2);
    EXPECT_TRUE(refused->tooLarge());
    EXPECT_EQ(refused->error(), "the picture is 256×256 pixels, over the 128 allowed either way");
  }

  const std::string png = Png();
  for (const std::string& bytes :
       {WithChunk(png, "zTXt", "a", INT32_MAX), WithChunk(png, "iCCP", "a", INT32_MAX),
        CutInScan(Jpeg(JpegCoding::Baseline, CUT_SIDE))}) {
    for (const int bound : {512, 2048, 8192}) {
      std::shared_ptr<rt::WebRequest> request;
      // The limit leaves 1 MiB beyond the file itself, so decoding the cut picture's 4 MiB of
      // pixels, or reserving the INT32_MAX given with a chunk, would break it.
      EXPECT_LT(PeakMemoryGrowth([&] { request = fetch(bytes, bound); }), bytes.size() + MIB);
      // A JPEG starts with the byte 0xFF and a PNG does not. The cut JPEG's 1024 pixels exceed
      // only the bound of 512, so its size is reported there; at 2048 and 8192 it passes the size
      // check and fails as incomplete.
      const bool isOver = bytes.starts_with("\xFF") && bound < CUT_SIDE;
      EXPECT_EQ(request->error(),
                isOver ? fmt::format("the picture is {0}×{0} pixels, over the {1} allowed either way",
                                     CUT_SIDE, bound)
                       : "not a whole picture");
    }
  }
}

}  // namespace
