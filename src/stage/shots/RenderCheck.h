#pragma once

#include <span>

#include "runtime/scene/Object.h"

/// Tells, during a frame's work, whether a camera drew the renderer on this object in the last frame.
class RenderCheck : public rt::Component {
 public:
  /// True also for no checks at all.
  static bool AllSeen(std::span<const rt::Ref<RenderCheck>> checks);

  bool isBecame() const { return _isBecame; }

 protected:
  /// It counts as seen until a camera has had the chance to draw it.
  void OnActivate() override { _isBecame = true; }
  void OnAfterFrame() override { _isBecame = false; }
  void OnAboutToDraw() override { _isBecame = true; }

 private:
  bool _isBecame = true;
};
