#pragma once

#include <string_view>

#include "runtime/scene/Object.h"

/// Where achievements and scores are reported. No game service is connected, so the player is never signed in
/// and every report is dropped.
class GoogleplayserviceManager : public rt::Component {
 public:
  /// Made on first use.
  static rt::Ref<GoogleplayserviceManager> Instance();

  void init() {}
  void Signin() {}
  void SilentSignin() {}
  void Signout() {}
  bool isLogin() const { return false; }

  void ShowAchievements() {}
  void ReportAchievement(std::string_view /*id*/) {}
  void ShowLeaderboard() {}
  void ReportLeaderboard(std::string_view /*id*/, int /*score*/) {}

 protected:
  void OnCreate() override;

 private:
  static inline rt::Ref<GoogleplayserviceManager> _instance;
};
