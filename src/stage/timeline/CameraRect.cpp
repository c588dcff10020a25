/*
 * Projects the four corners of the camera's picture onto the anchor's plane and answers questions
 * about the area between them. UpdateRect, repeated every frame, places the corners and the
 * centre, then derives the sides and a collider mesh from them. The sides give a quick inside
 * test, segment crossings bring an outside point back to the border, and the collider turns a line
 * of sight into a game position. Until OnFirstFrame has found the camera and the anchor, nothing
 * is measured and game positions count as inside.
 */
#include "stage/timeline/CameraRect.h"

#include <limits>

#include "runtime/physics/MeshCollider.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Mesh.h"
#include "stage/objects/ObjectBase.h"
#include "stage/timeline/Shake.h"

namespace {

constexpr int PLAY_AREA_LAYER = 10;
constexpr float LIGHT_SHAKE_LENGTH = 0.25F;
constexpr float LIGHT_SHAKE_CYCLE = 0.01F;
/// Longer than any play area is wide.
constexpr float PROBE_LENGTH = 1e4F;
/// A clip-space depth no greater than rounding noise about zero.
constexpr float VANISHING_DEPTH = 8 * std::numeric_limits<float>::denorm_min();

/// Where the probe crosses the side from `a` to `b`, drawn on by its own length beyond both corners.
bool CrossesSide(rt::Vec2 start, rt::Vec2 probe, rt::Vec2 a, rt::Vec2 b, rt::Vec2& crossing) {
  // Each call leaves out its own starting corner, which the other covers. The overrun lets the way
  // to a point diagonally outside a corner meet both neighbouring sides.
  return CameraRect::JudgeSegment(start, probe, a, (b - a) * 2.0F, crossing) ||
         CameraRect::JudgeSegment(start, probe, b, (a - b) * 2.0F, crossing);
}

/// 0 when the way does not lead through the side.
float DistanceToSide(rt::Vec2 from, rt::Vec2 direction, rt::Vec2 a, rt::Vec2 b) {
  rt::Vec2 crossing;
  return CameraRect::JudgeSegment(from, direction * PROBE_LENGTH, a, b - a, crossing)
             ? glm::distance(from, crossing)
             : 0;
}

}  // namespace

void CameraRect::Describe(rt::Type<CameraRect>& type) {
  RT_FIELDS(type, transAnchorZ);
  RT_OPERATIONS(type, PlayShakeTime);
}
RT_REGISTER(CameraRect);

void CameraRect::OnCreate() { TakeOver(); }

void CameraRect::OnFirstFrame() {
  shake = object().As<CameraShake>() ? object().As<CameraShake>() : &object().Add<CameraShake>();
  _cam = object().Get<rt::Camera>();
  // Without either of them transC stays empty, and UpdateRect then does nothing.
  if (!Require(bool(_cam), "cam") || !Require(bool(transAnchorZ), "transAnchorZ")) return;

  const auto create = [this](const char* name) {
    return &rt::Object::Create(name, transAnchorZ).transform();
  };
  // As children of the anchor, these have local positions that are game-plane coordinates.
  transC = create("_C");
  transC->object().layer(PLAY_AREA_LAYER);
  transTL = create("_TL");
  transTR = create("_TR");
  transBL = create("_BL");
  transBR = create("_BR");
  UpdateRect();
}

// Measuring

void CameraRect::UpdateRect() {
  if (!transC || !_cam) return;
  _posTL = PlaceCorner(*transTL, {0, 1});
  _posBL = PlaceCorner(*transBL, {0, 0});
  _posTR = PlaceCorner(*transTR, {1, 1});
  _posBR = PlaceCorner(*transBR, {1, 0});
  // Must follow the corners and precede the sides and the collider, which are both worked out
  // relative to the centre.
  _posC = rt::Mix(_posBL, _posTR, 0.5F);
  transC->localPosition({_posC, 0});
  UpdateSides();
  UpdateCollider();
}

