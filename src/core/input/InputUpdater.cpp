/*
 * Compares each pad's directions and triggers with those of the previous frame and stores the
 * resulting presses and repeat pulses. OnFrame refreshes one slot for each pad and one for all
 * pads together; the static getters then look up a flag through a table that ties an axis button
 * to its fields. GetStateAxis goes past the slots and reads the pads directly, so it works without
 * an instance.
 */
#include "core/input/InputUpdater.h"

#include "core/framework/OwnInstance.h"
#include "core/input/InputApp.h"
#include "runtime/input/Input.h"

namespace {

using AxisButton = InputUpdater::AxisButton;
using AxisParam = InputUpdater::AxisParam;

/// The fields of one axis button.
struct Channel {
  AxisButton axis;
  // Pointers to members let one loop and one lookup serve all six axis buttons. A new axis button
  // needs a row in CHANNELS and a case in Deflection.
  bool AxisParam::*edge;
  bool AxisParam::*repeat;
  int AxisParam::*framesHeld;
};

constexpr Channel CHANNELS[] = {
    {AxisButton::Up, &AxisParam::UpButton, &AxisParam::UpRepeat, &AxisParam::UpRepeatFrame},
    {AxisButton::Down, &AxisParam::DownButton, &AxisParam::DownRepeat, &AxisParam::DownRepeatFrame},
    {AxisButton::Left, &AxisParam::LeftButton, &AxisParam::LeftRepeat, &AxisParam::LeftRepeatFrame},
    {AxisButton::Right, &AxisParam::RightButton, &AxisParam::RightRepeat, &AxisParam::RightRepeatFrame},
    {AxisButton::LTrigger, &AxisParam::LeftTrigger, &AxisParam::LeftTriggerRepeat,
     &AxisParam::LeftTriggerRepeatFrame},
    {AxisButton::RTrigger, &AxisParam::RightTrigger, &AxisParam::RightTriggerRepeat,
     &AxisParam::RightTriggerRepeatFrame},
};

/// How far a pad is pushed the way of `axis`.
float Deflection(AxisButton axis, rt::Vec2 direction, float rightTrigger, float leftTrigger) {
  switch (axis) {
    // Opposite buttons share an axis with the sign turned: a `y` of -1 is 1 for Down and -1 for
    // Up, so the two can never pass the threshold together.
    case AxisButton::Up: return direction.y;
    case AxisButton::Down: return -direction.y;
    case AxisButton::Left: return -direction.x;
    case AxisButton::Right: return direction.x;
    case AxisButton::LTrigger: return leftTrigger;
    case AxisButton::RTrigger: return rightTrigger;
  }
  return 0;
}

bool IsRepeatFrame(int framesHeld) {
  // Takes the frames held before this one. 0 pulses at once; 30 gives 0 and is left out; 45 gives
  // 15 and pulses, and so do 60 and 75.
  const int sinceStart = framesHeld - AxisParam::repeatStartFrame;
  return framesHeld == 0 || (sinceStart > 0 && sinceStart % AxisParam::repeatFrame == 0);
}

bool FlagOf(const AxisParam* slot, AxisButton axis, bool AxisParam::*Channel::*flag) {
  const Channel* channel = std::ranges::find(CHANNELS, axis, &Channel::axis);
  // Resolves twice: `flag` picks the column of the table row, and that in turn picks the field of
  // the slot. A missing slot or an unlisted axis answers false.
  return slot && channel != std::end(CHANNELS) && slot->*(channel->*flag);
}

}  // namespace

void AxisParam::Update(rt::Vec2 direction, float rightTrigger, float leftTrigger) {
  for (const Channel& channel : CHANNELS) {
    const float before = Deflection(channel.axis, AxisL, RightTriggerAxis, LeftTriggerAxis);
    const float now = Deflection(channel.axis, direction, rightTrigger, leftTrigger);
    // Going from 0.5 to 0.95 is a press; staying at 0.95 is not, since the previous value has
    // already reached the threshold.
    this->*channel.edge = before < inputThreshold && now >= inputThreshold;

    const bool isHeld = now > inputThreshold;
    int& framesHeld = this->*channel.framesHeld;
    // Tested before the count goes up, so that the first held frame still sees 0 and pulses.
    this->*channel.repeat = isHeld && IsRepeatFrame(framesHeld);
    framesHeld = isHeld ? framesHeld + 1 : 0;
  }
  // Stored only after the loop, because every channel needs the previous values for its
  // comparison.
  AxisL = direction;
  RightTriggerAxis = rightTrigger;
  LeftTriggerAxis = leftTrigger;
}

void InputUpdater::Describe(rt::Type<InputUpdater>& type) { type.RunEarly(); }
RT_REGISTER(InputUpdater);

void InputUpdater::OnCreate() { Orlenta::KeepFirstInstance(instance, *this); }

void InputUpdater::OnFrame() {
  // Slot 0 holds the state of any pad, and each later slot that of the pad with its number. Slot
  // relies on this order.
  int pad = rt::ANY_PAD;
  for (AxisParam& slot : axisData) {
    slot.Update(GetLstickOrDpadAxis(pad), rt::Input::Axis(rt::PadAxis::RightTrigger, pad),
                rt::Input::Axis(rt::PadAxis::LeftTrigger, pad));
    ++pad;
  }
}

const AxisParam* InputUpdater::Slot(int index) {
  // `MAX_PADS` itself is a valid index, as the array has one more entry for slot 0.
  if (!instance || index < 0 || index > rt::MAX_PADS) return nullptr;
  return &instance->axisData[static_cast<std::size_t>(index)];
}

bool InputUpdater::GetDownAxis(AxisButton axis, int index) {
  return FlagOf(Slot(index), axis, &Channel::edge);
}

bool InputUpdater::GetRepeatAxis(AxisButton axis, int index) {
  return FlagOf(Slot(index), axis, &Channel::repeat);
}

bool InputUpdater::GetStateAxis(AxisButton axis, int index) {
  return Deflection(axis, GetLstickOrDpadAxis(index), rt::Input::Axis(rt::PadAxis::RightTrigger, index),
                    rt::Input::Axis(rt::PadAxis::LeftTrigger, index)) >= AxisParam::inputThreshold;
}
