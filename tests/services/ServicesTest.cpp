/*
 * Exercises the managers for adverts, consent, analytics, user ids, links and the game-service
 * screen against a simulated platform. A test either runs the whole start-up through StartGame or
 * calls a manager directly, then advances frames, since adverts, taps and screens take effect over
 * later steps. Input goes in through the platform object, and results come back from manager
 * state, captured log lines and the links, messages and web requests that the platform recorded.
 * Restart stands for a new process, so whatever is expected after it must have been saved.
 */
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConcentManager.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Preferences.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Toggle.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdvertCard.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AgreeManager.h"
#include "services/gameservices/GoogleplayserviceSceneManager.h"
#include "services/promotion/MoreButton.h"
#include "services/support/SupportTools.h"
#include "support/SceneTest.h"

namespace {

using Kind = rt::AdvertEvent::Kind;
using Quorm::AdmobManager;
using Quorm::AgreeManager;
using QX::SupportTools;
using rt::AdvertFormat;
using ScreenData::Screen;
using namespace testing;

class ServicesTest : public SceneTest {
 protected:
  /// Runs the game's own start-up to its last step, or to the consent screen.
  void StartGame() {
    rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
    // Start-up halts at the consent screen until it is answered, so either condition ends the
    // wait. A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(StepUntil(
        [] { return ScreenManager::Instance->start_end_flg || ScreenManager::GetActive(Screen::Concent); }));
    Step(2);
  }

  void Tap(rt::Object& control) {
    platform.input.Tap(rt::Canvas::ScreenCenterOf(control));
    Step(2);
  }

  void PressBack() {
    platform.input.Press(rt::Key::Escape);
    Step(2);
  }

  // Gives all four formats a unit id, where a test without this document has just the reward card.
  // The document goes in before InitAdmob so that the settings exist when it runs.
  AdmobManager& StartAllAdverts() {
    AddDocument("AdmobSettings", R"({asset: AdmobSettings, Android:
        {BannerUnitId: b, BannerPosition: 3, MediumUnitId: m, InterstitialUnitId: i, RewardUnitId: r}})");
    AdmobManager::Instance()->InitAdmob();
    return *AdmobManager::Instance();
  }

  // An advert on show is a copy of its template, so "Banner" is looked up as "Banner(Clone)".
  static bool IsUp(std::string_view format) {
    return bool(rt::Scenes::FindObject(fmt::format("{}(Clone)", format)));
  }
};

TEST_F(ServicesTest, ByDefaultOnlyARewardCardShowsAndItHoldsTheGameUntilDismissed) {
  StartGame();
  AdmobManager& adverts = *AdmobManager::Instance();
  std::vector<Kind> heard;
  // The kinds are subscribed in one loop, but heard fills in the order they fire. Loaded comes
  // last because the next card is fetched once this one has closed.
  for (const Kind kind : {Kind::Opened, Kind::Impression, Kind::Rewarded, Kind::Closed, Kind::Loaded}) {
    adverts.Subscribe(AdvertFormat::Rewarded, kind, [&](const auto& event) { heard.push_back(event.kind); });
  }
  adverts.BannerView(true);
  EXPECT_FALSE(IsUp("Banner"));
  EXPECT_FALSE(adverts.ShowInterstitial());

  ASSERT_TRUE(adverts.ShowRewardAd());
  Step(2);
  EXPECT_EQ(rt::Time::scale(), 0);
  // A second request is refused while a card is up, and game time stands still until it is
  // dismissed.
  EXPECT_FALSE(adverts.ShowRewardAd());
  Tap(AdvertCard::shown->object().GetInChildren<rt::Button>()->object());
  Step();
  EXPECT_EQ(rt::Time::scale(), 1);
  EXPECT_TRUE(adverts.showRewardFlag);
  EXPECT_THAT(heard, ElementsAre(Kind::Opened, Kind::Impression, Kind::Rewarded, Kind::Closed, Kind::Loaded));

  ASSERT_TRUE(adverts.ShowRewardAd());
  // The card must take the back key for itself; otherwise the same press would also open the Close
  // screen.
  PressBack();
  EXPECT_FALSE(AdvertCard::shown);
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Close));
  EXPECT_THAT(platform.web.sent, IsEmpty());
}

