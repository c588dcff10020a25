/*
 * Shows either the sign-in or the sign-out object by polling the login state each frame. A request
 * clicked while signing in is offered waits in _clicked until OnFrame finds the sign-out object
 * active.
 */
#include "services/gameservices/GoogleplayserviceSceneManager.h"

#include <utility>

#include "services/gameservices/GoogleplayserviceManager.h"

void GoogleplayserviceSceneManager::Describe(rt::Type<GoogleplayserviceSceneManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, _signin, _signout);
  RT_OPERATIONS(type, Close, OnClickSignin, OnClickSignout, OnClickAchievement, OnClickLeaderboard);
}
RT_REGISTER(GoogleplayserviceSceneManager);

void GoogleplayserviceSceneManager::OnCreate() {
  PopupScreen::OnCreate();
  // CheckLogin and OnFrame use both references unchecked, so the component is disabled if one is
  // missing.
  if (!Require(bool(_signin), "_signin") || !Require(bool(_signout), "_signout")) enabled(false);
}

void GoogleplayserviceSceneManager::OnFrame() {
  PopupScreen::OnFrame();
  CheckLogin();
  if (!_signout->active()) return;
  // Taking the request also clears it, so one click opens its view once and not in every frame.
  const Request request = std::exchange(_clicked, Request::None);
  if (request == Request::Achievements) GoogleplayserviceManager::Instance()->ShowAchievements();
  if (request == Request::Leaderboard) GoogleplayserviceManager::Instance()->ShowLeaderboard();
}

void GoogleplayserviceSceneManager::CheckLogin() const {
  const bool isSignedIn = GoogleplayserviceManager::Instance()->isLogin();
  _signout->active(isSignedIn);
  _signin->active(!isSignedIn);
}

void GoogleplayserviceSceneManager::OnClickSignin() { GoogleplayserviceManager::Instance()->Signin(); }

void GoogleplayserviceSceneManager::OnClickSignout() { GoogleplayserviceManager::Instance()->Signout(); }

void GoogleplayserviceSceneManager::Remember(Request request) {
  // The reference is tested because a click may come even when OnCreate found it missing. A later
  // click replaces an earlier one.
  if (_signin && _signin->active()) _clicked = request;
}
