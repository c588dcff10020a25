#pragma once

#include "runtime/scene/Component.h"

namespace rt {

/// A component that plays clips in the animation step of the frame.
class AnimationDriver : public Component {
 public:
  static void Describe(Type<AnimationDriver>& type);

  /// The animation step: advances every driver, in the order of their activation.
  static void AdvanceAll();

  bool unscaled = false;  ///< Plays on while the game is paused.

 protected:
  void OnActivate() override;

  virtual void Advance(float seconds) = 0;

 private:
  bool isListed = false;
};

}  // namespace rt
