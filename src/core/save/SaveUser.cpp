/*
 * Loads the user record in the first frame, holds it in `fields` and writes it back on request.
 * The static accessors go through the single instance and work only once `isInit` is set. InOrder
 * links the fields to their stored positions, and both reading and writing use it. A record that
 * cannot be read or fails validation is set aside and replaced by a fresh one.
 */
#include "core/save/SaveUser.h"

#include <tuple>

#include "core/framework/OwnInstance.h"
#include "core/save/DateTime.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveData.h"
#include "core/save/ScoreManager.h"
#include "frontend/results/RankingManager.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Strings.h"

namespace {

constexpr auto RECORD = SaveData::LocalSaveType::UserData;
constexpr auto ITEM_COUNT = static_cast<std::size_t>(SaveUser::UserSaveIndex::CotentsNum);
constexpr int MAX_VOLUME = 100;
constexpr int OPERATION_TYPES = 3;

const std::string& ItemText(const std::string& text) { return text; }
std::string ItemText(int number) { return std::to_string(number); }

bool ReadItem(std::string& field, const std::string& text) {
  field = text;
  return true;
}

// On failure the field keeps its value, and the false stops Take.
bool ReadItem(int& field, const std::string& text) {
  const std::optional<int> number = rt::ParseInt(text);
  field = number.value_or(field);
  return number.has_value();
}

SaveUser::SaveVersionCheck Compare(const std::string& stored, const std::string& running) {
  return stored == running ? SaveUser::SaveVersionCheck::Equal : SaveUser::SaveVersionCheck::NotEqual;
}

}  // namespace

RT_REGISTER(SaveUser);

// This order is the stored format and must match UserSaveIndex, by which single items are picked;
// the order of declaration in Fields differs. Swapping two entries would load existing records
// into the wrong fields, and the assertion in Take checks only the count.
auto SaveUser::Fields::InOrder() {
  return std::tie(vornexVersion, appVersion, saveTime, bgmVolume, seVolume, verAndHor, crtOnOff, rankingData,
                  playerNum, creditNum, option, diaNum, isConcent, bonusTime, gdprCountry, gdprCheckOn,
                  gdprAgree, uuid, isStartup, soundOnOff, isLeft, operationType, scoreData, lockHard,
                  lockVeryhard, guidReview);
}

std::vector<std::string> SaveUser::Fields::StampedItems() {
  vornexVersion = rt::buildSettings().runtimeVersion;
  appVersion = rt::buildSettings().applicationVersion;
  saveTime = DateTime::Now().ToString();
  return std::apply([](auto&... field) { return std::vector<std::string>{ItemText(field)...}; }, InOrder());
}

bool SaveUser::Fields::Take(const std::vector<std::string>& items) {
  static_assert(std::tuple_size_v<decltype(InOrder())> == ITEM_COUNT);
  auto item = items.begin();
  // The count is tested first, so `item` cannot run past the end. The fold goes from left to right
  // and stops at the first failure: if the fourth item, bgmVolume, is "x", the three before it are
  // set and the rest stay as they were.
  return items.size() == ITEM_COUNT &&
         std::apply([&](auto&... field) { return (ReadItem(field, *item++) && ...); }, InOrder());
}

void SaveUser::OnCreate() { Orlenta::KeepFirstInstance(instance, *this); }

