/*
 * Holds the smaller parts around the craft choice: the switch of the control type, the closing of
 * the difficulty popup and the button that shows the difficulty. The switch and the button take
 * their state from PlayerInfo, so they show what is stored there.
 */
#include "frontend/menus/JikiSelectParts.h"

#include "core/screens/ScreenManager.h"
#include "frontend/menus/Difficulty.h"
#include "frontend/menus/FrameInOut.h"
#include "runtime/ui/Image.h"
#include "stage/gamestate/PlayerInfo.h"

void JikiSelectInputSetting::Describe(rt::Type<JikiSelectInputSetting>& type) {
  RT_FIELDS(type, viewObjTipeA, viewObjTipeB);
  RT_OPERATIONS(type, ChangeType);
}
RT_REGISTER(JikiSelectInputSetting);

void JikiSelectInputSetting::ChangeType() const {
  if (ScreenManager::isChanging()) return;
  // The type is read once, before either change. Reading it again for the second test would turn a
  // fresh TypeA straight back into TypeC. TypeB is left as it is.
  const InputType current = PlayerInfo::inputType();
  if (current == InputType::TypeC) PlayerInfo::inputType(InputType::TypeA);
  if (current == InputType::TypeA) PlayerInfo::inputType(InputType::TypeC);
  ShowType();
}

void JikiSelectInputSetting::ShowType() const {
  // For TypeC neither object is shown.
  if (viewObjTipeA) viewObjTipeA->active(PlayerInfo::inputType() == InputType::TypeA);
  if (viewObjTipeB) viewObjTipeB->active(PlayerInfo::inputType() == InputType::TypeB);
}

void JikiSelectMoveCameraAnimation::Describe(rt::Type<JikiSelectMoveCameraAnimation>& type) {
  RT_FIELDS(type, anim);
  RT_OPERATIONS(type, EndCallAnimation);
}
RT_REGISTER(JikiSelectMoveCameraAnimation);

void LevelSelect::Describe(rt::Type<LevelSelect>& type) {
  RT_FIELDS(type, _frameInOut);
  RT_OPERATIONS(type, Close);
}
RT_REGISTER(LevelSelect);

rt::Routine LevelSelect::Close() {
  co_await FrameInOut::SlideOut(_frameInOut);
  // Deactivation waits for the slide, which would otherwise be cut off.
  object().active(false);
}

void LevelSelectButton::Describe(rt::Type<LevelSelectButton>& type) {
  RT_FIELDS(type, button_image, sprite_data_0, sprite_data_1, sprite_data_2, sprite_data_3);
}
RT_REGISTER(LevelSelectButton);

void LevelSelectButton::OnFrame() {
  const int difficulty = PlayerInfo::entrydifficulty();
  // The new value is stored even as it is compared, so the sprite is chosen only when the
  // difficulty changes.
  if (std::exchange(old_entrydifficulty, difficulty) == difficulty) return;
  if (!Require(bool(button_image), "button_image")) return;

  const std::array sprites{sprite_data_0, sprite_data_1, sprite_data_2, sprite_data_3};
  for (int i = 0; i < std::ssize(sprites); ++i) {
    // Difficulty 4 is 2 * 2 and takes `sprite_data_2`. An odd value matches none and keeps the
    // previous sprite.
    if (difficulty == Difficulty::STEP * i) button_image->sprite = sprites[i];
  }
}
