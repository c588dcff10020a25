#include "runtime/host/Device.h"

#include "runtime/host/AssetPacks.h"
#include "runtime/host/WebRequest.h"
#include "runtime/render/Texture.h"
#include "support/LyingPictures.h"
#include "support/SceneTest.h"

namespace {

using DeviceTest = SceneTest;

TEST_F(DeviceTest, LocalesBecomeLanguagesWithTheNumbersThatSavesHold) {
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
    const auto request = rt::WebRequest::Get(url);
    Step();
    EXPECT_TRUE(request->done() && request->failed()) << url;
  }
  rt::WebRequest::Get("ftp://a.example/file");
  EXPECT_TRUE(platform.device.openedLinks.empty());
  EXPECT_TRUE(platform.web.sent.empty());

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
  Step(3);
  EXPECT_EQ(answers, 1);
}

/// The port decodes the picture, and the size that its decoder reads is the one that counts.
TEST_F(DeviceTest, APictureFailsOverItsBoundByTheSizeThatItsDecoderReads) {
  constexpr const char* URL = "https://a.example/picture";
  for (const LyingPicture& lying : LyingPictures()) {
    SCOPED_TRACE(lying.name);
    platform.web.Serve(URL, lying.bytes);
    const auto refused = rt::WebRequest::GetPicture(URL, 2048);
    const auto taken = rt::WebRequest::GetPicture(URL, LyingPicture::SIDE);
    Step();
    EXPECT_TRUE(refused->tooLarge() && !refused->picture());
    EXPECT_EQ(refused->error(), "the picture is 3000×3000 pixels, over the 2048 allowed either way");
    ASSERT_TRUE(taken->picture());
    EXPECT_EQ(taken->picture()->pixels().size(), 3000U * 3000 * 4);
  }
}

}  // namespace
