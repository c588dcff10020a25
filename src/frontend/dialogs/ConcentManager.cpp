/*
 * Collects the player's agreement: each click on a toggle redraws the marks, and once all toggles
 * are on, Next saves the consent, hides the screen and tells ScreenManager to go on.
 */
#include "frontend/dialogs/ConcentManager.h"

#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "runtime/ui/Toggle.h"
#include "services/consent/AgreeManager.h"

namespace {

constexpr size_t MARKED_TOGGLES = 2;

// A missing toggle counts as off, so an unset entry in mAgree keeps OnClickAgree from going on.
bool IsOn(rt::Ref<rt::Toggle> toggle) { return toggle && toggle->isOn(); }

void ShowMark(const std::vector<rt::Ref<rt::Object>>& marks, size_t index, bool isShown) {
  if (index < marks.size() && marks[index]) marks[index]->active(isShown);
}

}  // namespace

void ConcentManager::Describe(rt::Type<ConcentManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, mAgree, onoff_on, onoff_off);
  RT_OPERATIONS(type, OnClickAgree, Next);
}
RT_REGISTER(ConcentManager);

void ConcentManager::OnClickAgree() {
  for (size_t i = 0; i < std::min(mAgree.size(), MARKED_TOGGLES); ++i) {
    ShowMark(onoff_on, i, IsOn(mAgree[i]));
    ShowMark(onoff_off, i, !IsOn(mAgree[i]));
  }
  if (std::ranges::all_of(mAgree, IsOn)) Next();
}

// Both saves come before FinishConcent, so start-up continues with the consent already stored.
void ConcentManager::Next() {
  SaveUser::IsConcent(1);
  SaveUser::saveLocalUserSaveData();
  Quorm::AgreeManager::Instance()->SaveAgreement();
  Hide();
  if (ScreenManager::Instance) ScreenManager::Instance->FinishConcent();
}

void ConcentManager::AndroidBack() { ScreenManager::SetActive(false, ScreenData::Screen::Close); }
