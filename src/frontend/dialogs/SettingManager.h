#pragma once

#include "frontend/dialogs/PopupScreen.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

/// The popup with the sound switch, the user's id and the links out of the game.
class SettingManager : public PopupScreen {
 public:
  static void Describe(rt::Type<SettingManager>& type);

  rt::Ref<rt::Text> _uuid;
  rt::Ref<rt::Image> _sound_on, _sound_off;
  /// The first opening offers neither social page; later ones offer the two in turn.
  rt::Ref<rt::Object> _facebook, _youtube;
  rt::Ref<rt::Object> _gdpr;  ///< Never offered; optional.
  rt::Ref<rt::Object> _review;

  void SetActive(bool isHide) override;

  void OnClickSound() const;
  static void OnClickShare();
  static void OnClickHelp();
  static void OnClickFacebook();
  static void OnClickYoutube();
  static void OnClickReview();
  // These two buttons have no function.
  static void OnClickReward() {}
  static void OnClickGdpr() {}

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnClosed() override;

 private:
  void ShowSound() const;

  bool isVideoOffered = false;
};
