#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Component.h"

/// The player's saved record. Until it is loaded, in the first frame, reads give defaults and writes are
/// ignored. A write changes memory only; `saveLocalUserSaveData` stores it.
class SaveUser : public rt::Component {
 public:
  // clang-format off
  /// The order of the items in the stored record.
  enum class UserSaveIndex {
    VornexVersion, AppVersion, SaveTime, BgmVolume, SeVolume, VerAndHor, CrtOnOff, RankingData, PlayerNum,
    CreditNum, Option, DiaNum, IsConcent, BonusTime, GdprCountry, GdprCheckOn, GdprAgree, Uuid, IsStartup,
    SoundOnOff, IsLeft, OperationType, ScoreData, LockHard, LockVeryhard, GuidReview,
    CotentsNum_Zero, CotentsNum = CotentsNum_Zero,
  };
  // clang-format on
  enum class SaveVersionCheck { None, Equal, NotEqual };

  static constexpr std::string_view DEFAULT_SAVETIME = "01/01/2199 00:00:00 AM";
  static constexpr std::string_view DEFAULT_BONUSTIME = "01/01/2000 00:00:00 AM";
  static constexpr int DEFAULT_VOLUME = 50;
  static constexpr int DEFAULT_DISPORIENTATION = 0;
  static constexpr int DEFAULT_CRTONOFF = 0;
  static constexpr int DEFAULT_PLAYER_NUM = 3;
  static constexpr int DEFAULT_CREDIT_NUM = 3;
  static constexpr int DEFAULT_DIA_NUM = 300;
  static constexpr int MAX_DIA_NUM = 999999;

  static std::string_view getDEFAULT_SAVETIME() { return DEFAULT_SAVETIME; }
  static std::string_view getDEFAULT_BONUSTIME() { return DEFAULT_BONUSTIME; }
  static int getDEFAULT_VOLUME() { return DEFAULT_VOLUME; }
  static int getDEFAULT_DISPORIENTATION() { return DEFAULT_DISPORIENTATION; }
  static int getDEFAULT_CRTONOFF() { return DEFAULT_CRTONOFF; }
  static int getDEFAULT_PLAYER_NUM() { return DEFAULT_PLAYER_NUM; }
  static int getDEFAULT_CREDIT_NUM() { return DEFAULT_CREDIT_NUM; }

  static inline rt::Ref<SaveUser> instance;

  /// The record is loaded.
  static bool check() { return instance && instance->isInit; }
  static bool saveLocalUserSaveData();
  /// Reads the stored record again and applies it, dropping whatever has not been saved.
  static bool loadLocalUserSaveData();
  static void deleteUserSaveData();

  static std::string VornexVersion() { return Read().vornexVersion; }
  static std::string AppVersion() { return Read().appVersion; }
  /// How the versions that wrote the record compared with the running ones when it was loaded.
  static SaveVersionCheck IsVornexVersion();
  static SaveVersionCheck IsAppVersion();

  /// Negative values are ignored, and those above `MAX_DIA_NUM` become it.
  static int DiaNum() { return Read().diaNum; }
  static void DiaNum(int value);
  /// Negative values are ignored, and the others taken modulo 3.
  static int OperationType() { return Read().operationType; }
  static void OperationType(int value);

  // Values outside 0..100 are ignored.
  static int BgmVolume() { return Read().bgmVolume; }
  static void BgmVolume(int value) { WriteVolume(&Fields::bgmVolume, value); }
  static int SeVolume() { return Read().seVolume; }
  static void SeVolume(int value) { WriteVolume(&Fields::seVolume, value); }

  // Flags: values other than 0 and 1 are ignored.
  static int IsConcent() { return Read().isConcent; }
  static void IsConcent(int value) { WriteFlag(&Fields::isConcent, value); }
  static int GdprCheckOn() { return Read().gdprCheckOn; }
  static void GdprCheckOn(int value) { WriteFlag(&Fields::gdprCheckOn, value); }
  static int GdprAgree() { return Read().gdprAgree; }
  static void GdprAgree(int value) { WriteFlag(&Fields::gdprAgree, value); }
  static int IsStartup() { return Read().isStartup; }
  static void IsStartup(int value) { WriteFlag(&Fields::isStartup, value); }
  static int SoundOnOff() { return Read().soundOnOff; }
  static void SoundOnOff(int value) { WriteFlag(&Fields::soundOnOff, value); }
  static int IsLeft() { return Read().isLeft; }
  static void IsLeft(int value) { WriteFlag(&Fields::isLeft, value); }
  static int LockHard() { return Read().lockHard; }
  static void LockHard(int value) { WriteFlag(&Fields::lockHard, value); }
  static int LockVeryhard() { return Read().lockVeryhard; }
  static void LockVeryhard(int value) { WriteFlag(&Fields::lockVeryhard, value); }

