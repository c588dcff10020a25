/*
 * Answers questions about language and country, opens store and support links, and hands out the
 * user id. The class holds no state of its own: it draws on the device, the build settings and the
 * save. The sharing methods build on one another, from StorePageOf through `share` to
 * ShareThisGame.
 */
#include "services/support/SupportTools.h"

#include "core/save/SaveUser.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/host/Log.h"
#include "runtime/host/Url.h"
#include "services/support/UUID.h"

namespace QX {
namespace {

constexpr const char* VIDEO_PACKAGE = "com.google.android.youtube";
constexpr size_t SHORT_ID_LENGTH = 12;

}  // namespace

std::string SupportTools::getLanguageCode() {
  std::string code = rt::Device::languageCode();
  rt::LogInfo("language code : {0}", code);
  // Only Chinese needs its script told apart; with that code, every system language but
  // Traditional Chinese counts as Simplified.
  if (code != "zh") return code;
  return rt::Device::systemLanguage() == rt::SystemLanguage::ChineseTraditional ? "zh-Hant" : "zh-Hans";
}

bool SupportTools::isKorLan() { return getLanguageCode().starts_with("ko"); }

std::string SupportTools::getNationalCode() { return rt::Device::networkCountry(); }

void SupportTools::share(std::string_view title, std::string_view packageName) {
  rt::Device::Share(
      {.chooserTitle = "Share via", .subject = std::string(title), .text = StorePageOf(packageName)});
}

void SupportTools::ShareThisGame() {
  share(rt::buildSettings().displayName, rt::buildSettings().packageName);
}

std::string SupportTools::StorePageOf(std::string_view packageName) {
  return rt::buildSettings().storePage + "?id=" + rt::UrlEncode(packageName);
}

void SupportTools::zendesk() { rt::Device::OpenLink(rt::buildSettings().supportPage); }

void SupportTools::openFacebookPage() { rt::Device::OpenLink(rt::buildSettings().socialPage); }

void SupportTools::openYoutubePage() {
  rt::Device::OpenLink(rt::buildSettings().videoChannel,
                       rt::Device::IsInstalled(VIDEO_PACKAGE) ? VIDEO_PACKAGE : "");
}

std::string SupportTools::UUID_LONG() {
  std::string id = SaveUser::Uuid();
  if (id.empty()) {
    id = UUID::M_Create_UUID();
    // Stored and saved at once, so that later calls and later runs return the same id.
    SaveUser::Uuid(id);
    SaveUser::saveLocalUserSaveData();
  }
  return id;
}

std::string SupportTools::UUID_SHORT() {
  const std::string id = UUID_LONG();
  // For an id made by UUID this is the part after the last dash, its node. A stored id of 12
  // characters or fewer comes back whole.
  return id.size() > SHORT_ID_LENGTH ? id.substr(id.size() - SHORT_ID_LENGTH) : id;
}

}  // namespace QX
