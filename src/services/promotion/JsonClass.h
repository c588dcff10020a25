#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
struct Json;
}

/// One promoted game. The fields are named as their JSON keys, and picture addresses have no extension.
struct Package {
  std::string AOS_ALLOW_CONTRY_CODE;  ///< Country lists are codes joined by '|'.
  std::string AOS_DENY_CONTRY_CODE;
  std::string AOS_PACKAGE;
  std::string IOS_ALLOW_CONTRY_CODE;
  std::string IOS_DENY_CONTRY_CODE;
  std::string iOS_APPID;
  std::string IMG_URL;
};

/// The content server's list of promoted games, with the pictures that dress it.
struct JsonClass {
  /// Absent keys keep their defaults. None when the text is no JSON, has another shape or is absurdly long.
  static std::optional<JsonClass> Parse(std::string_view text);

  std::string DENY_APPID;   ///< The applications that must not show it, joined by '|'.
  std::optional<int> RATE;  ///< The chance of showing it, in percent.
  std::string BG_IMG_URL_ROW;
  std::string BG_IMG_URL_COL;
  std::string GOTIT_IMG_URL;
  std::string ICONBACK_IMG_URL;
  std::string MORE_IMG_URL;
  std::string START_IMG_URL;
  std::string X_IMG_URL;
  std::vector<Package> PACKAGE;
};

/// The JSON object in a reply of the content server; none for anything else, or one that would hold up a
/// frame.
std::optional<rt::Json> ParseServerObject(std::string_view text);
