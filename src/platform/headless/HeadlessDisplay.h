#pragma once

#include "runtime/host/DisplayPort.h"
#include "runtime/render/DrawList.h"

namespace platform {

/// A screen that shows nothing and counts what the last frame would have cost to draw.
class HeadlessDisplay : public rt::DisplayPort {
 public:
  rt::Vec2 pixels{1280, 720};
  rt::DrawCounts counts;

  rt::Vec2 size() const override { return pixels; }
  void Show(const rt::DrawList& list) override { counts = list.Count(); }
};

}  // namespace platform
