/*
 * Follows one finger through press, drag and release, and writes its offset from a base point to
 * two named virtual axes. OnFrame ages the tap count first, then reads the touches, then the keys,
 * so a held key overwrites what the finger wrote in that frame. m_StartPos and m_Pos, both in
 * canvas units, carry the gesture from call to call, and enableFingerId says whose gesture it is.
 * Release and deactivation both write zero to the axes and let go of the barrage button.
 */
#include "core/input/MobileJoystick.h"

#include "runtime/input/Input.h"
#include "runtime/input/VirtualInput.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "stage/craft/Player1.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

/// What a held key is worth on a panel whose axes are distances.
constexpr float KEY_DRAG = 0.01F;

// A full turn divided by the eight entries of LEVER_DIRECTIONS; the two have to change together.
constexpr float SECTOR_DEGREES = 45;
/// Counter-clockwise from the right.
constexpr rt::Vec2 LEVER_DIRECTIONS[] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                         {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

void Show(rt::Ref<rt::Transform> part, bool isShown) {
  if (part) part->object().active(isShown);
}

void Place(rt::Ref<rt::Transform> part, rt::Vec2 position) {
  if (part) part->localPosition(rt::Vec3(position, 0));
}

}  // namespace

void MobileJoystick::Describe(rt::Type<MobileJoystick>& type) {
  RT_FIELDS(type, stickType, transStickBase, transStick, barrageView, movementRange, nonMoveOffset,
            horizontalAxisName, verticalAxisName, joyBreakTag, enableKey, inputKeyUp, inputKeyDown,
            inputKeyLeft, inputKeyRight, barrageName, barrageTime, barrageCount, OptionDia);
  type.RunEarly();
}
RT_REGISTER(MobileJoystick);

bool MobileJoystick::isTypeLever() const {
  return stickType == StickType::Lever || stickType == StickType::FixedDistLever;
}

// The static type counts too, because its origin is dragged along in the same way; PullBaseAlong
// leaves out only the drawing of its base.
bool MobileJoystick::isTypeFixedDist() const {
  return stickType == StickType::FixedDistance || stickType == StickType::FixedDistLever || isTypeStatic();
}

void MobileJoystick::OnActivate() {
  FindCanvas();
  ShowStick(false);
  Show(barrageView, false);
  rt::VirtualInput::RegisterAxis(horizontalAxisName);
  rt::VirtualInput::RegisterAxis(verticalAxisName);
  enableFrameCount = 0;
  ForgetTouches();
  Require(movementRange > 0, "movementRange", "not positive");
}

// A finger that is still down gets no OnPointerUp from here on, so the button and the axes are let
// go by hand, the axes before they are unregistered.
void MobileJoystick::OnDeactivate() {
  ReleaseBarrage();
  ForgetTouches();
  WriteAxes({});
  rt::VirtualInput::UnregisterAxis(horizontalAxisName);
  rt::VirtualInput::UnregisterAxis(verticalAxisName);
}

void MobileJoystick::OnFrame() {
  UpdateOptionMarkers();
  UpdateTapTimer();
  TrackTouches();
  ++enableFrameCount;
  if (!enableKey) return;
  DriveByKeys(horizontalAxisName, inputKeyLeft, inputKeyRight);
  DriveByKeys(verticalAxisName, inputKeyDown, inputKeyUp);
}

void MobileJoystick::UpdateOptionMarkers() const {
  if (!Player1::instance) return;
  const bool costsGems = Player1::instance->isPlay() && PlayerInfo::p1_bomb() < PlayerInfo::bomb_cost(false);
  for (const rt::Ref<rt::Object> marker : OptionDia) {
    if (marker) marker->active(costsGems);
  }
}

// Forgets a row of taps once barrageTime passes without a new one. Each tap sets the timer back to
// 0, so the limit applies to the gap between two taps and not to the whole row.
void MobileJoystick::UpdateTapTimer() {
  if (barCount == NONE) return;
  barTimer += rt::Time::delta();
  if (barTimer < barrageTime) return;
  barTimer = 0;
  barCount = NONE;
}

void MobileJoystick::TrackTouches() {
  const std::span<const rt::Touch> touches = rt::Input::touches();
  if (touches.empty()) enableFingerId = NONE;

  for (const rt::Touch& touch : touches) {
    // Once a finger is held, the others are passed over, so a second thumb cannot move the stick.
    if (enableFingerId != NONE) {
      if (touch.fingerId == enableFingerId) return FollowFinger(touch);
      continue;
    }
    // A finger that is already down when the stick appears may take it too.
    const bool mayTake = enableFrameCount == 0 ? touch.isDown() : touch.phase == rt::TouchPhase::Began;
    if (mayTake && !IsRaycastUI(touch.position)) {
      enableFingerId = touch.fingerId;
      return OnPointerDown(touch.position);
    }
  }
}

void MobileJoystick::FollowFinger(const rt::Touch& touch) {
  if (touch.phase == rt::TouchPhase::Began) {
    OnPointerDown(touch.position);
  } else if (touch.isDown()) {
    OnDrag(touch.position);
  } else {
    OnPointerUp();
    // The id goes to the next finger, which may land anywhere while the other thumb stays down.
    enableFingerId = NONE;
  }
}

