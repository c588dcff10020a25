/*
 * Pays out free gems once the interval since the last payment has passed. The first frame takes
 * the time of that payment from the user record, later frames derive the countdown and the
 * button's state from it, and a click pays and restarts it.
 */
#include "core/save/DiaBonus.h"

#include "core/save/DiaDisplay.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Sprite.h"
#include "runtime/ui/Text.h"

namespace {

constexpr double BONUS_INTERVAL = 30 * 60;  ///< Seconds.

}  // namespace

void DiaBonus::Describe(rt::Type<DiaBonus>& type) {
  RT_FIELDS(type, mButton, mValue, mDisplay, mDiaDisplay, _getdia);
  RT_OPERATIONS(type, ClickButton);
}
RT_REGISTER(DiaBonus);

void DiaBonus::OnFirstFrame() {
  // An unreadable time falls back to 1970, which makes the bonus due at once.
  mBonusTime = DateTime::Parse(SaveUser::BonusTime()).value_or(DateTime());
  enabled(Require(mButton && mDisplay, "mButton or mDisplay"));
}

void DiaBonus::OnFrame() {
  const double remaining = BONUS_INTERVAL - (DateTime::Now().seconds - mBonusTime.seconds);
  const auto seconds = static_cast<std::int64_t>(std::max(remaining, 0.0));
  mDisplay->text = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  // At exactly 1800 seconds the button is still locked.
  mButton->usable = remaining < 0;
}

void DiaBonus::ClickButton() {
  // Nothing is taken on the way from one screen to another.
  if (ScreenManager::isChanging()) return;
  if (ConfirmManager::Instance) ConfirmManager::Instance->Result(_getdia);
  DiaManager::AddDia(mValue);
  mBonusTime = DateTime::Now();
  // AddDia has already saved, but with the old time, so the new one needs its own save.
  SaveUser::BonusTime(mBonusTime.ToString());
  SaveUser::saveLocalUserSaveData();
  if (mDiaDisplay) mDiaDisplay->DisplayData();
  if (mButton) mButton->usable = false;
}
