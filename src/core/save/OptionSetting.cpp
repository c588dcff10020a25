/*
 * Holds the options in memory and converts them to and from the JSON kept in the user record.
 * SaveUser drives both directions: it asks for the text when it saves or rebuilds the record and
 * passes the stored text to Load when it applies one.
 */
#include "core/save/OptionSetting.h"

#include "core/data/JsonRecordMapper.h"
#include "core/framework/OwnInstance.h"
#include "core/save/SaveUser.h"
#include "core/sound/SoundManager.h"
#include "runtime/host/Device.h"
#include "stage/effects/ScreenFilter.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

/// The user record separates its items with apostrophes, so its option text may hold none.
std::string WithEscapedApostrophes(std::string_view json) {
  std::string escaped;
  for (const char c : json) escaped += c == '\'' ? std::string_view("\\u0027") : std::string_view(&c, 1);
  return escaped;
}

void ApplyScreenFilter(bool isOn) {
  if (ScreenFilter::instance) ScreenFilter::instance->SetFilter(isOn);
}

}  // namespace

void OptionSetting::Describe(rt::Type<OptionSetting>& type) {
  RT_FIELDS(type, screenFileter, bgmVolume, seVolume, ownMachine, optionAttack, continueNum, language,
            Vibration, Sensitivity, ControllerType, TurnReverse, PlayerName);
}
RT_REGISTER(OptionSetting);

void OptionSetting::OnCreate() { Orlenta::AcceptFirstInstance(instance, *this); }

std::string OptionSetting::GetSaveString() const {
  // Saving the user record comes through here, so a changed filter setting takes effect with the
  // save.
  ApplyScreenFilter(screenFileter);
  return WithEscapedApostrophes(JsonRecordMapper::ToJson(*this));
}

std::string OptionSetting::GetInitString() {
  const rt::SystemLanguage device = rt::Device::systemLanguage();
  rt::LogInfo("system language : {}", static_cast<int>(device));
  // Only Japanese is taken over from the device; other languages become English.
  language = device == rt::SystemLanguage::Japanese ? static_cast<int>(device) : DefaultLanguage;
  return GetSaveString();
}

void OptionSetting::Load(std::string_view json) {
  if (json.empty()) {
    // The other options keep their current values.
    language = static_cast<int>(rt::Device::systemLanguage());
  } else {
    JsonRecordMapper::Overwrite(*this, json);
  }
  if (SoundManager::Instance) SoundManager::UpdateVolume();
  ApplyScreenFilter(screenFileter);
  PlayerInfo::inputType(InputTypeOfOperation(SaveUser::OperationType()));
  isLoaded = true;
}

// SaveUser calls back into GetSaveString, so the current option values are included.
void OptionSetting::Save() { SaveUser::saveLocalUserSaveData(); }

// Changes the fields only; storing them takes a later Save.
void OptionSetting::InitAllSetting() {
  screenFileter = DefaultScreenFilter;
  bgmVolume = DefaultBgmVolume;
  seVolume = DefaultSeVolume;
  ownMachine = DefaultOwnMachine;
  optionAttack = DefaultOptionAttack;
  continueNum = DefaultContinueNum;
  Vibration = DefaultVibration;
  Sensitivity = DefaultSensitivity;
  ControllerType = DefaultControllerType;
  TurnReverse = DefaultTurnReverse;
}
