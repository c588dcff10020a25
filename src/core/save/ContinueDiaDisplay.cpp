/*
 * Turns the continues used and the entry difficulty into one step, which indexes two price tables,
 * and writes both prices with a minus sign on activation. The prices are worked out anew at each
 * call, while the texts change only when DisplayData runs.
 */
#include "core/save/ContinueDiaDisplay.h"

#include "frontend/hud/PlayerUI.h"
#include "runtime/ui/Text.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

std::size_t PriceStep() {
  const int continues = PlayerUI::Instance ? PlayerUI::Instance->continueCount : 0;
  // Two levels of difficulty raise the price as far as one continue does.
  const int step = continues + PlayerInfo::entrydifficulty() / 2;
  // Beyond the last step the price stays at that step's value.
  return static_cast<std::size_t>(std::clamp(step, 0, ContinueDiaDisplay::PRICE_STEPS - 1));
}

}  // namespace

void ContinueDiaDisplay::Describe(rt::Type<ContinueDiaDisplay>& type) {
  RT_FIELDS(type, Require, FullpowerRequire, requireTable, fullpowerTable);
}
RT_REGISTER(ContinueDiaDisplay);

int ContinueDiaDisplay::require() const { return requireTable[PriceStep()]; }

int ContinueDiaDisplay::fullpower() const { return fullpowerTable[PriceStep()]; }

void ContinueDiaDisplay::OnActivate() {
  // Named through Component because the field Require hides the inherited method here.
  Component::Require(Require && FullpowerRequire, "Require or FullpowerRequire");
  DisplayData();
}

void ContinueDiaDisplay::DisplayData() const {
  if (!PlayerUI::Instance || !Require || !FullpowerRequire) return;
  Require->text = fmt::format("-{}", require());
  FullpowerRequire->text = fmt::format("-{}", fullpower());
}