TEST_F(ServicesTest, AFailedInterstitialIsRequestedAgainButAFailedRewardIsNot) {
  platform.adverts.loadError = "no fill";
  AdmobManager& adverts = StartAllAdverts();
  Step(3);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("AdmobManager - interstitial ad failed to load an ad with error : no fill",
                          "AdmobManager - Rewarded ad failed to load an ad with error : no fill"));
  platform.adverts.loadError.clear();
  // Neither format has anything to show yet, so both calls return false. Two steps later the
  // interstitial is ready without another InitAdmob, while the reward stays unready.
  EXPECT_FALSE(adverts.ShowInterstitial());
  EXPECT_FALSE(adverts.ShowRewardAd());
  Step(2);
  EXPECT_FALSE(adverts.IsRewardReady());
  EXPECT_TRUE(adverts.ShowInterstitial());
  EXPECT_TRUE(IsUp("Interstitial"));
}

TEST_F(ServicesTest, ViewsStartHiddenAndNoneIsLeftBehind) {
  AdmobManager& adverts = StartAllAdverts();
  Step(3);
  EXPECT_FALSE(IsUp("Banner") || IsUp("MediumRectangle"));
  adverts.BannerView(true);
  adverts.AllView(true, true, false);
  Step();
  EXPECT_TRUE(IsUp("Banner") && IsUp("MediumRectangle"));

  adverts.InitAdmob();  // As closing the promotion screen does.
  Step(3);
  // Were the views of the first InitAdmob still there, this would hide just the new pair and IsUp
  // would find the old ones.
  adverts.AllView(false, false, false);
  Step();
  EXPECT_FALSE(IsUp("Banner") || IsUp("MediumRectangle"));

  // A second manager must remove its own object and leave the first in charge, with its loaded
  // reward intact.
  Build("Second: {AdmobManager: {}}");
  Step();
  EXPECT_FALSE(rt::Scenes::FindObject("Second"));
  EXPECT_TRUE(AdmobManager::Instance()->IsRewardReady());
}

// A Korean record counts as sound when its time parses to a positive number and both the version
// and the days are above zero. The rows include a time too large for 64 bits and the smallest
// 64-bit value, which would overflow if subtracted from the present. The two sound times lie some
// 563 days apart with a 7-day setting, and neither is due, so age alone does not bring the screen
// back.
TEST_F(ServicesTest, TheAgreementIsDueInKoreaWithoutASoundRecord) {
  const struct {
    const char* locale;
    const char* time;
    int version, days;
    bool isDue;
  } cases[] = {
      {"en_US", "", 0, 0, false},
      {"ko_KR", "", 1, 7, true},
      {"ko", "1748000000", 0, 7, true},
      {"ko_KR", "1748000000", 1, 0, true},
      {"ko_KR", "0", 1, 7, true},
      {"ko_KR", "17 June", 1, 7, true},
      {"ko_KR", "99999999999999999999", 1, 7, true},
      {"ko_KR", "-9223372036854775808", 1, 7, true},
      {"ko_KR", "1748700000", 1, 7, false},
      {"ko_KR", "1700000000", 1, 7, false},
  };
  // Each row overwrites all three preferences and asks again, so the answer has to come from the
  // stored values and not from an earlier call.
  for (const auto& [locale, time, version, days, isDue] : cases) {
    platform.device.localeName = locale;
    rt::Preferences::SetString("QRD_AGREE_SAVETIME", time);
    rt::Preferences::SetInt("QRD_POLICY_VER", version);
    rt::Preferences::SetInt("QRD_CDN_CHKDAY", days);
    EXPECT_EQ(AgreeManager::Instance()->IsAgreeSceneView(), isDue) << locale << " " << time;
  }
}

