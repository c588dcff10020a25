#pragma once

#include "core/save/OptionSetting.h"
#include "runtime/input/Controls.h"

/// The direction of a pad: on each axis, whichever of left stick and D-pad is pushed further.
rt::Vec2 GetLstickOrDpadAxis(int index);

/// What menus and the craft ask of the pads. `select` is a pad's number, or 0 for any pad.
namespace InputApp {

inline constexpr float moveAxisScale = 0.005F;

/// Whether a face button is held, or pressed in this frame, on pad 0, 1 or 2. The layout plays no part.
bool isBtnEnter(int select, OptionSetting::KeyConfig conf = OptionSetting::KeyConfig::None);
bool isBtnDown(int select, OptionSetting::KeyConfig conf = OptionSetting::KeyConfig::None);

bool isShot(int select);
bool isTurnMarker(int select);
/// The virtual button "Option" was pressed in this frame, on that pad or on the screen.
bool isOption(int select);
/// The left stick's x, while a face button of pad 1 is held.
float GetTurnAxis(int select);
float GetPCMoveH(int select);
float GetPCMoveV(int select);

// Pressed in this frame.
bool isOK(int select);
bool isCancel(int select);
bool isSelect(rt::PadButton btn, int select);
bool isAllSelect(rt::PadButton btn);
bool isOKWithAll();

/// Held on any pad.
bool isEnterWithAll(rt::PadButton btn);

}  // namespace InputApp
