/*
 * Fetches promotion data in stages and publishes it only when it is complete. connect_cdn resets
 * the state and requests the main list, which leads through a category to the category's list of
 * games. Pictures come from the data folder or are downloaded, and NoteExtra and NoteIcons count
 * them. package_install_check runs after each stored download and once after gathering, and sets
 * m_bDownloadDone when every count and picture holds. Until then isMoreViewOk answers false and
 * getIconlist fills nothing.
 */
#include "services/promotion/MoreManager.h"

#include <algorithm>
#include <utility>

#include "runtime/assets/Json.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/host/PicturePort.h"
#include "runtime/host/Ports.h"
#include "runtime/host/StoragePort.h"
#include "runtime/host/Strings.h"
#include "runtime/host/WebRequest.h"
#include "runtime/math/Random.h"
#include "services/promotion/JsonClass.h"
#include "services/promotion/MoregamesManager.h"
#include "services/support/SupportTools.h"

namespace QX {
namespace {

// The dots on both sides make this match a whole inner segment of a package identifier, not part
// of a longer word.
constexpr const char* MAKER_MARK = ".quorm.";
constexpr const char* NONE = "none";
constexpr size_t COUNTRY_LETTERS = 2;

void LogParseFailure() { rt::LogError("json parse failed"); }
void LogConnectionError(std::string_view error) { rt::LogError("connection error : {0}", error); }

bool IsBlank(std::string_view value) { return value.empty() || value == "empty"; }
// A blank list and "all" both mean that no country is singled out.
bool Restricts(std::string_view countries) { return !IsBlank(countries) && countries != "all"; }

bool ListsCountry(std::string_view countries, std::string_view country) {
  return std::ranges::any_of(rt::Split(countries, '|'), [&](std::string_view code) {
    // Only the first two letters count, in either case, so "us" matches "USA".
    return rt::EqualsIgnoringCase(code.substr(0, COUNTRY_LETTERS), country.substr(0, COUNTRY_LETTERS));
  });
}

/// The text under `key` in the main list's `table`: NONE when it is not listed, and none when the list has
/// another shape.
std::optional<std::string> LookUp(const rt::Json& list, std::string_view table, std::string_view key) {
  const rt::Json* entries = list.Find(table);
  if (!entries || !entries->isObject()) return std::nullopt;
  const rt::Json* entry = entries->Find(key);
  // Callers stop quietly on NONE but log an error when there is no value at all.
  if (!entry) return NONE;
  if (entry->kind != rt::Json::Kind::Text) return std::nullopt;
  return entry->text;
}

rt::StoragePort& Cache() { return *rt::ports().storage; }

/// The last segment of an address, or of a path in the data folder.
std::string CacheFileOf(const std::string& address) { return address.substr(address.rfind('/') + 1); }

/// Deletes a file that the decoder does not read as a whole picture within `maxSide`, so that it is fetched
/// again next time. Answers whether it stays. A file is read with the cap of a reply, since anything may have
/// changed it in the data folder.
bool KeepIfPicture(const std::string& path, int maxSide) {
  const std::string file = CacheFileOf(path);
  const std::optional<std::string> bytes = Cache().Read(file, rt::WebQuery::MAX_REPLY_BYTES);
  // A file that cannot be read, or is over the size cap, gives no bytes and is removed like a
  // broken picture.
  if (bytes && rt::ports().pictures->IsWhole(*bytes, maxSide)) return true;
  rt::LogWarning("{}: not a picture", file);
  Cache().Remove(file);
  return false;
}

}  // namespace

RT_REGISTER(MoreManager);

rt::Ref<MoreManager> MoreManager::Instance() {
  // The return below relies on OnCreate having set _instance while the component was added.
  if (!_instance) rt::Object::Create("MoreManager").Add<MoreManager>().object().KeepAcrossScenes();
  return _instance;
}

void MoreManager::OnCreate() {
  if (!_instance) _instance = *this;
}

void MoreManager::Init() {
  checkInstalledPackage();
  connect_cdn(TARV_OS::_aos, TARV_IMGTYPE::_png, TARV_SCREEN::_col, rt::buildSettings().packageName,
              SupportTools::getNationalCode(), {}, false);
}

void MoreManager::checkInstalledPackage() {
  for (const std::string& package : rt::Device::installedPackages()) {
    // connect_cdn does not clear this list. A second Init adds the same packages again, which
    // changes nothing, as they are only tested for presence.
    if (package.find(MAKER_MARK) != std::string::npos) setPackagename(package);
  }
}

void MoreManager::NativeMoreSet(std::string_view text) {
  // The enumerators follow the order of the fields in the text, so COUNT is 7. A shorter text is
  // ignored, and further fields are not read.
  enum Field { Os, ImageType, Country, Identifier, Address, Screen, PushStart, COUNT };
  const std::vector<std::string_view> fields = rt::Split(text, '|');
  if (fields.size() < COUNT || fields[Identifier].empty()) return;
  if (fields[Os] != "AOS_PACKAGE" && fields[Os] != "iOS_APPID") return;
  if (fields[ImageType] != "webp" && fields[ImageType] != "png") return;
  if (!Require(!fields[Address].empty(), "NativeMoreSet's address", "empty")) return;

  connect_cdn(fields[Os] == "AOS_PACKAGE" ? TARV_OS::_aos : TARV_OS::_ios,
              fields[ImageType] == "png" ? TARV_IMGTYPE::_png : TARV_IMGTYPE::_webp,
              rt::ParseInt(fields[Screen]).value_or(0) != 0 ? TARV_SCREEN::_col : TARV_SCREEN::_row,
              fields[Identifier], fields[Country], fields[Address], rt::ParseInt(fields[PushStart]) == 1);
}

void MoreManager::connect_cdn(TARV_OS os, TARV_IMGTYPE imageType, TARV_SCREEN screen,
                              std::string_view package, std::string_view country,
                              std::string_view /*address*/, bool pushStart) {
  StopRoutines();  // A reply to an earlier connection would be counted towards this one.
  m_bPushStart = pushStart;
  // Views are refused from here until the new set has passed its check.
  m_bDownloadDone = false;
  m_bFirstIconCall = true;
  m_nViewRate = DEFAULT_VIEW_RATE;
  m_nDownloadIconCnt = 0;
  m_nDownloadEtcCnt = 0;
  m_IconinfoVector.clear();
  g_etcInfo.fill({});

  m_cOs = os;
  m_cScreen = screen;
  // An empty country stands for an unknown one, to which IsPromotedInCountry refuses every
  // restricted game.
  m_strCountry = country == NONE ? "" : country;
  m_strImgFormat = imageType == TARV_IMGTYPE::_png ? ".png" : ".webp";
  m_strInfo = package;
  Start(Fetch(rt::buildSettings().contentServer + MORE_MAIN_URL,
              std::bind_front(&MoreManager::ReadMainList, this)));
}

// Both parameters are taken by value because the coroutine goes on after the caller's own strings
// are gone.
rt::Routine MoreManager::Fetch(std::string address, Receiver receiver) {
  const auto request = rt::WebRequest::Get(address);
  while (!request->done()) co_await rt::NextFrame();
  if (request->failed()) {
    // The receiver is not called, so a lost picture stays uncounted and the set incomplete until
    // the next connection.
    LogConnectionError(request->error());
  } else {
    receiver(request->body());
  }
}

void MoreManager::DownloadPicture(const std::string& address, Receiver receiver) {
  // The server chooses this name.
  const std::string file = CacheFileOf(address);
  if (!rt::StoragePort::IsPlainName(file)) return LogConnectionError(address + " ends in no plain file name");

  // The lambda owns copies of the name and the receiver, since it runs when the reply arrives,
  // after this method has returned.
  Start(Fetch(address, [this, file, receiver = std::move(receiver)](const std::string& bytes) {
    // An empty file must not be stored, or Exists would take it for a cached picture next time.
    if (bytes.empty()) return LogConnectionError(file + " came empty");
    if (!Cache().Write(file, bytes)) return rt::LogError("{} cannot be stored", file);
    // The receiver updates the counts that the check below reads, so it has to come first.
    receiver(file);
    package_install_check();
  }));
}

void MoreManager::ReadMainList(std::string_view text) {
  const std::optional<rt::Json> list = ParseServerObject(text);
  const auto category = list ? LookUp(*list, "APPS", m_strInfo) : std::nullopt;
  if (!category) return LogParseFailure();
  // This covers both an application that is not listed and one whose entry itself begins with
  // "none".
  if (category->starts_with(NONE)) return;

  // The text found under APPS is the key here: an entry "puzzle" leads to the address stored under
  // "puzzle" in CATEGORYS.
  const auto address = LookUp(*list, "CATEGORYS", *category);
  if (!address) return LogParseFailure();
  if (address->starts_with(NONE)) return;
  Start(Fetch(*address, std::bind_front(&MoreManager::ReadCategoryList, this)));
}

void MoreManager::ReadCategoryList(std::string_view text) {
  const std::optional<JsonClass> list = JsonClass::Parse(text);
  if (!list) return LogParseFailure();
  if (!IsBlank(list->DENY_APPID) && list->DENY_APPID.find(m_strInfo) != std::string::npos) return;
  if (list->RATE) m_nViewRate = *list->RATE;  // Else the chance stays at its default.
  // Downloads already begun go on, but without icons the final check cannot pass.
  if (!GatherExtras(*list)) return;
  for (const Package& game : list->PACKAGE) GatherIcon(game);

  // Games that share a picture fetch it each; the first to arrive fills all of them.
  std::vector<std::string> missing;
  // The addresses are copied out first, because NoteIcons later overwrites strImgfile with a path.
  for (const IconInfo& icon : m_IconinfoVector) {
    if (icon.nExist == TARV_EXIST::_none_exist) missing.push_back(icon.strImgfile);
  }
  for (const std::string& address : missing) {
    DownloadPicture(address, std::bind_front(&MoreManager::NoteIcons, this, address));
  }
  // When every picture was cached, no download follows to run the check.
  package_install_check();
}

bool MoreManager::GatherExtras(const JsonClass& list) {
  // The slots keep the order of MoreEtcImgInfo and EXTRA_SIDES; slot 1, for instance, is the
  // got-it mark in all of them. Reordering one means reordering all.
  const std::array<std::string, EXTRA_COUNT> stems{list.BG_IMG_URL_ROW,   list.GOTIT_IMG_URL,
                                                   list.ICONBACK_IMG_URL, list.MORE_IMG_URL,
                                                   list.START_IMG_URL,    list.X_IMG_URL};
  for (int slot = 0; slot < EXTRA_COUNT; ++slot) {
    if (stems[slot].empty()) return false;
    const std::string address = stems[slot] + m_strImgFormat;
    // A cached picture is recognised by its file name alone, so a new picture under an old name is
    // not fetched while the old file stays.
    if (const std::string file = CacheFileOf(address); Cache().Exists(file)) {
      NoteExtra(slot, file);
    } else {
      DownloadPicture(address, std::bind_front(&MoreManager::NoteExtra, this, slot));
    }
  }
  return true;
}

void MoreManager::GatherIcon(const Package& game) {
  const bool isAos = m_cOs == TARV_OS::_aos;
  const std::string& package = isAos ? game.AOS_PACKAGE : game.iOS_APPID;
  // The application does not promote itself.
  if (IsBlank(package) || IsBlank(game.IMG_URL) || package == m_strInfo) return;
  if (!IsPromotedInCountry(isAos ? game.AOS_ALLOW_CONTRY_CODE : game.IOS_ALLOW_CONTRY_CODE,
                           isAos ? game.AOS_DENY_CONTRY_CODE : game.IOS_DENY_CONTRY_CODE)) {
    return;
  }
  const std::string address = game.IMG_URL + m_strImgFormat;
  // Added before the cache is consulted, since NoteIcons finds its icons by searching this vector.
  m_IconinfoVector.push_back({TARV_EXIST::_none_exist, address, package});
  if (const std::string file = CacheFileOf(address); Cache().Exists(file)) NoteIcons(address, file);
}

bool MoreManager::IsPromotedInCountry(std::string_view allowList, std::string_view denyList) const {
  if (!Restricts(allowList) && !Restricts(denyList)) return true;
  if (m_strCountry.empty()) return false;
  // The allow list wins when both restrict: with "US|CA" allowed and "US" denied, a player in the
  // US still gets the game.
  return Restricts(allowList) ? ListsCountry(allowList, m_strCountry) : !ListsCountry(denyList, m_strCountry);
}

void MoreManager::NoteExtra(int slot, const std::string& file) {
  g_etcInfo[slot] = {TARV_EXIST::_exist, Cache().PathOf(file)};
  ++m_nDownloadEtcCnt;
}

void MoreManager::NoteIcons(const std::string& address, const std::string& file) {
  for (IconInfo& icon : m_IconinfoVector) {
    // If three games share a picture, the first arrival marks and counts all three, and the other
    // two find nothing left to count. Once package_install_check has reset the marks, the address
    // comparison alone keeps them out, because strImgfile then holds a path.
    if (icon.nExist == TARV_EXIST::_exist || icon.strImgfile != address) continue;
    icon.nExist = TARV_EXIST::_exist;
    icon.strImgfile = Cache().PathOf(file);
    ++m_nDownloadIconCnt;
  }
}

void MoreManager::package_install_check() {
  const bool hasAllIcons =
      m_nDownloadIconCnt >= ICON_COUNT && m_nDownloadIconCnt == std::ssize(m_IconinfoVector);
  // With 15 icons gathered, 14 cached are not enough, and neither is a complete set of 11, since a
  // view takes twelve.
  if (!hasAllIcons || m_nDownloadEtcCnt < EXTRA_COUNT) return;

  // The bounds of the promotion screen: the got-it mark and the icons' frame are drawn as small as the icons.
  constexpr std::array<int, EXTRA_COUNT> EXTRA_SIDES{
      MoregamesManager::MAX_BANNER_SIDE, MoregamesManager::MAX_ICON_SIDE,
      MoregamesManager::MAX_ICON_SIDE,   MoregamesManager::MAX_BANNER_SIDE,
      MoregamesManager::MAX_BANNER_SIDE, MoregamesManager::MAX_BANNER_SIDE};
  for (int slot = 0; slot < EXTRA_COUNT; ++slot) {
    if (KeepIfPicture(g_etcInfo[slot].strfile, EXTRA_SIDES[slot])) continue;
    // One bad picture ends the check with m_bDownloadDone still false. Its file is gone, so a
    // later connection downloads it again.
    g_etcInfo[slot] = {};
    return;
  }
  for (IconInfo& icon : m_IconinfoVector) {
    // From here the mark no longer means cached but installed, so it is cleared before the
    // installed games are set below.
    icon.nExist = TARV_EXIST::_none_exist;
    if (!KeepIfPicture(icon.strImgfile, MoregamesManager::MAX_ICON_SIDE)) return icon.strImgfile.clear();
  }
  for (IconInfo& icon : m_IconinfoVector) {
    if (std::ranges::count(m_strInstallList, icon.strPackage) > 0) icon.nExist = TARV_EXIST::_exist;
  }
  // Set last, so that a view never gets a set with an unchecked picture.
  m_bDownloadDone = true;
}

bool MoreManager::isMoreViewOk() {
  // The first call clears the flag whatever it answers; later calls depend only on the download.
  if (!std::exchange(m_bFirstIconCall, false)) return m_bDownloadDone;
  // The upper bound is exclusive, so the draw is 1 to 100. A rate of 10 passes for 1 to 10, a rate
  // of 0 never and a rate of 100 always.
  return !m_bPushStart && m_bDownloadDone && rt::Random::Int(1, 101) <= m_nViewRate;
}

void MoreManager::getIconlist(std::array<IconInfo, ICON_COUNT>& icons, MoreEtcImgInfo& extras) {
  if (!m_bDownloadDone) return;
  m_MoreEtcImgInfo = {g_etcInfo[0].strfile, g_etcInfo[1].strfile, g_etcInfo[2].strfile,
                      g_etcInfo[3].strfile, g_etcInfo[4].strfile, g_etcInfo[5].strfile};
  extras = m_MoreEtcImgInfo;

  // Drawing from a copy leaves the full set for the next call.
  std::vector<IconInfo> remaining = m_IconinfoVector;
  for (IconInfo& icon : icons) {
    // Each drawn icon is removed, so no entry comes twice. The final check required at least
    // twelve, so even the last draw has one left to take.
    const auto drawn = remaining.begin() + rt::Random::Int(0, static_cast<int>(remaining.size()));
    icon = std::move(*drawn);
    remaining.erase(drawn);
  }
}

}  // namespace QX