TEST_F(ServicesTest, ASavedAgreementRunsItsCallbackAndOutlastsTheProcess) {
  platform.device.localeName = "ko_KR";
  int calls = 0;
  AgreeManager::Instance()->agreeCallback = [&] { ++calls; };
  // Saving runs the callback before it returns, as no step is taken before the count is checked.
  AgreeManager::Instance()->CdnDataSave();
  EXPECT_EQ(calls, 1);
  Restart();
  EXPECT_FALSE(AgreeManager::Instance()->IsAgreeSceneView());
  EXPECT_EQ(AgreeManager::Instance()->m_nSavedPolicyVer, 20220101);
}

TEST_F(ServicesTest, InKoreaStartUpWaitsForBothTogglesAndAsksOnlyOnce) {
  int startUps = 0;
  // Counts start-ups by their log line. It outlives the Restart below, so the second process adds
  // to the same total.
  const rt::LogListener listener(
      [&](rt::LogLevel, std::string_view line) { startUps += line.starts_with("init : "); });
  platform.device.localeName = "ko_KR";
  StartGame();
  StepSeconds(1);
  const auto& consent = Find<ConcentManager>();
  ASSERT_THAT(consent.mAgree, SizeIs(2));
  // The button is tried before each toggle is switched on: first with none set, then with one.
  // Both times the screen must stay and neither start-up nor adverts may begin.
  for (const auto toggle : consent.mAgree) {
    Tap(Find("Agree"));
    StepSeconds(1);
    EXPECT_TRUE(consent.getActive());
    EXPECT_EQ(startUps, 0);
    EXPECT_FALSE(AdmobManager::Instance()->IsRewardReady());
    Tap(toggle->object());
  }
  // Two taps in a row must still start the game once, though the screen may not have closed by the
  // second.
  Tap(Find("Agree"));
  Tap(Find("Agree"));
  StepSeconds(1);
  EXPECT_FALSE(consent.getActive());
  EXPECT_EQ(startUps, 1);
  EXPECT_TRUE(AdmobManager::Instance()->IsRewardReady());

  Restart();
  StartGame();
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Concent));
  EXPECT_EQ(startUps, 2);
}

TEST_F(ServicesTest, LeavingThePromotionScreenBeforeItGivesUpKeepsTheBackKeyWorking) {
  StartGame();
  ScreenManager::SetActive(false, Screen::Moregames);
  Step(2);
  PressBack();
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Moregames));

  ScreenManager::SetActive(false, Screen::Googlegameservice);
  // Long enough for the promotion screen's own time limit to run out after it was left. That late
  // end must not disturb the back key on the screen now open.
  StepSeconds(4);
  PressBack();
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Googlegameservice));
  EXPECT_THAT(platform.web.sent, IsEmpty());
}

TEST_F(ServicesTest, AnalyticsEventsKeepTheirKindsAndMilestonesAreSentOnce) {
  std::vector<std::string> sent;
  const rt::LogListener listener([&](rt::LogLevel, std::string_view line) { sent.emplace_back(line); });
  QX::FirebaseManager::Instance()->LogStage10();
  Restart();
  const QX::FirebaseManager& analytics = *QX::FirebaseManager::Instance();
  // Already sent before the restart, so this call adds no line; the sent mark has to be stored,
  // not just held in memory.
  analytics.LogStage10();
  analytics.LogStage5();
  // The log shows how each value was typed: a 64-bit integer and a real appear bare, while a plain
  // int is sent as text, 7 becoming "7".
  analytics.LogEvent("kinds", {{"wide", std::int64_t{7}}, {"narrow", 7}, {"real", 0.5}});
  analytics.SpendPowerValue(50);
  analytics.EarnDailyMain();
  EXPECT_THAT(sent,
              ElementsAre("Analytics: Stage10()", "Analytics: Stage5()",
                          R"(Analytics: kinds(wide=7, narrow="7", real=0.5))",
                          R"(Analytics: spend_virtual_currency(virtual_currency_name="dia", value="50", )"
                          R"(placement="continue_power_value", item_name="continue"))",
                          R"(Analytics: earn_virtual_currency(virtual_currency_name="dia", value="30", )"
                          R"(placement="daily_main", source="game"))"));
}