void SaveUser::OnFirstFrame() {
  // Keeps the accessors closed until the record has been applied.
  isInit = false;
  Require(static_cast<bool>(OptionSetting::Instance()), "OptionSetting", "missing");

  std::optional<std::vector<std::string>> items = SaveData::readFile(RECORD);
  const bool isRebuilt = !items || !IsValid(*items);
  if (isRebuilt) {
    // The copy must come before the deletion, which removes its source.
    SaveData::keepDamagedFile(RECORD);
    SaveData::deleteFile(RECORD);
    items = Rebuild();
  }
  const auto item = [&](UserSaveIndex index) { return (*items)[static_cast<std::size_t>(index)]; };
  // The versions are compared before Apply moves the items away.
  isVornexVersion = Compare(item(UserSaveIndex::VornexVersion), rt::buildSettings().runtimeVersion);
  isAppVersion = Compare(item(UserSaveIndex::AppVersion), rt::buildSettings().applicationVersion);

  if (isVornexVersion == SaveVersionCheck::NotEqual || isAppVersion == SaveVersionCheck::NotEqual) {
    // The save that stamps the running versions is refused until `isInit` is set, so a routine
    // waits for that.
    Start(IEUpdateVersion());
  } else if (isRebuilt) {
    // A rebuilt record already carries the running versions and compares equal, so it is written
    // directly here.
    SaveData::writeFile(RECORD, *items);
  }
  Apply(std::move(*items));
  isInit = true;
  // Init reads the score text and may save, so it has to follow `isInit`.
  ScoreManager::Instance()->Init();
}

std::vector<std::string> SaveUser::Rebuild() {
  // Starts from the values that reads give before the load; the three flags set below differ from
  // those.
  Fields fresh;
  fresh.rankingData = RankingManager::GetRanking();
  fresh.gdprCheckOn = 1;
  fresh.isStartup = 1;
  fresh.guidReview = 1;
  if (const auto options = OptionSetting::Instance()) fresh.option = options->GetInitString();
  return fresh.StampedItems();
}

bool SaveUser::IsValid(const std::vector<std::string>& items) {
  // Parsing into a temporary leaves the live fields untouched if the record is refused.
  Fields read;
  return read.Take(items) && !read.appVersion.empty() && DateTime::Parse(read.saveTime) &&
         DateTime::Parse(read.bonusTime);
}

bool SaveUser::Apply(std::vector<std::string> items) {
  // Also protects the lookup of the option item below, as loadLocalUserSaveData passes items that
  // IsValid has not seen.
  if (items.size() != ITEM_COUNT) return false;
  // A number that does not read ends the fields there; the options are loaded all the same.
  fields.Take(items);
  saveContents = std::move(items);
  if (const auto options = OptionSetting::Instance())
    options->Load(saveContents[static_cast<std::size_t>(UserSaveIndex::Option)]);
  return true;
}

rt::Routine SaveUser::IEUpdateVersion() {
  while (!check()) co_await rt::NextFrame();
  saveLocalUserSaveData();
}

bool SaveUser::saveLocalUserSaveData() {
  if (!check()) return false;
  // Without an OptionSetting the option text loaded last is stored again.
  if (const auto options = OptionSetting::Instance()) instance->fields.option = options->GetSaveString();
  instance->saveContents = instance->fields.StampedItems();
  return SaveData::writeFile(RECORD, instance->saveContents);
}

bool SaveUser::loadLocalUserSaveData() {
  if (!check()) return false;
  std::optional<std::vector<std::string>> items = SaveData::readFile(RECORD);
  return items && instance->Apply(std::move(*items));
}

// The values in memory stay, so a later save writes the record anew.
void SaveUser::deleteUserSaveData() {
  if (check()) SaveData::deleteFile(RECORD);
}

SaveUser::SaveVersionCheck SaveUser::IsVornexVersion() {
  return check() ? instance->isVornexVersion : SaveVersionCheck::None;
}

SaveUser::SaveVersionCheck SaveUser::IsAppVersion() {
  return check() ? instance->isAppVersion : SaveVersionCheck::None;
}

const SaveUser::Fields& SaveUser::Read() {
  // Static, because callers receive a reference.
  static const Fields NOT_READY;
  return check() ? instance->fields : NOT_READY;
}

void SaveUser::DiaNum(int value) {
  if (value >= 0) Write(&Fields::diaNum, std::min(value, MAX_DIA_NUM));
}

void SaveUser::OperationType(int value) {
  // 4 becomes 1.
  if (value >= 0) Write(&Fields::operationType, value % OPERATION_TYPES);
}

void SaveUser::WriteFlag(int Fields::*field, int value) {
  if (value == 0 || value == 1) Write(field, value);
}

void SaveUser::WriteVolume(int Fields::*field, int value) {
  if (value >= 0 && value <= MAX_VOLUME) Write(field, value);
}
