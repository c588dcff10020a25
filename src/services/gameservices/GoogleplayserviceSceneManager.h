#pragma once

#include "frontend/dialogs/PopupScreen.h"

/// The game service's screen: signing in and out, achievements and the leaderboard.
class GoogleplayserviceSceneManager : public PopupScreen {
 public:
  enum class Request { None = -1, Achievements, Leaderboard };

  static void Describe(rt::Type<GoogleplayserviceSceneManager>& type);

  rt::Ref<rt::Object> _signin;
  rt::Ref<rt::Object> _signout;
  Request _clicked = Request::None;  ///< What opens as soon as the player is signed in.

  void OnClickSignin();
  void OnClickSignout();
  void OnClickAchievement() { Remember(Request::Achievements); }
  void OnClickLeaderboard() { Remember(Request::Leaderboard); }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void CheckLogin() const;
  void Remember(Request request);
};
