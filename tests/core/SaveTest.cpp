/*
 * Checks how the player's record is stored, read back, repaired and shown, by restarting the scene
 * on the same preferences and comparing the result. Boot builds OptionSetting and SaveUser, which
 * load the record or create it, and Reboot does the same after a restart. The record is a list of
 * 26 texts addressed by position, so a change in their order breaks the indexes used throughout
 * these tests. The remaining tests cover the date and JSON readers and the localised texts and
 * pictures that depend on the options or the device.
 */
#include "core/data/JsonRecordMapper.h"
#include "core/localisation/Localize.h"
#include "core/localisation/QuormLocalize.h"
#include "core/save/DateTime.h"
#include "core/save/DiaBonus.h"
#include "core/save/DiaManager.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveData.h"
#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "runtime/assets/Content.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Preferences.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Sprite.h"
#include "runtime/ui/Text.h"
#include "support/SceneTest.h"

namespace {

using Items = std::vector<std::string>;
using testing::ElementsAre;

constexpr auto RECORD = SaveData::LocalSaveType::UserData;
// Compared as a whole string, so the order and spelling of the keys and the form of the numbers,
// such as 1.0, are part of what is tested.
constexpr const char* DEFAULT_OPTIONS =
    R"({"screenFileter":false,"bgmVolume":10,"seVolume":10,"ownMachine":3,"optionAttack":2,"continueNum":2,)"
    R"("language":10,"Vibration":false,"Sensitivity":1.0,"ControllerType":2,"TurnReverse":false,"PlayerName":"RVK"})";

// Each difficulty has three places ended by a slash and closes with a comma, so NoScores(1) is
// "-1_0_-1/-1_0_-1/-1_0_-1/,".
std::string NoScores(int difficulties) {
  std::string text;
  for (int i = 0; i < difficulties; ++i) text += "-1_0_-1/-1_0_-1/-1_0_-1/,";
  return text;
}

class SaveTest : public SceneTest {
 protected:
  void Boot() {
    Build("Options: {OptionSetting: {}}\nRecord: {SaveUser: {}}");
    Step();
  }
  void Reboot() {
    Restart();
    Boot();
  }
  /// Starts again on the stored record with one item changed.
  void RebootWith(std::size_t index, const std::string& item) {
    Items items = Stored();
    // Grows the list when the index lies past its end but never shortens it: index 26 turns 26
    // items into 27. A failed ASSERT below leaves only this helper, and the calling test runs on.
    items.resize(std::max(items.size(), index + 1));
    items[index] = item;
    ASSERT_TRUE(SaveData::writeFile(RECORD, items));
    Reboot();
  }
  static Items Stored() { return SaveData::readFile(RECORD).value_or(Items()); }
};

TEST_F(SaveTest, TheStoredFormIsMixedUtf16InBase64) {
  // The items cover an empty text and a character that needs two UTF-16 units. The apostrophe is
  // refused further down, and that refusal must leave the earlier record in place.
  const Items items{"a", "", "é😀"};
  ASSERT_TRUE(SaveData::writeFile(RECORD, items));
  EXPECT_EQ(rt::Preferences::GetString("Preservation"), "xKWCpYKlTKWYfaV7");
  EXPECT_FALSE(SaveData::writeFile(RECORD, {"it's"}));
  EXPECT_EQ(Stored(), items);
}

TEST_F(SaveTest, TheFirstStartStoresTheDefaults) {
  // Set before any SaveUser object exists, this 5 must not show up in the record that Boot writes.
  // A first start is no damage either, so nothing is set aside.
  SaveUser::DiaNum(5);
  EXPECT_EQ(SaveUser::GuidReview(), 0);
  Boot();
  const rt::BuildSettings& build = rt::buildSettings();
  EXPECT_EQ(Stored(), (Items{build.runtimeVersion,
                             build.applicationVersion,
                             "6/1/2025 12:00:00 PM",
                             "50",
                             "50",
                             "0",
                             "0",
                             "",
                             "3",
                             "3",
                             DEFAULT_OPTIONS,
                             "300",
                             "0",
                             "01/01/2000 00:00:00 AM",
                             "",
                             "1",
                             "0",
                             "",
                             "1",
                             "1",
                             "0",
                             "0",
                             NoScores(7),
                             "1",
                             "1",
                             "1"}));
  EXPECT_FALSE(rt::Preferences::Has("Preservation.damaged"));
}

TEST_F(SaveTest, ChangesSurviveARestart) {
  Boot();
  // The 4 and the 2 do not survive the restart: they come back as 1 and 0.
  SaveUser::OperationType(4);
  SaveUser::IsLeft(2);
  // writeFile refuses an item with a plain apostrophe, yet a name that has one must come back
  // unchanged.
  OptionSetting::Instance()->PlayerName = "O'K";
  OptionSetting::Instance()->Sensitivity = 1.1F;
  ScoreManager::Instance()->UpdateScore(2, 3, 1, 3000);
  ScoreManager::Instance()->UpdateScore(2, 5, 3, 7000);
  // An equal score does not replace the one already held, so 5 keeps the third place with 7000.
  // The place is counted from 1 in the call and from 0 in the text, which gives "5_2_7000".
  ScoreManager::Instance()->UpdateScore(2, 6, 3, 7000);
  ScoreManager::Instance()->ResetScore();
  Reboot();

  EXPECT_EQ(SaveUser::OperationType(), 1);
  EXPECT_EQ(SaveUser::IsLeft(), 0);
  EXPECT_EQ(OptionSetting::Instance()->PlayerName, "O'K");
  EXPECT_EQ(OptionSetting::Instance()->Sensitivity, 1.1F);
  EXPECT_EQ(ScoreManager::Instance()->GetHighscore(2), 7000);
  EXPECT_EQ(SaveUser::ScoreData(), NoScores(2) + "3_0_3000/-1_0_-1/5_2_7000/," + NoScores(4));
}

TEST_F(SaveTest, ADamagedRecordIsSetAsideAndRebuilt) {
  Boot();
  // The faults are an empty version, a day that does not exist, words in place of a number or
  // date, a number one above the int limit and a 27th item. After each one the gems are back at
  // the first-start 300.
  const std::pair<std::size_t, const char*> faults[] = {
      {1, ""}, {2, "2/30/2024"}, {11, "many"}, {11, "2147483648"}, {13, "soon"}, {26, "extra"}};
  for (const auto& [index, item] : faults) {
    DiaManager::ResetDia();
    RebootWith(index, item);
    EXPECT_EQ(DiaManager::GetDia(), 300) << item;
  }
  for (const char* text : {"not Base64!", "AA=A", "====", "AA==", "2P8A"}) {
    rt::Preferences::SetString("Preservation", text);
    Reboot();
    EXPECT_EQ(Stored().size(), 26U);
    // The unreadable text is kept word for word under a second key, while the main key gets a full
    // new record.
    EXPECT_EQ(rt::Preferences::GetString("Preservation.damaged"), text);
  }
}

TEST_F(SaveTest, AnOlderRecordIsKeptAndStampedAnew) {
  Boot();
  DiaManager::AddDia(1);
  // A different version is not damage, unlike the empty one above, so the 301 gems stay. The
  // comparison still reports NotEqual after the new version has been stored.
  RebootWith(1, "0.1");
  Step();
  EXPECT_EQ(SaveUser::IsAppVersion(), SaveUser::SaveVersionCheck::NotEqual);
  EXPECT_EQ(Stored()[1], rt::buildSettings().applicationVersion);
  EXPECT_EQ(DiaManager::GetDia(), 301);
}

TEST_F(SaveTest, AReloadTakesTheNumbersUpToABadOneAndTheOptionsAllTheSame) {
  Boot();
  Items items = Stored();
  items[8] = "4";
  items[9] = "x";
  items[10] = R"({"bgmVolume":7})";
  ASSERT_TRUE(SaveData::writeFile(RECORD, items));
  // Item 9 is no number, so CreditNum keeps its 3, but the load still succeeds and goes on to the
  // options in item 10. Those may name a single key.
  EXPECT_TRUE(SaveUser::loadLocalUserSaveData());
  EXPECT_EQ(SaveUser::PlayerNum(), 4);
  EXPECT_EQ(SaveUser::CreditNum(), 3);
  EXPECT_EQ(OptionSetting::Instance()->bgmVolume, 7);

  // With 25 items the length is wrong and nothing is taken over, so PlayerNum stays 4 and does not
  // become 5.
  items.pop_back();
  items[8] = "5";
  ASSERT_TRUE(SaveData::writeFile(RECORD, items));
  EXPECT_FALSE(SaveUser::loadLocalUserSaveData());
  EXPECT_EQ(SaveUser::PlayerNum(), 4);
}

TEST_F(SaveTest, BadOptionsAndScoresFallBack) {
  Boot();
  // One bad part discards the whole text: the bgmVolume of 5 before the break is not kept. The
  // 200000 brackets test very deep nesting, and 4294967296 would become 0 if it were cut to 32
  // bits.
  for (const std::string& json :
       Items{"{", "[1]", "\xFF", std::string(200000, '['), R"({"bgmVolume":5,)",
             R"({"seVolume":"x","ownMachine":9e99,"language":4294967296,"Sensitivity":1e300})"}) {
    RebootWith(10, json);
    EXPECT_EQ(OptionSetting::Instance()->GetSaveString(), DEFAULT_OPTIONS);
  }
  for (const std::string& scores :
       {"1_0_5/1_1_5/1_2_5/," + NoScores(5), "1_0_5/1_1_5/1_2_x/," + NoScores(6)}) {
    RebootWith(22, scores);
    EXPECT_EQ(ScoreManager::Instance()->GetScoreText(), NoScores(7));
  }
}

TEST_F(SaveTest, TheDeviceChoosesTheFirstLanguage) {
  platform.device.localeName = "ja_JP";
  Boot();
  EXPECT_EQ(Localize::GetManualSpritePath(3), "Sprite/jp/manual03");
  platform.device.localeName = "fr_FR";
  // Emptying the options makes the game choose by device again. French is remembered as 14, but
  // the texts fall back to English.
  RebootWith(10, "");
  EXPECT_EQ(OptionSetting::Instance()->language, 14);
  EXPECT_EQ(Localize::Language(), "en");
}

TEST_F(SaveTest, GemsNeverGoNegativeOrOverflow) {
  Boot();
  // Taking 301 from 300 is refused outright and not cut to 0. The next sum would overflow an int
  // and must stop at the ceiling of 999999.
  EXPECT_EQ(DiaManager::AddDia(-301), 300);
  EXPECT_EQ(DiaManager::AddDia(std::numeric_limits<int>::max()), 999999);
  EXPECT_EQ(DiaManager::AddDia(std::numeric_limits<int>::min()), 999999);
}

TEST_F(SaveTest, TheBonusComesEveryHalfHourAcrossRestarts) {
  const auto show = [&] {
    Reboot();
    Build("Bonus: {Button: {onClick: DiaBonus.ClickButton}, Text: {}, DiaBonus: {mButton: ., mDisplay: .}}");
    Step();
  };
  show();
  Find<rt::Button>().Click();
  // The second click comes within the half hour and adds nothing, so 300 grows by 30 once.
  Find<rt::Button>().Click();
  EXPECT_EQ(DiaManager::GetDia(), 330);

  show();
  EXPECT_EQ(Find<rt::Text>().text, "29:59");
  EXPECT_FALSE(Find<rt::Button>().usable);
  // Moves the clock without running 30 minutes of frames.
  platform.clock.startSeconds += 30 * 60;
  Step();
  EXPECT_EQ(Find<rt::Text>().text, "00:00");
  EXPECT_TRUE(Find<rt::Button>().usable);
}

TEST(DateTimeTest, ReadsAndWritesTheTwelveHourClock) {
  EXPECT_EQ(DateTime::Parse("01/01/2000 00:00:00 AM")->seconds, 946684800);
  // Noon on the last day of 1969 is -43200 seconds, which checks times before 1970. Among the
  // refused texts, month 257 would pass as 1 if it were cut to 8 bits.
  for (const char* text : {"2/29/2024 12:05:09 AM", "12/31/1969 12:00:00 PM", "7/4/9999 11:59:59 PM"}) {
    EXPECT_EQ(DateTime::Parse(text)->ToString(), text);
  }
  for (const char* text :
       {"", "13/1/2000", "257/1/2000", "1/1/2000 13:00:00 AM", "1/1/2000 1:60:00", "1/1/2000 PM"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(JsonRecordMapperTest, TurnsADocumentIntoMapsAndLists) {
  const auto tree =
      JsonRecordMapper::ToDictionary(R"({"a":{"one":[{"x":1}],"two":[{},{}]},"b":[1,2],"c":true})");
  // An object under a key is wrapped in a list, an array of one inside it shrinks to its item, and
  // a longer one stays a list.
  EXPECT_EQ(tree->ToString(), R"({"a":[{"one":{"x":1},"two":[{},{}]}],"b":[{"1":"1","2":"2"}],"c":true})");
  EXPECT_FALSE(JsonRecordMapper::ToDictionary("{} x"));
}

TEST_F(SaveTest, OptionTextsGoByRow) {
  rt::Content::Add("Table/Option/OptionString_en.json",
                   R"({"mainParam":[{"key_tips":"zero"},{"key_tips":"one"}]})");
  Build("Texts: {Localize: {}}");
  Step();
  EXPECT_EQ(Localize::Instance()->GetText("1"), "one");
  // A key that is no number gives an empty text without an error, while a row past the end also
  // logs one.
  EXPECT_EQ(Localize::Instance()->GetText("enable"), "");
  EXPECT_EQ(Localize::Instance()->GetText("2"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("id [2] is not exist"));
}

TEST_F(SaveTest, PicturesFollowTheOptionLanguage) {
  platform.device.localeName = "ja_JP";
  Boot();
  Build("Texts: {Localize: {}}\nPage: {Image: {}, LocalizeImage: {key: manual03}}");
  EXPECT_EQ(Find<rt::Image>("Page").sprite->assetPath(), "Sprite/jp/manual03");
  OptionSetting::Instance()->language = static_cast<int>(rt::SystemLanguage::Korean);
  // The option decides here and not the Japanese device, and Korean gets the English pictures.
  EXPECT_EQ(Localize::GetManualSpritePath(3), "Sprite/en/manual03");
}

TEST_F(SaveTest, DialogTextsFollowTheDevice) {
  // The space after the Spanish text tells it from the Portuguese one. For Chinese the script in
  // the locale decides, and a language without a translation gets English.
  const std::pair<const char*, const char*> cases[] = {{"es_MX", "Continuar "}, {"pt_BR", "Continuar"},
                                                       {"zh-Hant-TW", "繼續"},  {"zh-Hans-CN", "继续"},
                                                       {"hi_IN", "जारी रहना"},  {"nl_NL", "Continue"}};
  for (const auto& [locale, text] : cases) {
    platform.device.localeName = locale;
    Restart();
    Build("Texts: {QuormLocalize: {}}");
    EXPECT_EQ(QuormLocalize::TranslateText("Continue"), text);
    EXPECT_EQ(QuormLocalize::TranslateText("Get\n"), "Get\n");
  }
}

}  // namespace
