/*
 * Switches the touch controls to match the player's current control type and preferred hand.
 * UpdateDisplay runs on each activation and whenever it is called after a change; it swaps the
 * main panel, sets the matching turn display and finishes with ReverseUI. The choice is read
 * afresh each time, and only the shown panel is remembered, so that the next update can hide it.
 */
#include "core/input/JoystickSelection.h"

#include "core/save/SaveUser.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

void Show(rt::Ref<rt::Object> object, bool isShown) {
  // Objects that are not assigned are skipped, so a layout may leave some out.
  if (object) object->active(isShown);
}

void ResetGyroBases() {
  for (const bool isPlayer2 : {false, true}) {
    if (const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2)) craft->InitializeBasisGyro();
  }
}

}  // namespace

void JoystickSelection::Describe(rt::Type<JoystickSelection>& type) {
  RT_FIELDS(type, joyStickTypeA, joyStickTypeB, joyStickTypeC, joyStickTypeD, joyStickTypeZ, uiTurnTypeA,
            uiTurnTypeB, currentType, RightObject, LeftObject);
  RT_OPERATIONS(type, UpdateDisplay);
}
RT_REGISTER(JoystickSelection);

void JoystickSelection::UpdateDisplay() {
  const InputType control = PlayerInfo::inputType();
  // Hidden before the switch replaces the reference, or the old panel would stay on screen beside
  // the new one.
  Show(currentType, false);
  switch (control) {
    case InputType::TypeA: currentType = joyStickTypeA; break;
    case InputType::TypeB: currentType = joyStickTypeB; break;
    case InputType::TypeC: currentType = joyStickTypeC; break;
    case InputType::TypeD: currentType = joyStickTypeD; break;
    case InputType::TypeZ: currentType = nullptr; break;
  }
  Show(currentType, true);
  // Type D takes its gyro base anew on every update, for both players; a player without a craft is
  // passed over.
  if (control == InputType::TypeD) ResetGyroBases();

  Show(joyStickTypeZ, false);
  Show(uiTurnTypeA, control == InputType::TypeA);
  // Type A has a turn display of its own, and all the other types share this one, even type Z,
  // which has no main panel.
  Show(uiTurnTypeB, control != InputType::TypeA);
  ReverseUI();
}

void JoystickSelection::ReverseUI() const {
  // Only the value 1 means left; any other gives the right-hand layout. The two lists are always
  // set to opposite states.
  const bool isLeft = SaveUser::IsLeft() == 1;
  for (const rt::Ref<rt::Object> object : RightObject) Show(object, !isLeft);
  for (const rt::Ref<rt::Object> object : LeftObject) Show(object, isLeft);
}
