#pragma once

#include <string>

#include "runtime/assets/TypeInfo.h"

namespace ScreenData {

enum class ScreenType {
  LOGO = 1,
  TITLE,
  JIKI_SELECT,
  ENDING,
  STAFF_ROLL,
  RANKING,
  STAGE,
  MAX,  ///< Stands for a screen without a record.
  GDPR,
  CONCENT,
  MOREGAMES,
  ACHIVEMENT,
  SHOP,
  CLOSE,
  SETTING,
  GOOGLEGAMESERVICE,
  CONFIRM,
  REVIEW,
};

/// One row of the screen table, and the ids by which code asks for screens.
struct Screen {
  static constexpr int Empty = 0;
  static constexpr int Logo = 1;
  static constexpr int Main = 2;
  static constexpr int jiki_select = 3;
  /// Asks for the selected stage, whose record has an id of its own.
  static constexpr int Stage = 4;
  static constexpr int Ending = 101;
  static constexpr int Ranking = 201;
  static constexpr int Gdpr = 301;
  static constexpr int Concent = 302;
  static constexpr int Moregames = 303;
  static constexpr int Achirvement = 304;
  static constexpr int Shop = 305;
  static constexpr int Close = 306;
  static constexpr int Setting = 307;
  static constexpr int Googlegameservice = 308;
  static constexpr int Confirm = 309;
  static constexpr int Review = 310;

  static void Describe(rt::Type<Screen>& description);

  int id = 0;
  std::string SceneName;  ///< In lower case for a stage.
  ScreenType type{};
  bool isLoaded = false;  ///< The scene is loaded at start; a stage is only entered in the order of play.
  bool isFastLoad = false;
  bool isFirstHalf = false;  ///< The stage is one of those that are shuffled.
};

}  // namespace ScreenData
