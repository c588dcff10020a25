#include "runtime/host/Device.h"

#include "runtime/host/AssetPacks.h"
#include "runtime/host/WebRequest.h"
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

}  // namespace
