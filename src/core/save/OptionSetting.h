#pragma once

#include <string>
#include <string_view>

#include "core/data/InputType.h"
#include "runtime/host/SystemLanguage.h"
#include "runtime/scene/Component.h"

/// The player's options, which the user record stores as a JSON text. Stored numbers may be anything.
class OptionSetting : public rt::Component {
 public:
  enum class KeyConfig { None, Shot, Marker, OptionAttack };

  static constexpr std::string_view OPTION_KEY = "option";

  static constexpr bool DefaultScreenFilter = false;
  static constexpr int DefaultSeVolume = 10;
  static constexpr int DefaultBgmVolume = 10;
  static constexpr int DefaultOwnMachine = 3;
  static constexpr int DefaultOptionAttack = 2;
  static constexpr int DefaultContinueNum = 2;
  static constexpr int DefaultLanguage = static_cast<int>(rt::SystemLanguage::English);
  static constexpr bool DefaultVibration = false;
  static constexpr float DefaultSensitivity = 1;
  static constexpr InputType DefaultControllerType = InputType::TypeC;
  static constexpr bool DefaultTurnReverse = false;
  static constexpr std::string_view DefaultPlayerName = "RVK";

  /// The described fields are the members of the JSON, in its order.
  static void Describe(rt::Type<OptionSetting>& type);

  bool screenFileter = DefaultScreenFilter;
  int bgmVolume = DefaultBgmVolume;  ///< 20 is full.
  int seVolume = DefaultSeVolume;
  int ownMachine = DefaultOwnMachine;      ///< Lives at the start of a game.
  int optionAttack = DefaultOptionAttack;  ///< Option attacks in a refill of option energy.
  int continueNum = DefaultContinueNum;
  int language = DefaultLanguage;  ///< The number of an rt::SystemLanguage.
  bool Vibration = DefaultVibration;
  float Sensitivity = DefaultSensitivity;
  InputType ControllerType = DefaultControllerType;
  bool TurnReverse = DefaultTurnReverse;
  std::string PlayerName{DefaultPlayerName};

  static rt::Ref<OptionSetting> Instance() { return instance; }

  bool IsLoaded() const { return isLoaded; }
  void IsLoaded(bool value) { isLoaded = value; }

  /// The JSON of the current values. Applies the screen filter too.
  std::string GetSaveString() const;
  /// The same for a new record, once the language has been taken from the device.
  std::string GetInitString();
  /// Takes the options that the text holds, then applies volumes, screen filter and control type.
  void Load(std::string_view json);
  /// Saves the whole user record.
  static void Save();
  /// Resets everything but the language and the player's name.
  void InitAllSetting();

 protected:
  void OnCreate() override;

 private:
  static inline rt::Ref<OptionSetting> instance;

  bool isLoaded = false;
};
