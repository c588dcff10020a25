/*
 * Keeps one entry of a menu selected and makes its colour pulse. SetMenuId recolours the row and
 * restarts the pulse for a new id, while the current id is passed to messageTarget as entered.
 * Selecting, entering and the two openers do nothing while ScreenManager is changing screens.
 */
#include "frontend/title/SelectMenuSystem.h"

#include "core/screens/ScreenManager.h"
#include "frontend/results/NameInput.h"
#include "frontend/results/RankingManager.h"
#include "runtime/ui/Graphic.h"

namespace {

constexpr float PULSE_SPEED = 12;  ///< Radians a second.

}  // namespace

void SelectMenuSystem::Describe(rt::Type<SelectMenuSystem>& type) {
  RT_FIELDS(type, buttonGraphics, colorSelect, colorNotSelect, colorAnim, startSelectId, messageTarget);
  RT_OPERATIONS(type, SetMenuId, OpenNameSetting, OpenRanking);
}
RT_REGISTER(SelectMenuSystem);

void SelectMenuSystem::SetMenuId(int value) {
  if (buttonGraphics.empty() || ScreenManager::isChanging()) return;
  if (value == currentSelectId) {
    if (messageTarget) messageTarget->OnEnterMenu(value);
    return;
  }
  timer = 0;
  currentSelectId = std::clamp<int>(value, 0, std::ssize(buttonGraphics) - 1);
  ColourChoice(buttonGraphics, currentSelectId, colorSelect, colorNotSelect);
}

void SelectMenuSystem::OnFrame() {
  // The id stays -1, which is no valid index, until SetMenuId has accepted a selection.
  if (currentSelectId < 0) return;
  if (const rt::Ref<rt::Graphic> entry = buttonGraphics[currentSelectId]) {
    // The cosine starts at 1, so a fresh selection begins at colorAnim. One cycle takes 2 * pi /
    // 12, about 0.52 seconds.
    entry->color = rt::Lerp(colorSelect, colorAnim, std::cos(PULSE_SPEED * timer));
  }
  // Unscaled time keeps the pulse going when the game's time is stopped.
  timer += rt::Time::unscaledDelta();
}

void SelectMenuSystem::OpenNameSetting() {
  if (NameInput::Instance() && !ScreenManager::isChanging()) NameInput::Instance()->Init();
}

void SelectMenuSystem::OpenRanking() {
  if (!ScreenManager::isChanging()) RankingManager::T_CallInit();
}

void ColourChoice(const std::vector<rt::Ref<rt::Graphic>>& graphics, int index, rt::Color chosen,
                  rt::Color other) {
  for (int i = 0; i < std::ssize(graphics); ++i) {
    if (graphics[i]) graphics[i]->color = i == index ? chosen : other;
  }
}
