#pragma once

#include <span>
#include <vector>

#include "runtime/scene/Component.h"
#include "runtime/ui/Handlers.h"

namespace rt {

class EventList;
class Selectable;

/// A control that a tap can reach.
struct ReachableControl {
  Ref<Selectable> control;
  Vec2 point;                          ///< Screen pixels: its middle, or a free spot if that is covered.
  const EventList* actions = nullptr;  ///< Null when it has none.
};

/// Hands the pointer to the canvases, keeps the selection and runs the input modules. It needs no object.
class EventSystem {
 public:
  /// The objects whose solid graphics lie under a screen point, topmost first. Valid until the next call.
  static std::span<const Ref<Object>> ObjectsAt(Vec2 screenPoint);
  /// The usable controls that nothing covers, in the order of activation.
  static std::vector<ReachableControl> ReachableControls();

  /// None once the selected object is hidden.
  static Ref<Object> selected();
  /// Tells the old object's handlers, then the new one's. None clears the selection.
  static void Select(Ref<Object> object);
  /// Selects the control in reach that is marked `first`, unless the selected object is in reach.
  static void SelectFirst();

  /// The direction of the longer axis; none while the vector is shorter than `deadZone`.
  static MoveDirection DirectionOf(Vec2 move, float deadZone);
  /// For input modules. These go to the selected object, and answer whether it used the event.
  static bool SendMove(MoveDirection direction);
  static bool SendSubmit();
  static bool SendCancel();

  /// The world calls it in every frame, before OnFrame.
  static void Process();
};

}  // namespace rt
