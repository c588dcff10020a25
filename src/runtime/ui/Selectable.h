#pragma once

#include <span>

#include "runtime/scene/Component.h"
#include "runtime/ui/Handlers.h"

namespace rt {

class EventList;
class Slider;

/// A control that can be selected and pressed. A ControlLook on or below it shows its state.
/// Overrides of its hooks and handlers call the base.
class Selectable : public Component, public PressHandler, public HoverHandler, public SelectionHandler {
 public:
  /// Who drives the control from a pad or the keys.
  enum class Pad {
    Automatic,  ///< The input module moves the selection to and from it, and submits it.
    Scripted,   ///< Game code does both; a tap still selects it.
    None,       ///< Nobody; not even a tap selects it.
  };
  enum class State { Normal, Hovered, Selected, Pressed, Disabled };

  static void Describe(Type<Selectable>& type);

  /// The live controls, in the order of activation.
  static std::span<const Ref<Selectable>> All();

  bool usable = true;
  Pad pad = Pad::Automatic;
  /// It takes the selection whenever it is in reach and the selected object is not, as when a dialog opens.
  bool first = false;
  /// Where a move leads. Left out, it is the nearest automatic control in reach that way.
  Ref<Selectable> up, down, left, right;
  /// Moves to the left and right change this slider instead, whatever `pad` says.
  Ref<Slider> adjusts;

  /// Live, with `usable` set here and in every group above it.
  bool IsUsable() const;
  State state() const;
  void Select();

  /// The calls that using the control makes, if it has any.
  virtual const EventList* actions() const { return nullptr; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter() override { isHovered = true; }
  void OnPointerExit() override { isHovered = false; }
  bool OnMove(MoveDirection direction) override;
  bool OnSubmit() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

  /// What a submit does.
  virtual void Use() {}

 private:
  Ref<Selectable> Neighbour(MoveDirection direction) const;

  bool isHovered = false;
  bool isHeld = false;
  double looksPressedUntil = 0;
};

}  // namespace rt
