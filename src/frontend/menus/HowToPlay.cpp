/*
 * Shows a strip of pages by moving their common parent sideways. Activation opens the overlay,
 * loads the pictures and returns to the first page; each press then advances `currentPage` and
 * slides to it, until the last page hands over to the callback.
 */
#include "frontend/menus/HowToPlay.h"

#include "core/input/InputApp.h"
#include "core/localisation/Localize.h"
#include "core/screens/Overlays.h"
#include "runtime/animation/Tweens.h"
#include "runtime/assets/Resources.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

constexpr rt::TweenTiming PAGE_TURN{.seconds = 0.4F, .ease = rt::Ease::OutQuart};

}  // namespace

void HowToPlay::Describe(rt::Type<HowToPlay>& type) {
  RT_FIELDS(type, panelParent, maxPage, callback, panels, pageWidth, nextLabel, nextTextKey, lastTextKey);
  RT_OPERATIONS(type, NextPage, ChangePage);
}
RT_REGISTER(HowToPlay);

void HowToPlay::OnActivate() {
  Overlays::Open(object(), Overlays::Layer::Page);
  currentPage = 0;
  for (int i = 0; i < std::ssize(panels); ++i) {
    // Panels count from 0 and the pictures from 1, so panel 0 takes picture 1.
    if (panels[i]) panels[i]->sprite = rt::Resources::Load<rt::Sprite>(Localize::GetSplashSpritePath(i + 1));
  }
  // Those of another language go.
  rt::Resources::FreeUnused();
  ShowNextLabel();

  if (!Require(bool(panelParent), "panelParent")) return;
  // A page turn still running from an earlier visit would pull the strip away from the first page.
  rt::Tweens::Stop(*panelParent);
  panelParent->localPosition(rt::ZERO);
}

void HowToPlay::OnDeactivate() { Overlays::Close(object()); }

void HowToPlay::OnFrame() {
  if (Overlays::HasPad(object()) && InputApp::isAllSelect(rt::PadButton::A)) NextPage();
}

void HowToPlay::NextPage() {
  // With 4 pages, indexes 0 to 2 move on. On index 3 the callback runs and the page stays.
  if (currentPage >= maxPage - 1) return callback.Invoke(*this);
  ++currentPage;
  ChangePage();
}

void HowToPlay::ChangePage() const {
  ShowNextLabel();
  rt::Tweens::StopAll();
  // Page 2 at a width of 800 puts the parent at -1600.
  if (panelParent) rt::Tweens::MoveLocal(*panelParent, {-pageWidth * currentPage, 0, 0}, PAGE_TURN);
}

void HowToPlay::ShowNextLabel() const {
  if (!nextLabel || !Localize::Instance()) return;
  const std::string text =
      Localize::Instance()->GetText(currentPage < maxPage - 1 ? nextTextKey : lastTextKey);
  // An empty text leaves the label as it was.
  if (!text.empty()) nextLabel->text = text;
}
