#pragma once

#include <span>

#include "runtime/ui/Mapping.h"

namespace rt {

class Graphic;
class Object;

/// Where a graphic lies on the screen, and what its ancestors do to it.
struct Placement {
  Graphic* graphic = nullptr;
  Rect bounds;  ///< In its object's own space.
  Mapping toScreen;
  Rect clip;
  float canvasScale = 1;
  float alpha = 1;
  bool solid = true;

  bool IsHitAt(Vec2 point) const {
    return solid && clip.Contains(point) && bounds.Contains(toScreen.Undo(point));
  }
};

/// Lays every canvas out as it is now, and lists what shows from the bottom up. Drawing and hit tests both
/// start from it, so they cannot disagree. Valid until the next call, or until any component's code runs.
std::span<const Placement> SurveyCanvases();

/// From an object's own space to the screen.
Mapping ScreenMappingOf(const Object& object);

}  // namespace rt
