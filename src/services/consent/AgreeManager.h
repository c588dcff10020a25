#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/scene/Object.h"

namespace Quorm {

/// Decides whether the terms have to be shown, as they do in Korea, and keeps the record of the agreement.
class AgreeManager : public rt::Component {
 public:
  static constexpr const char* KEY_AGREE_SAVETIME = "QRD_AGREE_SAVETIME";
  static constexpr const char* KEY_POLICY_VER = "QRD_POLICY_VER";
  static constexpr const char* KEY_CDN_CHKDAY = "QRD_CDN_CHKDAY";

  enum class Status { AGR_STATUS_INIT, AGR_STATUS_RECV, AGR_STATUS_SAVE };

  static void Describe(rt::Type<AgreeManager>& type);

  /// Made on first use.
  static rt::Ref<AgreeManager> Instance();

  std::string m_strPackage;
  std::string m_strOs;
  bool m_bAgreeView = false;  ///< The agreement screen is due.
  int m_nSavedPolicyVer = 0;
  int m_nSavedCdnChkDay = 0;  ///< Days after which the terms are looked up again.
  int m_nJsonPolicyVer = 0;   ///< The same two, as a server has sent them.
  int m_nJsonCdnChkDay = 0;
  Status m_cStatus = Status::AGR_STATUS_INIT;
  std::int64_t m_NowTime = 0;  ///< Of the last check, in seconds since 1970.
  bool IsNotification = false;
  bool IsNightTimeNotification = false;
  std::string TitleName;
  std::function<void()> agreeCallback;
  std::function<void()> disagreeCallback;

  /// Whether the agreement screen is due.
  bool IsAgreeSceneView();
  /// Stores the agreement, for a screen that goes on with start-up by itself.
  void SaveAgreement();
  /// Stores the agreement, then runs `agreeCallback`.
  void CdnDataSave();
  void Disagree();

 protected:
  void OnCreate() override;

 private:
  /// Looks the terms up. No server publishes them, so they never change.
  rt::Routine connect() { co_return; }

  static inline rt::Ref<AgreeManager> instance;
};

}  // namespace Quorm