rt::Vec2 CameraRect::PlaceCorner(rt::Transform& corner, rt::Vec2 viewport) const {
  // Far along the line of sight, where rounding in the camera's position matters less.
  constexpr float DEPTH = 100;
  const rt::Vec3 eye = transAnchorZ->PointToLocal(transform().position());
  const rt::Vec3 sight =
      rt::Normalized(transAnchorZ->PointToLocal(_cam->ViewportToWorld({viewport, DEPTH})) - eye);
  // Goes along the sight until z reaches 0: from z = -10 with sight.z = 0.5 that is 20 units. The
  // eye has to be on the negative side of the plane.
  const rt::Vec3 place = eye + sight * (std::abs(eye.z) / sight.z);
  // A line of sight that runs along the plane never meets it.
  if (rt::IsFinite(place)) corner.localPosition(place);
  // When no new place was found, this is the corner's previous one.
  return corner.localPosition();
}

void CameraRect::UpdateSides() {
  const std::array corners{_posBL, _posTL, _posTR, _posBR};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const rt::Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
    rt::Vec2 normal{-along.y, along.x};
    // Turns the normal outwards, whichever way round the corners run.
    if (glm::dot(normal, corners[i] - _posC) < 0) normal = -normal;
    // The normal keeps the side's length, which is harmless as the reach grows with it. For a
    // square from -1 to 1 the left side has normal (-2, 0) and reach 2, and x = -0.5 gives 1,
    // which is inside.
    sides[i] = {normal, glm::dot(normal, corners[i])};
  }
}

void CameraRect::UpdateCollider() {
  const auto at = [this](rt::Vec2 corner) { return rt::Vec3(corner - _posC, 0); };
  // Relative to the centre, because transC, which carries the mesh, is itself moved there.
  const std::array vertices{at(_posBL), at(_posTL), at(_posBR), at(_posBR), at(_posTL), at(_posTR)};
  // Later calls only move the vertices; the mesh and its collider are made once.
  if (mcRect) return meshRect->positions(vertices);

  constexpr std::array TRIANGLES{0, 1, 2, 3, 4, 5};
  meshRect = std::make_shared<rt::Mesh>(std::vector(vertices.begin(), vertices.end()), TRIANGLES);
  mcRect = transC->object().Add<rt::MeshCollider>();
  mcRect->mesh = meshRect;
}

// Questions

bool CameraRect::JudgeSegment(rt::Vec2 ap, rt::Vec2 av, rt::Vec2 bp, rt::Vec2 bv, rt::Vec2& crossPt) {
  crossPt = {};
  const float across = Cross2D(av, bv);
  // Parallel segments, and those of no length, never count as crossing, and the division below is
  // spared a zero.
  if (across == 0) return false;
  // From (0, 0) along (4, 0) and from (1, -1) along (0, 2), across is 8, alongA is 2 / 8 and
  // alongB 4 / 8, so they cross at (1, 0).
  const float alongA = Cross2D(bp - ap, bv) / across;
  const float alongB = Cross2D(bp - ap, av) / across;
  const bool isCrossing = alongA > 0 && alongA <= 1 && alongB > 0 && alongB <= 1;
  if (isCrossing) crossPt = ap + av * alongA;
  return isCrossing;
}

