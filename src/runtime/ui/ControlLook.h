#pragma once

#include <optional>

#include "runtime/scene/Component.h"

namespace rt {

class Graphic;
class Selectable;

/// Tints the graphic on its object by the state of the nearest control at or above it.
class ControlLook : public Component {
 public:
  static void Describe(Type<ControlLook>& type);

  Color normal = WHITE;
  std::optional<Color> selected;  ///< Left out, as `normal`.
  std::optional<Color> hovered;   ///< Left out, as `normal`.
  std::optional<Color> pressed;   ///< Left out, as `selected`.
  std::optional<Color> disabled;  ///< Left out, `normal` but faint.

 protected:
  void OnActivate() override;
  void OnAfterFrame() override;

 private:
  Color Wanted() const;

  Ref<Graphic> graphic;
  Ref<Selectable> control;
  bool wasShown = false;  ///< A control appears in its state, and fades only from then on.
};

}  // namespace rt