bool MobileJoystick::IsRaycastUI(rt::Vec2 point) const {
  return !joyBreakTag.empty() &&
         std::ranges::any_of(rt::EventSystem::ObjectsAt(point), [&](rt::Ref<rt::Object> hit) {
           return std::ranges::find(joyBreakTag, hit->tag()) != joyBreakTag.end();
         });
}

void MobileJoystick::DriveByKeys(const std::string& axis, rt::Key negative, rt::Key positive) const {
  // The write below is skipped at zero power, so that idle keys leave the finger's value alone.
  // The return to 0 after a key therefore has to happen here.
  if (rt::Input::Released(negative) || rt::Input::Released(positive)) rt::VirtualInput::WriteAxis(axis, 0);
  const float power =
      static_cast<float>(rt::Input::Held(positive)) - static_cast<float>(rt::Input::Held(negative));
  if (power != 0) rt::VirtualInput::WriteAxis(axis, isTypeDragLength() ? power * KEY_DRAG : power);
}

void MobileJoystick::OnPointerDown(rt::Vec2 point) {
  m_StartPos = ScreenToCanvasPosition(point);
  if (!isTypeDragLength()) Place(transStickBase, m_StartPos);

  barTimer = 0;
  // NONE is -1, so the first tap makes this 0. With a barrageCount of 2 the third quick tap
  // presses the button, and further quick taps press it again, since the count is kept.
  ++barCount;
  if (barrageName.empty() || barCount < barrageCount) return;
  rt::VirtualInput::Press(barrageName);
  Show(barrageView, true);
  Place(barrageView, m_StartPos);
}

void MobileJoystick::OnDrag(rt::Vec2 point) {
  // Put this way round, the test turns away a NaN as well as zero and less; the range is a divisor
  // below.
  if (!(movementRange > 0)) return;
  ShowStick(true);
  m_Pos = ScreenToCanvasPosition(point);
  if (isTypeFixedDist()) PullBaseAlong();

  if (isTypeDragLength()) {
    const rt::Ref<rt::CanvasScaler> scaler = object().GetInParents<rt::CanvasScaler>();
    const float width = scaler ? scaler->referenceResolution.x : 0;
    if (Require(width > 0, "the canvas's reference width")) WriteAxes((m_Pos - m_StartPos) / width);
    // Moved up to the finger so that the next call measures one step only. With a reference width
    // of 1000, a step of 50 writes 0.05, and a finger at rest writes 0.
    m_StartPos = m_Pos;
    return;
  }

  // Each axis is clamped alone, so the values fill a square while the knob stays in a circle. For
  // the Standard type with a range of 100, a drag of (100, 100) writes (1, 1) but draws the knob
  // about 71 along each axis.
  rt::Vec2 axes = glm::clamp((m_Pos - m_StartPos) / movementRange, -1.0F, 1.0F);
  if (isTypeLever()) {
    axes = ConvertLever(axes.x, axes.y);
    m_Pos = m_StartPos + axes * movementRange;
  }
  WriteAxes(axes);

  const float m_Delta = std::min(glm::distance(m_StartPos, m_Pos), movementRange);
  const rt::Vec2 m_DeltaPos = rt::Normalized(m_Pos - m_StartPos) * m_Delta;
  Place(transStick, m_StartPos + m_DeltaPos);
}

// With a range of 100, a finger 250 to the right of the base pulls it 150 along and leaves 100
// between them. When the finger turns back, the axis falls at once, without first retracing those
// 150.
void MobileJoystick::PullBaseAlong() {
  if (glm::distance(m_StartPos, m_Pos) <= movementRange) return;
  m_StartPos = m_Pos - rt::Normalized(m_Pos - m_StartPos) * movementRange;
  if (!isTypeStatic()) Place(transStickBase, m_StartPos);
  Place(barrageView, m_StartPos);
}

void MobileJoystick::OnPointerUp() {
  ShowStick(false);
  ReleaseBarrage();
  WriteAxes({});
}

rt::Vec2 MobileJoystick::ConvertLever(float x, float y) const {
  if (std::abs(x) <= nonMoveOffset && std::abs(y) <= nonMoveOffset) return {};
  // Half a sector is added so that each direction lies in the middle of its slice. (0.3, 0.2)
  // stands at 33.7 degrees, 56.2 after the shift, which is slice 1, or (1, 1). Straight down, -90
  // becomes -67.5, wraps to 292.5 and gives slice 6.
  const float degrees = rt::Wrap(std::atan2(y, x) * rt::TO_DEGREES + SECTOR_DEGREES / 2, 360);
  return LEVER_DIRECTIONS[rt::ToInt(degrees / SECTOR_DEGREES) % std::ssize(LEVER_DIRECTIONS)];
}

void MobileJoystick::WriteAxes(rt::Vec2 value) const {
  rt::VirtualInput::WriteAxis(horizontalAxisName, value.x);
  rt::VirtualInput::WriteAxis(verticalAxisName, value.y);
}

void MobileJoystick::ShowStick(bool isShown) const {
  Show(transStickBase, isShown);
  Show(transStick, isShown);
}

void MobileJoystick::ReleaseBarrage() const {
  if (barrageName.empty()) return;
  rt::VirtualInput::Release(barrageName);
  Show(barrageView, false);
}

void MobileJoystick::ForgetTouches() {
  barTimer = 0;
  barCount = NONE;
  enableFingerId = NONE;
}