  // Any number.
  static int VerAndHor() { return Read().verAndHor; }
  static void VerAndHor(int value) { Write(&Fields::verAndHor, value); }
  static int CrtOnOff() { return Read().crtOnOff; }
  static void CrtOnOff(int value) { Write(&Fields::crtOnOff, value); }
  static int PlayerNum() { return Read().playerNum; }
  static void PlayerNum(int value) { Write(&Fields::playerNum, value); }
  static int CreditNum() { return Read().creditNum; }
  static void CreditNum(int value) { Write(&Fields::creditNum, value); }
  static int GuidReview() { return Read().guidReview; }
  static void GuidReview(int value) { Write(&Fields::guidReview, value); }

  // Texts. While one holds an apostrophe the record cannot be saved.
  static std::string RankingData() { return Read().rankingData; }
  static void RankingData(std::string value) { Write(&Fields::rankingData, std::move(value)); }
  static std::string BonusTime() { return Read().bonusTime; }
  static void BonusTime(std::string value) { Write(&Fields::bonusTime, std::move(value)); }
  static std::string GdprCountry() { return Read().gdprCountry; }
  static void GdprCountry(std::string value) { Write(&Fields::gdprCountry, std::move(value)); }
  static std::string Uuid() { return Read().uuid; }
  static void Uuid(std::string value) { Write(&Fields::uuid, std::move(value)); }
  static std::string ScoreData() { return Read().scoreData; }
  static void ScoreData(std::string value) { Write(&Fields::scoreData, std::move(value)); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// The items. The initial values are what a read answers before the load.
  struct Fields {
    std::string vornexVersion;
    std::string appVersion;
    std::string saveTime{DEFAULT_SAVETIME};
    std::string option;
    int bgmVolume = DEFAULT_VOLUME;
    int seVolume = DEFAULT_VOLUME;
    int verAndHor = DEFAULT_DISPORIENTATION;
    int crtOnOff = DEFAULT_CRTONOFF;
    std::string rankingData;
    int playerNum = DEFAULT_PLAYER_NUM;
    int creditNum = DEFAULT_CREDIT_NUM;
    int diaNum = DEFAULT_DIA_NUM;
    int isConcent = 0;
    std::string bonusTime{DEFAULT_BONUSTIME};
    std::string gdprCountry;
    int gdprCheckOn = 0;
    int gdprAgree = 0;
    std::string uuid;
    int isStartup = 0;
    int soundOnOff = 1;
    int isLeft = 0;
    int operationType = 0;
    std::string scoreData;
    int lockHard = 1;
    int lockVeryhard = 1;
    int guidReview = 0;

    /// References to all of them, in the order of `UserSaveIndex`.
    auto InOrder();
    /// Sets the running versions and the time, and answers the items to store.
    std::vector<std::string> StampedItems();
    /// False when the items are not as many as the fields, or from the first number that does not parse.
    bool Take(const std::vector<std::string>& items);
  };

  static const Fields& Read();
  template <class Value>
  static void Write(Value Fields::*field, Value value) {
    if (check()) instance->fields.*field = std::move(value);
  }
  static void WriteFlag(int Fields::*field, int value);
  static void WriteVolume(int Fields::*field, int value);

  static std::vector<std::string> Rebuild();
  static bool IsValid(const std::vector<std::string>& items);

  bool Apply(std::vector<std::string> items);
  rt::Routine IEUpdateVersion();

  std::vector<std::string> saveContents;
  Fields fields;
  SaveVersionCheck isVornexVersion = SaveVersionCheck::None;
  SaveVersionCheck isAppVersion = SaveVersionCheck::None;
  bool isInit = false;
  int saveDataSize = -1;
};
