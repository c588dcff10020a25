#pragma once

#include <string>
#include <vector>

#include "core/input/UIInputPosition.h"
#include "runtime/input/Controls.h"

/// An on-screen stick: turns one finger, or four keys, into two virtual axes, and a rapid row of taps into a
/// virtual button, the barrage.
class MobileJoystick : public UIInputPosition {
 public:
  enum class StickType {
    Standard,
    Lever,            ///< Eight ways.
    FixedDistance,    ///< The base follows a finger that goes beyond the range.
    FixedDistLever,   ///< Both of these.
    DraggablePanel,   ///< The axes are the finger's movement in this frame, in widths of the canvas.
    FixedDistStatic,  ///< Follows as FixedDistance does, but the base is drawn where the touch began.
  };

  static void Describe(rt::Type<MobileJoystick>& type);

  StickType stickType = StickType::Standard;
  // These three are optional, and their parent's origin is the middle of the canvas.
  rt::Ref<rt::Transform> transStickBase;
  rt::Ref<rt::Transform> transStick;
  rt::Ref<rt::Transform> barrageView;
  float movementRange = 100;    ///< Canvas units.
  float nonMoveOffset = 0.25F;  ///< A lever's dead zone, as a share of the range.
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  std::vector<std::string> joyBreakTag;  ///< A touch on an object with one of these tags is left alone.

  bool enableKey = false;
  rt::Key inputKeyUp = rt::Key::Up;
  rt::Key inputKeyDown = rt::Key::Down;
  rt::Key inputKeyLeft = rt::Key::Left;
  rt::Key inputKeyRight = rt::Key::Right;

  std::string barrageName;    ///< Empty for no barrage.
  float barrageTime = 0.25F;  ///< Seconds allowed between its taps.
  int barrageCount = 2;       ///< The tap, counted from 0, that presses the button.

  std::vector<rt::Ref<rt::Object>> OptionDia;  ///< Shown while player 1's option attack would cost gems.

  bool isTypeLever() const;
  bool isTypeFixedDist() const;
  bool isTypeDragLength() const { return stickType == StickType::DraggablePanel; }
  bool isTypeStatic() const { return stickType == StickType::FixedDistStatic; }

  // Points are on the screen.
  void OnPointerDown(rt::Vec2 point);
  void OnDrag(rt::Vec2 point);
  void OnPointerUp();

  /// The nearest of the eight directions, each component -1, 0 or 1; zero within the dead zone.
  rt::Vec2 ConvertLever(float x, float y) const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

 private:
  static constexpr int NONE = -1;

  void UpdateOptionMarkers() const;
  void UpdateTapTimer();
  void TrackTouches();
  void FollowFinger(const rt::Touch& touch);
  bool IsRaycastUI(rt::Vec2 point) const;
  void DriveByKeys(const std::string& axis, rt::Key negative, rt::Key positive) const;

  void PullBaseAlong();
  void WriteAxes(rt::Vec2 value) const;
  void ShowStick(bool isShown) const;
  void ReleaseBarrage() const;
  void ForgetTouches();

  rt::Vec2 m_StartPos;  ///< Of the base, on the canvas.
  rt::Vec2 m_Pos;       ///< Of the finger.
  int enableFingerId = NONE;
  std::int64_t enableFrameCount = 0;
  float barTimer = 0;
  int barCount = NONE;
};
