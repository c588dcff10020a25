/*
 * Adapts the title logo to its surroundings: the language decides once, on the first frame,
 * whether the kana are shown, and the state of the pause menu is polled in OnFrame.
 */
#include "frontend/title/TitleLogo.h"

#include "frontend/menus/PauseMenu.h"
#include "runtime/animation/Animator.h"
#include "runtime/particles/ParticleSystem.h"
#include "services/support/SupportTools.h"

void TitleLogoKana::Describe(rt::Type<TitleLogoKana>& type) { RT_FIELDS(type, titleLogoKana); }
RT_REGISTER(TitleLogoKana);

void TitleLogoKana::OnFirstFrame() {
  if (!Require(bool(titleLogoKana), "titleLogoKana")) return;
  titleLogoKana->active(QX::SupportTools::getLanguageCode() == "ja");
}

void TitleOptionPause::Describe(rt::Type<TitleOptionPause>& type) {
  RT_FIELDS(type, titleLogoAnimator, sparkEffects);
}
RT_REGISTER(TitleOptionPause);

void TitleOptionPause::OnFrame() {
  const bool isPaused = PauseMenu::isShown();
  // Acting on a change alone leaves the animator and the sparks to other code in between. As
  // lastOptionActive starts false, nothing is touched before the first pause.
  if (isPaused == lastOptionActive) return;
  lastOptionActive = isPaused;

  if (titleLogoAnimator) titleLogoAnimator->enabled(!isPaused);
  for (const rt::Ref<rt::ParticleSystem> sparks : sparkEffects) {
    if (sparks) sparks->object().active(!isPaused);
  }
}
