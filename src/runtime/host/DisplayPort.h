#pragma once

#include "runtime/math/Math.h"

namespace rt {

struct DrawList;

/// The screen that frames are shown on.
class DisplayPort {
 public:
  virtual ~DisplayPort() = default;

  /// Pixels; at least one each way.
  virtual Vec2 size() const = 0;

  /// Takes a finished frame. The list stays as it is until the next one is drawn up, so the display may draw
  /// it later or, when it is behind, not at all.
  virtual void Show(const DrawList& list) = 0;
};

}  // namespace rt
