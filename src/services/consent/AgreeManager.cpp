/*
 * Decides at start-up whether the agreement is missing, and writes it once the player accepts.
 * IsAgreeSceneView reads the stored version, interval and time into the members, and SaveAgreement
 * later fills the same three preferences. The status links the two, as it selects between server
 * values and the built-in ones.
 */
#include "services/consent/AgreeManager.h"

#include "core/framework/OwnInstance.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/ClockPort.h"
#include "runtime/host/Device.h"
#include "runtime/host/Ports.h"
#include "runtime/host/Preferences.h"
#include "services/support/OnDemand.h"

#include <charconv>

namespace Quorm {
namespace {

// This and the interval below must not be 0, which IsAgreeSceneView reads as no agreement.
constexpr int BUILT_IN_POLICY_VERSION = 20220101;
constexpr int BUILT_IN_CHECK_DAYS = 7;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

std::int64_t Now() { return static_cast<std::int64_t>(rt::ports().clock->UnixSeconds()); }

/// When the player agreed; 0 if never, or if what is stored is no time.
std::int64_t StoredTime() {
  const std::string text = rt::Preferences::GetString(AgreeManager::KEY_AGREE_SAVETIME);
  const char* const end = text.data() + text.size();
  std::int64_t seconds = 0;
  // Text such as "12x" stops before the end and gives 0. Empty text counts as whole but leaves 0,
  // and so does a number too large for 64 bits.
  const bool isWhole = std::from_chars(text.data(), end, seconds).ptr == end;
  return isWhole && seconds > 0 ? seconds : 0;
}

}  // namespace

RT_REGISTER(AgreeManager);

void AgreeManager::Describe(rt::Type<AgreeManager>& type) {
  RT_FIELDS(type, IsNotification, IsNightTimeNotification, TitleName);
}

rt::Ref<AgreeManager> AgreeManager::Instance() { return FindOrCreate(instance, "AgreeManager"); }

void AgreeManager::OnCreate() { Orlenta::KeepFirstInstance(instance, *this); }

bool AgreeManager::IsAgreeSceneView() {
  // Other languages leave here before any member is touched.
  if (!rt::Device::locale().starts_with("ko")) return false;

  m_strPackage = rt::buildSettings().packageName;
  m_strOs = "aos";
  m_cStatus = Status::AGR_STATUS_INIT;
  m_NowTime = Now();
  m_nSavedPolicyVer = rt::Preferences::GetInt(KEY_POLICY_VER);
  m_nSavedCdnChkDay = rt::Preferences::GetInt(KEY_CDN_CHKDAY);

  const std::int64_t agreedAt = StoredTime();
  m_bAgreeView = agreedAt == 0 || m_nSavedPolicyVer == 0 || m_nSavedCdnChkDay == 0;
  // Whole days are compared: with an interval of 7, 604799 seconds give 6 and 604800 give 7. A
  // clock set back gives a negative count or 0, which starts no lookup.
  if (m_bAgreeView || (m_NowTime - agreedAt) / SECONDS_PER_DAY >= m_nSavedCdnChkDay) Start(connect());
  return m_bAgreeView;
}

void AgreeManager::SaveAgreement() {
  const bool hasServerData = m_cStatus == Status::AGR_STATUS_RECV;
  rt::Preferences::SetInt(KEY_POLICY_VER, hasServerData ? m_nJsonPolicyVer : BUILT_IN_POLICY_VERSION);
  rt::Preferences::SetInt(KEY_CDN_CHKDAY, hasServerData ? m_nJsonCdnChkDay : BUILT_IN_CHECK_DAYS);
  if (!hasServerData) {
    // StoredTime reads this decimal text back.
    rt::Preferences::SetString(KEY_AGREE_SAVETIME, std::to_string(Now()));
    m_cStatus = Status::AGR_STATUS_SAVE;
  }
  rt::Preferences::Save();
}

void AgreeManager::CdnDataSave() {
  // Stored first, so that the callback already finds the agreement in the preferences.
  SaveAgreement();
  if (agreeCallback) agreeCallback();
}

void AgreeManager::Disagree() {
  if (disagreeCallback) disagreeCallback();
}

}  // namespace Quorm
