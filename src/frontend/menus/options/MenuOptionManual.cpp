/*
 * Slides a strip sideways by whole pages: pad input or the TurnPage operation changes currentPage,
 * and a tween moves the strip to match. Activation loads the pictures anew, and both it and
 * deactivation return to the first page.
 */
#include "frontend/menus/options/MenuOptionManual.h"

#include "core/input/InputUpdater.h"
#include "core/localisation/Localize.h"
#include "runtime/animation/Tweens.h"
#include "runtime/assets/Resources.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"

namespace {

constexpr rt::TweenTiming PAGE_TURN{.seconds = 0.2F, .ease = rt::Ease::OutQuart, .unscaled = true};

}  // namespace

void MenuOptionManual::Describe(rt::Type<MenuOptionManual>& type) {
  RT_FIELDS(type, panelParent, maxPage, panels, pageWidth);
  RT_OPERATIONS(type, TurnPage);
}
RT_REGISTER(MenuOptionManual);

void MenuOptionManual::OnActivate() {
  Require(bool(panelParent), "panelParent");
  for (int i = 0; i < std::ssize(panels); ++i) {
    if (panels[i]) panels[i]->sprite = rt::Resources::Load<rt::Sprite>(Localize::GetManualSpritePath(i + 1));
  }
  Rewind();
}

void MenuOptionManual::Rewind() {
  currentPage = 0;
  if (!panelParent) return;
  // A page turn still running would carry the strip off again after the reset.
  rt::Tweens::Stop(*panelParent);
  panelParent->localPosition(rt::ZERO);
}

void MenuOptionManual::OnFrame() {
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Left, rt::ANY_PAD)) TurnPage(-1);
  if (InputUpdater::GetDownAxis(InputUpdater::AxisButton::Right, rt::ANY_PAD)) TurnPage(1);
}

void MenuOptionManual::TurnPage(int direction) {
  // With four pages, turning on from 3 stays at 3; the outer max gives 0 even when maxPage is 0.
  currentPage = std::max(std::min(currentPage + direction, maxPage - 1), 0);
  if (panelParent) rt::Tweens::MoveLocal(*panelParent, {-pageWidth * currentPage, 0, 0}, PAGE_TURN);
}