TEST_F(ServicesTest, TheUserIdIsFreshUntilTheRecordHasLoadedAndThenStays) {
  // Noon on 1 June 2025, in the ticks of a version-1 UUID.
  const std::string early = SupportTools::UUID_LONG();
  // The first three groups are the time, low part first: F1922000, 3EDF and 1F0, with the version
  // digit 1 before the last. The fourth group starts with the variant bits, and the odd second
  // digit of the node marks it as random rather than a network card's address.
  EXPECT_THAT(early, MatchesRegex("F1922000-3EDF-11F0-[89AB][0-9A-F]{3}-[0-9A-F][13579BDF][0-9A-F]{10}"));
  EXPECT_NE(SupportTools::UUID_LONG(), early);

  StartGame();
  const std::string id = SupportTools::UUID_LONG();
  Restart();
  StartGame();
  EXPECT_EQ(SupportTools::UUID_LONG(), id);
  // The short id is the last group: the four groups before it take 20 digits and 4 hyphens, so it
  // starts at 24.
  EXPECT_EQ(SupportTools::UUID_SHORT(), id.substr(24));
}

TEST_F(ServicesTest, ChineseIsToldApartByItsScript) {
  for (const auto& [locale, code] :
       {std::pair{"zh_TW", "zh-Hant"}, {"zh_CN", "zh-Hans"}, {"ko_KR", "ko"}, {"", "en"}}) {
    platform.device.localeName = locale;
    EXPECT_EQ(SupportTools::getLanguageCode(), code);
  }
}

TEST_F(ServicesTest, LinksOpenOnlyWhenConfiguredAndAnIdentifierCannotChangeThem) {
  Build(R"(
    Game: {MoreButton: {packageInfo: "a.b&referrer=x"}}
    More: {MoreButton: {_type: MORE}})");
  const auto openAll = [] {
    SupportTools::zendesk();
    SupportTools::openYoutubePage();
    Find<QX::MoreButton>("More").OnClick();
  };
  // With no address configured, each of these calls must do nothing.
  openAll();
  EXPECT_THAT(platform.device.openedLinks, IsEmpty());

  rt::BuildSettings& settings = rt::buildSettings();
  settings.videoChannel = "https://video.example";
  settings.developerPage = settings.storePage = "https://store.example/";
  settings.storePackage = "example.store";
  platform.device.packages = {"example.store"};
  openAll();
  // The ampersand and equals sign are escaped to %26 and %3D, so the whole text stays one id and
  // cannot add a parameter to the link.
  Find<QX::MoreButton>("Game").OnClick();
  EXPECT_THAT(platform.device.openedLinks,
              ElementsAre(FieldsAre("https://video.example", ""),
                          FieldsAre("https://store.example/", "example.store"),
                          FieldsAre("market://details?id=a.b%26referrer%3Dx", "")));

  SupportTools::share("Title", "a b");
  EXPECT_THAT(platform.device.sharedMessages,
              ElementsAre(FieldsAre("Share via", "text/plain", "Title", "https://store.example/?id=a%20b")));
}

TEST_F(ServicesTest, TheGameServiceScreenKeepsARequestForASignInThatNeverComes) {
  StartGame();
  ASSERT_TRUE(ScreenManager::SetActive(false, Screen::Googlegameservice));
  StepSeconds(1);
  auto& screen = Find<GoogleplayserviceSceneManager>();
  Tap(Find("Achievements"));
  // The achievements tap comes first and leaves a request waiting on the sign-in. As no sign-in
  // arrives, the request and the sign-in button both stay, and the back key must still close the
  // screen.
  Tap(*screen._signin);
  EXPECT_TRUE(screen._signin->activeInScene());
  EXPECT_FALSE(screen._signout->active());
  EXPECT_EQ(screen._clicked, GoogleplayserviceSceneManager::Request::Achievements);
  PressBack();
  EXPECT_FALSE(screen.getActive());
}

}  // namespace
