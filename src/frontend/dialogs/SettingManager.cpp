/*
 * Drives the settings popup: a sound switch backed by the save data, a short user id and buttons
 * that hand over to the support tools. The sound images are never flipped directly; ShowSound
 * redraws them from the saved value after each change and each SetActive. The social buttons for
 * the next opening are chosen when the popup closes.
 */
#include "frontend/dialogs/SettingManager.h"

#include "core/save/SaveUser.h"
#include "frontend/menus/LinkButton.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "services/support/SupportTools.h"

namespace {

// Takes an empty reference, so optional buttons need no check by the caller.
void Show(rt::Ref<rt::Object> button, bool isShown) {
  if (button) button->active(isShown);
}

}  // namespace

void SettingManager::Describe(rt::Type<SettingManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, _uuid, _sound_on, _sound_off, _facebook, _youtube, _gdpr, _review);
  RT_OPERATIONS(type, OnClickSound, OnClickShare, OnClickHelp, OnClickFacebook, OnClickYoutube, OnClickReview,
                OnClickReward, OnClickGdpr);
}
RT_REGISTER(SettingManager);

void SettingManager::OnActivate() { Show(_review, true); }

void SettingManager::OnFirstFrame() {
  if (Require(bool(_uuid), "_uuid")) _uuid->text = QX::SupportTools::UUID_SHORT();
  for (const rt::Ref<rt::Object> button : {_gdpr, _facebook, _youtube}) Show(button, false);
}

void SettingManager::SetActive(bool isHide) {
  PopupScreen::SetActive(isHide);
  ShowSound();
}

// Prepares the next opening. The flag starts false, so the first close shows `_youtube`, the
// second `_facebook`, and so on. Hide alone does not come here.
void SettingManager::OnClosed() {
  isVideoOffered = !isVideoOffered;
  Show(_youtube, isVideoOffered);
  Show(_facebook, !isVideoOffered);
}

void SettingManager::ShowSound() const {
  if (!Require(_sound_on && _sound_off, "_sound_on or _sound_off")) return;
  _sound_on->object().active(SaveUser::SoundOnOff() == 1);
  _sound_off->object().active(SaveUser::SoundOnOff() != 1);
}

void SettingManager::OnClickSound() const {
  // A saved value other than 1 counts as off, so the click turns it into 1.
  SaveUser::SoundOnOff(SaveUser::SoundOnOff() == 1 ? 0 : 1);
  SaveUser::saveLocalUserSaveData();
  ShowSound();
}

void SettingManager::OnClickShare() { QX::SupportTools::ShareThisGame(); }

void SettingManager::OnClickHelp() { QX::SupportTools::zendesk(); }

void SettingManager::OnClickFacebook() { QX::SupportTools::openFacebookPage(); }

void SettingManager::OnClickYoutube() { QX::SupportTools::openYoutubePage(); }

void SettingManager::OnClickReview() { LinkButton::OpenDeveloperPage(); }
