/*
 * Turns a server reply into a JsonClass, or into nothing if any checked part has the wrong shape.
 * ParseServerObject limits the size and requires an object at the root; the Read overloads then go
 * down from the list to its games and their texts. Their results are joined by &&, so the first
 * bad member ends the reading and Parse drops the half-filled list.
 */
#include "services/promotion/JsonClass.h"

#include "runtime/assets/Json.h"
#include "runtime/host/Strings.h"

namespace {

// 256 << 10 is 262144 bytes; a text of exactly that size is still accepted.
constexpr size_t MAX_LIST_BYTES = 256 << 10;
/// Each game costs a download and a file.
constexpr size_t MAX_GAMES = 200;

/// The member, unless it is absent or null.
const rt::Json* Given(const rt::Json& object, std::string_view key) {
  const rt::Json* member = object.Find(key);
  return member && member->kind != rt::Json::Kind::Null ? member : nullptr;
}

/// Each of these answers whether the JSON had the right shape.
bool Read(const rt::Json& object, std::string_view key, std::string& text) {
  const rt::Json* member = Given(object, key);
  // The text is copied before its kind is judged, which does no harm because a false answer
  // discards the whole list.
  if (member) text = member->text;
  return !member || member->isPlain();
}

bool Read(const rt::Json& json, Package& game) {
  return json.isObject() && Read(json, "AOS_ALLOW_CONTRY_CODE", game.AOS_ALLOW_CONTRY_CODE) &&
         Read(json, "AOS_DENY_CONTRY_CODE", game.AOS_DENY_CONTRY_CODE) &&
         Read(json, "AOS_PACKAGE", game.AOS_PACKAGE) &&
         Read(json, "IOS_ALLOW_CONTRY_CODE", game.IOS_ALLOW_CONTRY_CODE) &&
         Read(json, "IOS_DENY_CONTRY_CODE", game.IOS_DENY_CONTRY_CODE) &&
         Read(json, "iOS_APPID", game.iOS_APPID) && Read(json, "IMG_URL", game.IMG_URL);
}

bool Read(const rt::Json& object, std::string_view key, std::vector<Package>& games) {
  const rt::Json* array = Given(object, key);
  if (!array) return true;
  // A list of 201 games is refused as a whole, not cut to 200.
  if (!array->isArray() || array->items.size() > MAX_GAMES) return false;
  for (const rt::Json& item : array->items) {
    // The new element is filled in place, and one malformed game fails the list.
    if (!Read(item, games.emplace_back())) return false;
  }
  return true;
}

bool Read(const rt::Json& json, JsonClass& list) {
  // A rate that is no number leaves RATE empty and does not fail the list.
  if (const rt::Json* rate = Given(json, "RATE")) list.RATE = rt::ParseInt(rate->text);
  return Read(json, "DENY_APPID", list.DENY_APPID) && Read(json, "BG_IMG_URL_ROW", list.BG_IMG_URL_ROW) &&
         Read(json, "BG_IMG_URL_COL", list.BG_IMG_URL_COL) &&
         Read(json, "GOTIT_IMG_URL", list.GOTIT_IMG_URL) &&
         Read(json, "ICONBACK_IMG_URL", list.ICONBACK_IMG_URL) &&
         Read(json, "MORE_IMG_URL", list.MORE_IMG_URL) && Read(json, "START_IMG_URL", list.START_IMG_URL) &&
         Read(json, "X_IMG_URL", list.X_IMG_URL) && Read(json, "PACKAGE", list.PACKAGE);
}

}  // namespace

std::optional<JsonClass> JsonClass::Parse(std::string_view text) {
  const std::optional<rt::Json> json = ParseServerObject(text);
  JsonClass list;
  if (!json || !Read(*json, list)) return std::nullopt;
  return list;
}

std::optional<rt::Json> ParseServerObject(std::string_view text) {
  // Checked before parsing, so the parser's work stays bounded.
  if (text.size() > MAX_LIST_BYTES) return std::nullopt;
  std::optional<rt::Json> json = rt::Json::Parse(text);
  if (json && !json->isObject()) json.reset();
  return json;
}
