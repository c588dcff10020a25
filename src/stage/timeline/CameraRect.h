#pragma once

#include <array>
#include <memory>

#include "core/framework/Singleton.h"

namespace rt {
class Camera;
class Mesh;
class MeshCollider;
}  // namespace rt
class CameraShake;

/// The play area: what the camera on this object sees of the game plane. The newest one takes over.
class CameraRect : public Orlenta::Singleton<CameraRect> {
 public:
  /// How far each kind of object may go, as a factor of the play area.
  struct ScaleBorder {
    static constexpr float Player = 0.95F;
    static constexpr float Enemy = 1.2F;
    static constexpr float Item = 1.2F;
    static constexpr float Shot = 1.5F;
    static constexpr float Turn = 0.9F;
  };

  static void Describe(rt::Type<CameraRect>& type);

  rt::Ref<rt::Transform> transAnchorZ;  ///< Its plane z = 0 is the game plane.

  rt::Vec2 posTL() const { return _posTL; }
  rt::Vec2 posTR() const { return _posTR; }
  rt::Vec2 posBL() const { return _posBL; }
  rt::Vec2 posBR() const { return _posBR; }
  rt::Vec2 posC() const { return _posC; }
  rt::Ref<rt::Camera> cam() const { return _cam; }

  /// Whether a game position lies in the scaled play area; true when there is none.
  static bool Contains(rt::Vec2 pt, float scaleBorder);
  /// The point brought back into the scaled play area, if it lies outside.
  static rt::Vec2 Confine(rt::Vec2 pt, float scaleBorder);
  /// Zero when there is no play area.
  static rt::Vec2 centre() { return Instance ? Instance->_posC : rt::Vec2(); }

  /// Whether a game position lies in this area, scaled; if not, `crossPt` is the point brought back onto
  /// the border. While the component is disabled, everything is inside.
  bool JudgeInScreen(rt::Vec2 pt, rt::Vec2& crossPt, float scaleBorder) const;
  /// Whether a world position lies within ±`border` on each axis of the camera's clip space.
  bool JudgeInScreen(rt::Vec3 posWorld, float border) const;
  /// Where the camera sees a world position on the game plane. False, and zero, outside the play area.
  bool WarldToGamePosition(rt::Vec3 warldPos, rt::Vec3& gamePos) const;
  /// The width and height of the play area, measured through a point.
  rt::Vec2 GetDrawRange(rt::Vec2 fromPos) const;

  /// The unit directions of the edges of the half that holds `basePos`.
  rt::Vec2 GetVectorLeft(rt::Vec2 basePos) const;
  rt::Vec2 GetVectorRight(rt::Vec2 basePos) const { return -GetVectorLeft(basePos); }
  rt::Vec2 GetVectorUp(rt::Vec2 basePos) const;
  rt::Vec2 GetVectorDown(rt::Vec2 basePos) const { return -GetVectorUp(basePos); }

  /// Whether the segments from `ap` along `av` and from `bp` along `bv` cross. Their ends count, their starts
  /// do not.
  static bool JudgeSegment(rt::Vec2 ap, rt::Vec2 av, rt::Vec2 bp, rt::Vec2 bv, rt::Vec2& crossPt);
  static float Cross2D(rt::Vec2 a, rt::Vec2 b) { return a.x * b.y - a.y * b.x; }

  /// Shakes the picture by up to `length` for `time` seconds, with a new offset every `timeAxisCycle`.
  void PlayShake(float length, float time, float timeAxisCycle);
  void PlayShakeTime(float time);

  void UpdateRect();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override { UpdateRect(); }

 private:
  /// The points p inside one side are those with dot(normal, p) < reach.
  struct Side {
    rt::Vec2 normal;
    float reach = 0;
  };

  rt::Vec2 PlaceCorner(rt::Transform& corner, rt::Vec2 viewport) const;
  void UpdateSides();
  void UpdateCollider();

  rt::Vec2 _posTL;
  rt::Vec2 _posTR;
  rt::Vec2 _posBL;
  rt::Vec2 _posBR;
  rt::Vec2 _posC;
  std::array<Side, 4> sides;
  rt::Ref<rt::Transform> transC;
  rt::Ref<rt::Transform> transTL;
  rt::Ref<rt::Transform> transTR;
  rt::Ref<rt::Transform> transBL;
  rt::Ref<rt::Transform> transBR;
  rt::Ref<CameraShake> shake;
  rt::Ref<rt::MeshCollider> mcRect;
  std::shared_ptr<rt::Mesh> meshRect;
  rt::Ref<rt::Camera> _cam;
};
