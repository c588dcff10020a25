#pragma once

#include <string>
#include <string_view>

namespace QX {

/// The small device services that the menus need. None fails: what the device cannot do is left undone.
class SupportTools {
 public:
  /// Such as "en" or "ko"; Chinese is "zh-Hant" or "zh-Hans".
  static std::string getLanguageCode();
  static bool isKorLan();
  /// The country of the mobile network; empty without one.
  static std::string getNationalCode();

  /// Offers the store page of `packageName` to other applications.
  static void share(std::string_view title, std::string_view packageName);
  /// `share` for this game.
  static void ShareThisGame();
  /// The address of an application's web page in the store.
  static std::string StorePageOf(std::string_view packageName);

  static void zendesk();
  static void openFacebookPage();
  static void openYoutubePage();

  /// The user id, made and stored on first use.
  static std::string UUID_LONG();
  /// Its last twelve characters.
  static std::string UUID_SHORT();
};

}  // namespace QX