bool CameraRect::JudgeInScreen(rt::Vec2 pt, rt::Vec2& crossPt, float scaleBorder) const {
  crossPt = {};
  // Nearly every shot is well inside in nearly every frame, and needs no search for crossings.
  const auto isWithin = [=](const Side& side) {
    // Scaling is about the plane's origin, not the area's centre, just as for the corners below.
    return glm::dot(side.normal, pt) < side.reach * scaleBorder;
  };
  if (!enabled() || std::all_of(sides.begin(), sides.end(), isWithin)) return true;

  const rt::Vec2 topLeft = _posTL * scaleBorder;
  const rt::Vec2 topRight = _posTR * scaleBorder;
  const rt::Vec2 bottomLeft = _posBL * scaleBorder;
  const rt::Vec2 bottomRight = _posBR * scaleBorder;
  const rt::Vec2 middle = _posC * scaleBorder;
  const auto crosses = [&](rt::Vec2 a, rt::Vec2 b, rt::Vec2& at) {
    return CrossesSide(middle, pt - middle, a, b, at);
  };

  rt::Vec2 atSide;
  rt::Vec2 atEnd;
  const bool isBeside = crosses(bottomLeft, topLeft, atSide) || crosses(topRight, bottomRight, atSide);
  const bool isBeyond = crosses(topLeft, topRight, atEnd) || crosses(bottomRight, bottomLeft, atEnd);
  // Also the answer before the first measurement, when all corners coincide and no side can be
  // crossed.
  if (!isBeside && !isBeyond) return true;
  // Each axis is held back only if its own pair of sides was crossed. In a square from -1 to 1,
  // (2, 3) meets the right side's line at x = 1 and the top at y = 1, giving (1, 1).
  crossPt = {isBeside ? atSide.x : pt.x, isBeyond ? atEnd.y : pt.y};
  return false;
}

bool CameraRect::Contains(rt::Vec2 pt, float scaleBorder) {
  rt::Vec2 crossing;
  return !Instance || Instance->JudgeInScreen(pt, crossing, scaleBorder);
}

rt::Vec2 CameraRect::Confine(rt::Vec2 pt, float scaleBorder) {
  rt::Vec2 crossing;
  return !Instance || Instance->JudgeInScreen(pt, crossing, scaleBorder) ? pt : crossing;
}

bool CameraRect::JudgeInScreen(rt::Vec3 posWorld, float border) const {
  if (!_cam) return true;
  const rt::Vec4 clip = _cam->projection() * _cam->worldToCamera() * rt::Vec4(posWorld, 1);
  // A point in the camera's own plane has no place on the picture, and counts as inside.
  if (std::abs(clip.w) < VANISHING_DEPTH) return true;
  const rt::Vec3 reach = glm::abs(rt::Vec3(clip) / clip.w);
  return reach.x <= border && reach.y <= border && reach.z <= border;
}

bool CameraRect::WarldToGamePosition(rt::Vec3 warldPos, rt::Vec3& gamePos) const {
  gamePos = rt::ZERO;
  if (!mcRect) return false;
  const rt::Vec3 eye = transform().position();
  const std::optional<rt::RayHit> hit = mcRect->CastRay({eye, warldPos - eye});
  if (hit) gamePos = ObjectBase::WorldToGamePosition(hit->point);
  return hit.has_value();
}

rt::Vec2 CameraRect::GetVectorLeft(rt::Vec2 basePos) const {
  // The upper and lower edges can differ in direction when the camera is tilted, so the nearer
  // half decides.
  return rt::Normalized(basePos.y > _posC.y ? _posTL - _posTR : _posBL - _posBR);
}

rt::Vec2 CameraRect::GetVectorUp(rt::Vec2 basePos) const {
  return rt::Normalized(basePos.x > _posC.x ? _posTR - _posBR : _posTL - _posBL);
}

rt::Vec2 CameraRect::GetDrawRange(rt::Vec2 fromPos) const {
  rt::Vec2 crossing;
  // An outside point is first brought to the border, so that the distances are measured from
  // within the area.
  const rt::Vec2 p = JudgeInScreen(fromPos, crossing, 1) ? fromPos : crossing;
  return {DistanceToSide(p, GetVectorLeft(p), _posBL, _posTL) +
              DistanceToSide(p, GetVectorRight(p), _posTR, _posBR),
          DistanceToSide(p, GetVectorUp(p), _posTL, _posTR) +
              DistanceToSide(p, GetVectorDown(p), _posBR, _posBL)};
}

void CameraRect::PlayShake(float length, float time, float timeAxisCycle) {
  if (shake) shake->PlayShake(rt::ONE, length, time, timeAxisCycle);
}

// Fixes the strength and the cycle, so that an event with a single argument can call it.
void CameraRect::PlayShakeTime(float time) { PlayShake(LIGHT_SHAKE_LENGTH, time, LIGHT_SHAKE_CYCLE); }
