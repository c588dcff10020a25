#pragma once

#include <array>

#include "runtime/input/Controls.h"
#include "runtime/scene/Component.h"

/// Turns the pads' directions and triggers into presses and key repeat, once a frame and before their
/// readers.
class InputUpdater : public rt::Component {
 public:
  enum class AxisButton { Up, Down, Left, Right, LTrigger, RTrigger };

  /// The state of one pad.
  struct AxisParam {
    static constexpr float inputThreshold = 0.9F;
    static constexpr int repeatStartFrame = 30;
    static constexpr int repeatFrame = 15;

    rt::Vec2 AxisL;  ///< The direction at the previous update.
    rt::Vec2 AxisPad;
    float LeftTriggerAxis = 0, RightTriggerAxis = 0;
    // Crossed the threshold in this frame.
    bool UpButton = false, DownButton = false, LeftButton = false, RightButton = false;
    bool LeftTrigger = false, RightTrigger = false;
    // Pulses in this frame.
    bool UpRepeat = false, DownRepeat = false, LeftRepeat = false, RightRepeat = false;
    bool LeftTriggerRepeat = false, RightTriggerRepeat = false;
    // Frames held so far.
    int UpRepeatFrame = 0, DownRepeatFrame = 0, LeftRepeatFrame = 0, RightRepeatFrame = 0;
    int LeftTriggerRepeatFrame = 0, RightTriggerRepeatFrame = 0;

    void Update(rt::Vec2 direction, float rightTrigger, float leftTrigger);
  };

  static void Describe(rt::Type<InputUpdater>& type);

  static inline rt::Ref<InputUpdater> instance;
  /// Set by whoever asks for a change of screen, and cleared by the change.
  static inline bool& flgPause = rt::Static<bool>(false);

  static void SetPause(bool flag) { flgPause = flag; }
  static bool isPause() { return flgPause; }

  // `index` is a pad's number, or 0 for any pad. Presses and pulses need an instance.
  static bool GetDownAxis(AxisButton axis, int index);
  static bool GetStateAxis(AxisButton axis, int index);
  /// True in the first frame held, then in the 46th and every 15th after it.
  static bool GetRepeatAxis(AxisButton axis, int index);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  static const AxisParam* Slot(int index);

  std::array<AxisParam, rt::MAX_PADS + 1> axisData;
};
